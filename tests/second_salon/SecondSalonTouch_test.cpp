// The touch frame of the second salon: the strip's drag and pages, strokes and their press and
// release steps, with pictures of known sizes (panel 768 x 560, items 100 x 100, probes 4 and
// 60 square, strands 6 x 300).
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

class SecondSalonTouchTest : public SecondSalonFixture {
protected:
    void SetUp() override {
        // Has to come first, since it empties the texture cache and launches the game. The sizes
        // below then decide which touch points hit which item.
        SecondSalonFixture::SetUp();
        writePicture("INDpanel.png", 768, 560);
        // Every item shares one size, so hits depend on position alone.
        for (const char* item :
             {"INDpanel_shampoo.png", "INDpanel_comb.png", "INDpanel_hair_dryer.png", "INDpanel_scissor.png",
              "INDpanel_oil.png", "INDpanel_trimmer.png", "INDpanel_curly.png", "INDpanel_hair_starter.png",
              "INDpanel_colour_bottle.png", "INDpanel_towel.png"})
            writePicture(item, 100, 100);
        writePicture("INDpanel_shower.png", 100, 300);
        writePicture("hide_dot.png", 4, 4);
        writePicture("hide_dot_large.png", 60, 60);
        writePicture("Def_hair_stright_Gray_1.png", 6, 300);
    }
    // Press, moves along x, release: a sideways drag on the strip.
    void drag(float fromX, float toX, float y = 150) {
        touch(eng::TouchPhase::Began, {fromX, y});
        // The halfway move makes the drag arrive in two steps: from 400 to 250 the finger passes
        // 325, and the release judges the whole 150.
        touch(eng::TouchPhase::Moved, {(fromX + toX) / 2, y});
        touch(eng::TouchPhase::Moved, {toX, y});
        touch(eng::TouchPhase::Ended, {toX, y});
    }
    // Hides the fixture's version, which opens girl 1 only, to let a test choose the girl.
    phase1_indianHairSaloon* openSettled(int girl = 1) {
        phase1_indianHairSaloon* s = open(girl);
        wait(2.1);  // the strip has slid in
        audio().clearCalls();
        return s;
    }
    static float stripX(phase1_indianHairSaloon* s) { return s->toolStrip->position().x; }
};

TEST_F(SecondSalonTouchTest, AHundredAndFiftyUnitsTurnAPageAndAHundredAndFortyNineSnapBack) {
    struct Case {
        int startPage;
        float by;  // finger travel, negative to the left
        int endPage;
    };
    const Case cases[] = {{1, -150, 2}, {1, -149, 1}, {2, -150, 3}, {3, -150, 4}, {4, -150, 5}, {5, -150, 5},
                          {5, 150, 4},  {5, 149, 5},  {2, 150, 1},  {2, 149, 2},  {1, 150, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.startPage << " by " << c.by);
        phase1_indianHairSaloon* s = openSettled();
        ASSERT_NE(s, nullptr);
        for (int p = 1; p < c.startPage; ++p) {
            drag(500, 300);
            wait(0.3);
        }
        ASSERT_EQ(s->stripPage, c.startPage);
        hold(Tool::Comb);
        const int neutral = logged("NormalEXP");
        drag(400, 400 + c.by);
        wait(0.3);
        EXPECT_EQ(s->stripPage, c.endPage);
        EXPECT_EQ(stripX(s), -768.0f * static_cast<float>(c.endPage - 1));
        EXPECT_EQ(s->dragState, phase1_indianHairSaloon::StripDrag::Resting);
        const bool turned = c.endPage != c.startPage;
        EXPECT_EQ(held(), turned ? Tool::None : Tool::Comb);
        // Past the last page only the face turns neutral.
        const bool lastPageLeft = c.startPage == 5 && c.by <= -150;
        EXPECT_EQ(logged("NormalEXP") - neutral, turned || lastPageLeft ? 1 : 0);
    }
}

TEST_F(SecondSalonTouchTest, TheFirstDirectionOfADragHoldsTheStrip) {
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    touch(eng::TouchPhase::Began, {400, 150});
    touch(eng::TouchPhase::Moved, {450, 150});
    // The strip follows the finger one to one while it moves.
    EXPECT_EQ(stripX(s), 50);
    touch(eng::TouchPhase::Moved, {200, 150});  // back past the start: ignored
    EXPECT_EQ(stripX(s), 50);
    // Distance is the start less the present x, 400 - 450 = -50, so a pull to the left is
    // positive.
    EXPECT_EQ(s->dragDistance, -50);
    touch(eng::TouchPhase::Ended, {200, 150});
    // The finger ended 200 units left of its start, which would have turned the page had the
    // reversed part counted. The held distance of 50 is too short, so the strip goes back.
    wait(0.3);
    EXPECT_EQ(s->stripPage, 1);
    EXPECT_EQ(stripX(s), 0);
}

TEST_F(SecondSalonTouchTest, TheStripStaysPutOnceTheTouchIsAStrokeOrWhileThePaletteIsOpen) {
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    touch(eng::TouchPhase::Began, {400, 150});
    touch(eng::TouchPhase::Moved, {380, 400});  // off the panel: a stroke from now on
    // Back on the panel and 300 units to the left, far enough for a page turn, yet the touch keeps
    // the role it took on leaving the panel.
    touch(eng::TouchPhase::Moved, {100, 150});
    EXPECT_EQ(stripX(s), 0);
    touch(eng::TouchPhase::Ended, {100, 150});

    // Set directly, to test the flag's effect on the strip without the palette's own movement.
    s->paletteOpen = true;
    drag(400, 100);
    wait(0.3);
    EXPECT_EQ(s->stripPage, 1);
    EXPECT_EQ(stripX(s), 0);
}

TEST_F(SecondSalonTouchTest, ATurnDuringTheSlideInEndsOnThePageItNames) {
    phase1_indianHairSaloon* s = open(1);
    ASSERT_NE(s, nullptr);
    // A quarter of the way through the two second slide, so the strip is still moving when the
    // drag takes hold.
    wait(0.5);
    drag(500, 300);
    // Long enough for the rest of the first slide to finish, had the page turn not replaced it. It
    // would have left the strip at 0.
    wait(2.0);
    EXPECT_EQ(s->stripPage, 2);
    EXPECT_EQ(stripX(s), -768);
}

TEST_F(SecondSalonTouchTest, LeavingPageOneWashesItOutAndGivesTheItemsBack) {
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    // Puts the salon in a half washed state by hand: foam and drops showing, some bubbles used and
    // the towel lit.
    s->shampooBubbles[3]->setOpacity(255);
    s->waterDrops[7]->setOpacity(255);
    s->bubblesPresent = true;
    s->dropsPresent = true;
    s->bubbleCounter = 10;
    s->towelIcon->setOpacity(255);
    // Switches the tool items off, so that the last check can tell whether the turn gave them
    // back.
    s->ItemTouchOff();
    // No wait follows, so the washing must be cleared on the release itself and not when the strip
    // has settled.
    drag(500, 300);
    EXPECT_EQ(s->shampooBubbles[3]->opacity(), 0);
    EXPECT_EQ(s->waterDrops[7]->opacity(), 0);
    EXPECT_FALSE(s->bubblesPresent);
    EXPECT_FALSE(s->dropsPresent);
    EXPECT_EQ(s->bubbleCounter, 55);
    EXPECT_EQ(s->dropCounter, 19);
    EXPECT_EQ(s->towelIcon->opacity(), 150);
    EXPECT_TRUE(s->combItem->isEnabled());
}

TEST_F(SecondSalonTouchTest, AStrokeHidesTheDrawerUntilTheReleaseWhichStopsEveryLoopAndLogsThePoint) {
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled);
        phase1_indianHairSaloon* s = openSettled();
        ASSERT_NE(s, nullptr);
        hold(Tool::Shampoo);
        const int xs = logged("#define Char6_Hair0_X 300"), ys = logged("#define Char6_Hair0_Y 700");
        touch(eng::TouchPhase::Began, {300, 700});
        EXPECT_TRUE(s->strokeActive);
        EXPECT_TRUE(phase1_SetingPannel->drawerHidden);
        EXPECT_NE(s->soundIdOf(Tool::Shampoo), 0u);
        EXPECT_TRUE(audio().isEffectPaused(s->soundIdOf(Tool::Shampoo)));
        EXPECT_EQ(logged("#define Char6_Hair0_X 300"), xs + 1);
        EXPECT_EQ(logged("#define Char6_Hair0_Y 700"), ys + 1);
        touch(eng::TouchPhase::Moved, {310, 705});
        EXPECT_EQ(s->toolProbe->position(), eng::Vec2(310, 705));
        audio().clearCalls();
        touch(cancelled ? eng::TouchPhase::Cancelled : eng::TouchPhase::Ended, {310, 705});
        EXPECT_FALSE(s->strokeActive);
        EXPECT_FALSE(phase1_SetingPannel->drawerHidden);
        int stops = 0;
        for (const eng::AudioCall& call : audio().calls())
            if (call.kind == eng::AudioCall::Kind::StopEffect) ++stops;
        EXPECT_EQ(stops, 10);
        EXPECT_FALSE(audio().isEffectPlaying(s->soundIdOf(Tool::Shampoo)));
    }
}

TEST_F(SecondSalonTouchTest, ASecondFingerLeavesNoLoopThatNoReleaseStops) {
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    hold(Tool::Shampoo);
    touch(eng::TouchPhase::Began, {300, 700}, 1);
    const unsigned first = s->soundIdOf(Tool::Shampoo);
    touch(eng::TouchPhase::Began, {320, 720}, 2);
    EXPECT_NE(s->soundIdOf(Tool::Shampoo), first);
    EXPECT_FALSE(audio().isEffectPlaying(first));
    touch(eng::TouchPhase::Ended, {320, 720}, 2);
    touch(eng::TouchPhase::Ended, {300, 700}, 1);
    EXPECT_EQ(audio().activeEffectCount(), 0u);
}

TEST_F(SecondSalonTouchTest, ADryerPressClosesTheEyesAndItsReleaseOpensThemAndSmiles) {
    phase1_indianHairSaloon* s = openSettled(1);
    ASSERT_NE(s, nullptr);
    hold(Tool::Dryer);
    touch(eng::TouchPhase::Began, {300, 700});
    EXPECT_EQ(logged("EyeEXP"), 1);
    EXPECT_NE(s->soundIdOf(Tool::Dryer), 0u);
    EXPECT_TRUE(audio().isEffectPlaying(s->soundIdOf(Tool::Dryer)));
    touch(eng::TouchPhase::Ended, {300, 700});
    EXPECT_EQ(logged("EyeOpemEXP"), 1);
    EXPECT_EQ(logged("HappyEXP"), 0);
    wait(0.2);
    EXPECT_EQ(logged("HappyEXP"), 1);
}

TEST_F(SecondSalonTouchTest, AColourPressTintsTheStrandsUnderTheFingerOnlyOnceAColourWasPicked) {
    phase1_indianHairSaloon* s = openSettled(1);
    ASSERT_NE(s, nullptr);
    eng::Sprite* strand = s->strandAt(300)->hair;
    const eng::Vec2 on = strand->position() + eng::Vec2(0, 50);
    hold(Tool::Colour);
    touch(eng::TouchPhase::Began, on);
    touch(eng::TouchPhase::Ended, on);
    EXPECT_EQ(strand->color(), (eng::Color3{89, 57, 45}));
    s->Color_Selection_Action(s->colorBottles[149]);
    touch(eng::TouchPhase::Began, on);
    EXPECT_EQ(strand->color(), (eng::Color3{0, 0, 0}));
    EXPECT_EQ(s->strandAt(300)->root->color(), (eng::Color3{0, 0, 0}));
    EXPECT_EQ(s->strandAt(300)->colourRow, 149);
    touch(eng::TouchPhase::Ended, on);
}

TEST_F(SecondSalonTouchTest, ThePalettesCloseButtonShutsItAndPutsTheStripOnItsLastPage) {
    phase1_indianHairSaloon* s = openSettled(2);
    ASSERT_NE(s, nullptr);
    s->Button_Action(s->colorItem);
    wait(2.5);
    audio().clearCalls();
    touch(eng::TouchPhase::Began, {720, 415});
    touch(eng::TouchPhase::Ended, {720, 415});
    wait(0.3);
    EXPECT_FALSE(s->paletteOpen);
    EXPECT_FALSE(s->bottleMenu->isEnabled());
    EXPECT_EQ(held(), Tool::None);
    EXPECT_EQ(stripX(s), -3072);
    EXPECT_EQ(s->paletteLayer->position(), eng::Vec2(800, 0));
    EXPECT_EQ(s->paletteScroll->position(), eng::Vec2(151515, 1515151));
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"tap button.mp3"});
}

}  // namespace
}  // namespace lumesca::testing
