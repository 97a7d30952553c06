/*
 * Drives the salon's tool panel with taps and checks what each of its six pages shows, offers and
 * refuses. Each test opens the salon for girl 2, lets 0.6 s pass, then taps nodes or bare window
 * points and reads the salon's fields some frames later. The log of played sounds runs on through
 * a test, so it is cleared just before a tap whose sounds are compared. Steps build on each other:
 * the page, the chosen tool and the actions left by one tap are where the next one starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SalonFixture.hpp"
#include "render/Sprite.hpp"
#include "render/SpriteBatch.hpp"

namespace lumesca::testing {
namespace {

using SalonPanelTest = SalonFixture;

// Counts the tool flags that are on. A result of 1 beside a true isToolSelected(x) shows that x is
// chosen and that the tool before it was let go.
int flagsSet(const HairSalon& s) {
    return static_cast<int>(std::count(std::begin(s.toolSelected), std::end(s.toolSelected), true));
}

TEST_F(SalonPanelTest, EachPageShowsItsItemsAndOffersItsFeaturedToolAtOnce) {
    HairSalon* s = open(2);
    ASSERT_NE(s, nullptr);
    wait(0.6);
    struct Page {
        std::vector<int> icons;    // shown
        std::vector<int> bottles;  // shown
        SalonTool featured;
        int wobbling;  // icon, -1: none
        int jumping;   // bottle, -1: none
        SalonColour colour;
    };
    // Entry 0 is page 1. Pages 5 and 6 both feature the colour tool, so the jumping bottle and the
    // colour tell their offers apart; where no bottle jumps, the colour is not compared.
    const Page pages[] = {
        {{0, 1, 2}, {}, SalonTool::shampoo, 0, -1, {0, 0, 0}},
        {{3, 4, 5}, {}, SalonTool::dryer, 5, -1, {0, 0, 0}},
        {{6, 7, 11}, {}, SalonTool::scissor, 6, -1, {0, 0, 0}},
        {{8, 9, 10}, {}, SalonTool::softCurl, 9, -1, {0, 0, 0}},
        {{}, {0, 1, 2, 3, 4, 5}, SalonTool::colour, -1, 0, {26, 159, 202}},
        {{}, {6, 7, 8, 9, 10, 11}, SalonTool::colour, -1, 6, {251, 81, 0}},
    };
    const auto check = [&](int page) {
        SCOPED_TRACE(page);
        const Page& want = pages[page - 1];
        EXPECT_EQ(s->panelPage, page);
        for (int i = 0; i < 12; ++i) {
            const bool icon = std::find(want.icons.begin(), want.icons.end(), i) != want.icons.end();
            const bool bottle = std::find(want.bottles.begin(), want.bottles.end(), i) != want.bottles.end();
            EXPECT_EQ(s->toolIcons[i]->isVisible(), icon) << "icon " << i;
            EXPECT_EQ(s->colourBottles[i]->isVisible(), bottle) << "bottle " << i;
            // One action on the featured item and none on the rest, so a wobble or jump still
            // running from the page before fails here.
            EXPECT_EQ(s->toolIcons[i]->numberOfRunningActions(), i == want.wobbling ? 1 : 0) << "icon " << i;
            EXPECT_EQ(s->colourBottles[i]->numberOfRunningActions(), i == want.jumping ? 1 : 0) << "bottle " << i;
        }
        EXPECT_EQ(flagsSet(*s), 1);
        EXPECT_TRUE(s->isToolSelected(want.featured));
        if (want.jumping >= 0) {
            EXPECT_EQ(s->selectedColour.r, want.colour.r);
            EXPECT_EQ(s->selectedColour.g, want.colour.g);
            EXPECT_EQ(s->selectedColour.b, want.colour.b);
        }
        EXPECT_EQ(s->prevButton->isVisible(), page > 1);
        EXPECT_EQ(s->nextButton->isVisible(), page < 6);
    };
    for (int page = 2; page <= 6; ++page) {
        audio().clearCalls();
        tapOn(*s->nextButton);
        EXPECT_EQ(playedEffects(), std::vector<std::string>{"other sound.mp3"});
        EXPECT_GE(stopAllCount(), 1);
        // 20 frames are a third of a second: the new page is in place, yet its featured action
        // still runs for check to count.
        frames(20);
        check(page);
    }
    // The featured bottle jumps up to 30 units over its slot (93, 125), and lands there.
    EXPECT_GT(s->colourBottles[6]->position().y, 125 + 25);
    frames(27);
    EXPECT_NEAR(s->colourBottles[6]->position().y, 125, 1);
    // Page 1 is checked only here, on the way back, where its shampoo has to be offered anew.
    for (int page = 5; page >= 1; --page) {
        tapOn(*s->prevButton);
        frames(20);
        check(page);
    }
}

TEST_F(SalonPanelTest, IconsAndBottlesChooseTheirToolAndColourWhenStillSeenAndNoToolRan) {
    HairSalon* s = open(2);
    ASSERT_NE(s, nullptr);
    wait(0.6);
    audio().clearCalls();
    tapOn(*s->toolIcons[1]);  // the towel
    EXPECT_EQ(stopAllCount(), 1);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Tap sound.mp3"});
    EXPECT_TRUE(s->isToolSelected(SalonTool::towel));
    EXPECT_EQ(s->toolIcons[1]->numberOfRunningActions(), 1);

    // Refused, each an end of stroke instead: the icon already wobbling, a hidden icon, and the
    // shower icon when a tool ran in the stroke.
    const auto endsStroke = [&](const char* what, auto act) {
        // Relies on the towel chosen above: a refused tap must leave it selected. Only the tap
        // sound is counted, so other effects may play.
        SCOPED_TRACE(what);
        audio().clearCalls();
        act();
        EXPECT_TRUE(s->isToolSelected(SalonTool::towel));
        const std::vector<std::string> played = playedEffects();
        EXPECT_EQ(std::count(played.begin(), played.end(), "Tap sound.mp3"), 0);
        EXPECT_GE(stopAllCount(), 1);
    };
    endsStroke("wobbling", [&] { tapOn(*s->toolIcons[1]); });
    endsStroke("hidden", [&] { tapOn(*s->toolIcons[4]); });
    endsStroke("after a tool ran", [&] {
        // The move on the hair makes the tool run and sets toolUsedInStroke, so the release over
        // the shower icon no longer counts as a choice.
        down({384, 700});
        move({384, 650});
        EXPECT_TRUE(s->toolUsedInStroke);
        up(s->toolIcons[2]->position());
    });
    endsStroke("prev on page 1", [&] { tapAt({30, 199}); });
    EXPECT_EQ(s->panelPage, 1);

    // Only the release point counts: down on the hair, up on the shower icon chooses it.
    down({384, 700});
    up(s->toolIcons[2]->position());
    EXPECT_TRUE(s->isToolSelected(SalonTool::shower));

    // A pulsing page button takes nothing; page 6's next place neither.
    tapOn(*s->nextButton);
    // Three frames are 0.05 s, so the second tap lands while the button still pulses from the
    // first.
    frames(3);
    tapOn(*s->nextButton);
    EXPECT_EQ(s->panelPage, 2);
    frames(20);
    for (int i = 0; i < 4; ++i) {
        tapOn(*s->nextButton);
        frames(20);
    }
    ASSERT_EQ(s->panelPage, 6);
    tapAt({736, 199});
    EXPECT_EQ(s->panelPage, 6);

    // A bottle: the colour tool with the bottle's tint, and the bottle jumps.
    audio().clearCalls();
    tapOn(*s->colourBottles[9]);
    EXPECT_TRUE(s->isToolSelected(SalonTool::colour));
    EXPECT_EQ(s->selectedColour.r, 204);
    EXPECT_EQ(s->selectedColour.g, 253);
    EXPECT_EQ(s->selectedColour.b, 76);
    EXPECT_EQ(s->colourBottles[9]->numberOfRunningActions(), 1);
    EXPECT_EQ(s->colourBottles[6]->numberOfRunningActions(), 0);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Tap sound.mp3"});
    EXPECT_EQ(flagsSet(*s), 1);
}

TEST_F(SalonPanelTest, APageFlipRinsesEveryBubbleAndDropButTheTagsGoOnCounting) {
    HairSalon* s = open(2);
    ASSERT_NE(s, nullptr);
    wait(0.6);
    // The tags are taken from the salon's own counters, as 5000 to 5011 and 2000 to 2011, which
    // leaves the counters at 5012 and 2012.
    for (int i = 0; i < 12; ++i) {
        eng::Sprite* bubble = s->bubbleBatch->createSprite();
        s->bubbleBatch->addChild(bubble, 0, s->bubbleTag++);
        eng::Sprite* drop = s->dropBatch->createSprite();
        s->dropBatch->addChild(drop, 0, s->dropTag++);
    }
    eng::Sprite* stray = s->bubbleBatch->createSprite();
    s->bubbleBatch->addChild(stray, 0, 42);  // not a bubble the shampoo made
    tapOn(*s->nextButton);
    // The stray with tag 42 outlives the flip, so the batch is not simply emptied.
    EXPECT_EQ(s->bubbleBatch->children().size(), 1u);
    EXPECT_TRUE(s->dropBatch->children().empty());
    EXPECT_EQ(s->bubbleTag, 5012);
    EXPECT_EQ(s->dropTag, 2012);
    // Both removers are called once more with their tagged sprites already gone; they must cope
    // with finding none.
    s->RemoveChildBubble(nullptr);
    s->RemoveChildDrop(nullptr);
}

}  // namespace
}  // namespace lumesca::testing
