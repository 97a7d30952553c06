// Choosing a tool on the strip and a colour on the palette: what becomes current, what sounds
// and when, how long the items stay dead, what pulses, and where the palette goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SecondSalonFixture.hpp"
#include "common/Globals.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "input/Touch.hpp"
#include "render/Sprite.hpp"
#include "ui/MenuItem.hpp"
#include "ui/ScrollView.hpp"
#include "widgets/MenuPanel.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca::testing {
namespace {

using SecondSalonChoiceTest = SecondSalonFixture;

struct ItemCase {
    Tool tool;
    const char* prompt;
    bool neutralFace;
    bool phase1_indianHairSaloon::*flag;  // set by the choice, or null
    bool rebuilds;
};

eng::MenuItem* itemOf(phase1_indianHairSaloon* s, Tool tool) {
    for (eng::MenuItem* item : {s->shampooItem, s->combItem, s->dryerItem, s->scissorItem, s->oilItem, s->trimmerItem,
                                s->curlyItem, s->straightenerItem, s->colorItem})
        if (item->tag() == second_salon::ToolTag(tool)) return item;
    return nullptr;
}

bool allItems(phase1_indianHairSaloon* s, bool enabled) {
    for (const Tool tool : {Tool::Shampoo, Tool::Comb, Tool::Dryer, Tool::Scissor, Tool::Oil, Tool::Trimmer,
                            Tool::Curly, Tool::Straightener, Tool::Colour})
        if (itemOf(s, tool)->isEnabled() != enabled) return false;
    return true;
}

TEST_F(SecondSalonChoiceTest, EachItemMakesItsToolCurrentAndPromptsOnceWhileTheItemsAreDead) {
    const ItemCase cases[] = {
        {Tool::Shampoo, "time to do some shampoo.mp3", false, nullptr, false},
        {Tool::Comb, "time to comb the hair .mp3", true, &phase1_indianHairSaloon::combStrokeFresh, false},
        {Tool::Dryer, "use the hair dryer to dry my hair .mp3", false, &phase1_indianHairSaloon::dryerStrokeFresh,
         false},
        {Tool::Scissor, "time to cut my hair .mp3", true, nullptr, false},
        {Tool::Oil, "put some oil .mp3", true, nullptr, false},
        {Tool::Trimmer, "kindly trim the hair .mp3", true, nullptr, false},
        {Tool::Curly, "i wish to do some curls in my hair .mp3", true, nullptr, true},
        {Tool::Straightener, "use a hair straightener .mp3", false, &phase1_indianHairSaloon::straightenerStrokeFresh,
         true},
        {Tool::Colour, "choose a nice hair color for me .mp3", true, &phase1_indianHairSaloon::colorStrokeFresh, false},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(second_salon::ToolTag(c.tool));
        phase1_indianHairSaloon* s = open(2);
        ASSERT_NE(s, nullptr);
        const int neutral = logged("NormalEXP");
        eng::MenuItem* item = itemOf(s, c.tool);
        s->Button_Action(item);
        EXPECT_EQ(held(), c.tool);
        EXPECT_EQ(logged("NormalEXP") - neutral, c.neutralFace ? 1 : 0);
        if (c.flag) {
            EXPECT_TRUE(s->*(c.flag));
        }
        EXPECT_EQ(s->rebuildStyleActions, c.rebuilds);
        // The colour's tap comes after its palette opens; either way one tap at once.
        EXPECT_EQ(playedEffects(), std::vector<std::string>{"tap button.mp3"});
        EXPECT_TRUE(allItems(s, false));
        frames(6);  // 0.1 s: the prompt
        ASSERT_EQ(playedEffects().size(), 2u);
        EXPECT_EQ(playedEffects()[1], c.prompt);
        EXPECT_TRUE(prompted(s, c.tool));
        // The chosen item pulses between 0.9 and 1.
        EXPECT_GT(item->numberOfRunningActions(), 0);
        EXPECT_LT(item->scale(), 1.0f);
        EXPECT_GE(item->scale(), 0.9f);
        wait(1.45);  // 1.55 s from the tap
        EXPECT_TRUE(allItems(s, false));
        wait(0.1);
        EXPECT_TRUE(allItems(s, true));

        // A second choice of the same tool taps only and leaves the items alive.
        audio().clearCalls();
        s->Button_Action(item);
        EXPECT_TRUE(allItems(s, true));
        wait(0.5);
        EXPECT_EQ(playedEffects(), std::vector<std::string>{"tap button.mp3"});
    }
}

TEST_F(SecondSalonChoiceTest, ComingBackToAToolSkipsItsPromptAndMovesThePulse) {
    phase1_indianHairSaloon* s = open(1);
    ASSERT_NE(s, nullptr);
    // Each wait of 2 s outlasts both the prompt delay and the dead time, so every choice starts
    // from a settled strip. Three taps and two prompts make five sounds; the missing sixth is the
    // comb's second prompt.
    s->Button_Action(s->combItem);
    wait(2.0);
    s->Button_Action(s->dryerItem);
    wait(2.0);
    s->Button_Action(s->combItem);
    wait(2.0);
    const std::vector<std::string> played = playedEffects();
    EXPECT_EQ(played, (std::vector<std::string>{"tap button.mp3", "time to comb the hair .mp3", "tap button.mp3",
                                                "use the hair dryer to dry my hair .mp3", "tap button.mp3"}));
    EXPECT_GT(s->combItem->numberOfRunningActions(), 0);
    // Choosing the comb again has to stop the dryer's pulse, or two items would show as current.
    EXPECT_EQ(s->dryerItem->numberOfRunningActions(), 0);
    // A stopped pulse leaves the item where it was, between 0.9 and 1.
    EXPECT_GE(s->dryerItem->scale(), 0.9f);
    EXPECT_LE(s->dryerItem->scale(), 1.0f);
}

TEST_F(SecondSalonChoiceTest, ItemsComeBackWhenTheToolWasPutDownBeforeItsPrompt) {
    phase1_indianHairSaloon* s = open(3);
    ASSERT_NE(s, nullptr);
    s->Button_Action(s->scissorItem);
    hold(Tool::None);  // the drawer's gear, within the tenth of a second
    frames(6);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"tap button.mp3"});
    EXPECT_FALSE(prompted(s, Tool::Scissor));
    wait(1.55);
    EXPECT_TRUE(allItems(s, true));
    // The prompt is still owed: the next choice plays it.
    s->Button_Action(s->scissorItem);
    frames(6);
    EXPECT_EQ(playedEffects().back(), "time to cut my hair .mp3");
}

TEST_F(SecondSalonChoiceTest, AnItemOrBottleWithAForeignTagIsIgnored) {
    phase1_indianHairSaloon* s = open(1);
    ASSERT_NE(s, nullptr);
    eng::MenuItem* stranger = eng::MenuItem::create();
    for (const int tag : {0, 11, 12, 21, 199, 350, -5}) {
        SCOPED_TRACE(tag);
        stranger->setTag(tag);
        hold(Tool::None);
        s->Button_Action(stranger);
        s->Color_Selection_Action(stranger);
        EXPECT_EQ(held(), Tool::None);
    }
    s->Button_Action(nullptr);
    s->Color_Selection_Action(nullptr);
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_TRUE(allItems(s, true));
    EXPECT_EQ(logged("no tool of the strip"), 8);
    EXPECT_EQ(logged("no row of the palette"), 8);
}

TEST_F(SecondSalonChoiceTest, TheColourItemOpensThePaletteAndTapsLast) {
    phase1_indianHairSaloon* s = open(1);
    ASSERT_NE(s, nullptr);
    s->Button_Action(s->colorItem);
    EXPECT_TRUE(s->paletteOpen);
    EXPECT_TRUE(s->bottleMenu->isEnabled());
    // Bottles take touches while the caps stay disabled, although both menus move into place
    // together.
    EXPECT_FALSE(s->capMenu->isEnabled());
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"tap button.mp3"});
    wait(0.2);
    EXPECT_EQ(s->toolStrip->position(), eng::Vec2(-3840, 0));  // its slide-in is over too
    EXPECT_EQ(s->paletteLayer->position(), eng::Vec2(0, 0));
    EXPECT_EQ(s->paletteScroll->position(), eng::Vec2(0, 80));
    wait(1.8);
    EXPECT_EQ(s->bottleMenu->position(), eng::Vec2(14100, 150));
    EXPECT_EQ(s->capMenu->position(), eng::Vec2(14105, 150));
    // Checked again a second later, to show that opening the palette neither brings the strip back
    // by itself nor turns its page.
    wait(1.0);
    EXPECT_EQ(s->toolStrip->position(), eng::Vec2(-3840, 0));
    EXPECT_EQ(s->stripPage, 1);
}

TEST_F(SecondSalonChoiceTest, APickedBottleGivesItsColourAndPulsesAloneAndTheFirstAndLastRowsAreTheStartTintAndBlack) {
    phase1_indianHairSaloon* s = open(6);
    ASSERT_NE(s, nullptr);
    struct Pick {
        int row;
        int r, g, b;
    };
    for (const Pick& p : {Pick{0, 89, 57, 45}, Pick{149, 0, 0, 0}, Pick{42, 199, 21, 133}}) {
        SCOPED_TRACE(p.row);
        hold(Tool::None);
        audio().clearCalls();
        s->Color_Selection_Action(s->colorBottles[static_cast<std::size_t>(p.row)]);
        EXPECT_EQ(held(), Tool::Colour);
        EXPECT_EQ(playedEffects(), std::vector<std::string>{"hair colour select.mp3"});
        EXPECT_EQ(s->selectedColorIndex, p.row);
        EXPECT_EQ(s->selectedColor.r, p.r);
        EXPECT_EQ(s->selectedColor.g, p.g);
        EXPECT_EQ(s->selectedColor.b, p.b);
        EXPECT_TRUE(s->colorPicked[static_cast<std::size_t>(p.row)]);
        int pulsing = 0;
        for (int i = 0; i < 150; ++i) {
            pulsing += s->colorBottles[static_cast<std::size_t>(i)]->numberOfRunningActions();
            pulsing += s->colorBottleCaps[static_cast<std::size_t>(i)]->numberOfRunningActions();
        }
        EXPECT_EQ(pulsing, 2);
        wait(0.2);
        EXPECT_FLOAT_EQ(s->colorBottles[static_cast<std::size_t>(p.row)]->scaleX(), 1.1f);
        wait(0.2);
        EXPECT_FLOAT_EQ(s->colorBottleCaps[static_cast<std::size_t>(p.row)]->scaleY(), 1.0f);
    }
    // Nothing else moves: no strand takes a colour, the palette stays shut.
    EXPECT_EQ(s->strandAt(0)->hair->color(), (eng::Color3{89, 57, 45}));
    EXPECT_FALSE(s->paletteOpen);
    EXPECT_FALSE(s->colorPicked[1]);
}

TEST_F(SecondSalonChoiceTest, ADrawerButtonClearsTheToolBeforeTheSalonHearsThePressSoThePulseEndsAtOnce) {
    phase1_indianHairSaloon* s = open(1);
    ASSERT_NE(s, nullptr);
    s->Button_Action(s->combItem);
    phase1_SetingPannel->OpenSettingPannel();
    wait(2.0);
    ASSERT_TRUE(phase1_SetingPannel->drawerOpen);
    ASSERT_GT(s->combItem->numberOfRunningActions(), 0);
    const eng::Vec2 sound = phase1_SetingPannel->soundButton->position();
    eng::Director::instance().queueTouches(eng::TouchPhase::Began, {{1, eng::View::shared().designToView(sound)}});
    frames(1);
    EXPECT_EQ(held(), Tool::None);
    EXPECT_EQ(s->combItem->numberOfRunningActions(), 0);
    eng::Director::instance().queueTouches(eng::TouchPhase::Ended, {{1, eng::View::shared().designToView(sound)}});
    frames(1);
}

}  // namespace
}  // namespace lumesca::testing
