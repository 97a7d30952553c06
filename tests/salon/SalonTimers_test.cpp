/*
 * Opens a salon and lets simulated time run, checking which timers have fired by each moment and
 * what the flag reset undoes. Waits add up, so the first test follows a single timeline and
 * changing one wait shifts the checks after it. Counted audio calls and random draws are the
 * evidence that nothing else ran. The second test calls the reset directly, after the timed one is
 * over, on state it has set by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SalonFixture.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Runtime.hpp"
#include "render/Sprite.hpp"

namespace lumesca::testing {
namespace {

using SalonTimersTest = SalonFixture;

int flagsSet(const HairSalon& s) {
    return static_cast<int>(std::count(std::begin(s.toolSelected), std::end(s.toolSelected), true));
}

TEST_F(SalonTimersTest, ThePreselectionEndsAtHalfASecondTheVoiceComesAtOneAndAHalfAndNothingElseSounds) {
    HairSalon* s = open(1);
    ASSERT_NE(s, nullptr);
    // Opening may draw numbers of its own; from here on only draws made while the clock runs
    // count.
    eng::resetRandomDrawCount();

    wait(0.25);
    EXPECT_TRUE(s->isToolSelected(SalonTool::shampoo));
    EXPECT_TRUE(s->toolSelected[0]);
    EXPECT_EQ(flagsSet(*s), 1);
    EXPECT_NEAR(s->toolIcons[0]->rotation(), -2.5f, 1e-4f);
    EXPECT_EQ(s->toolIcons[0]->position(), eng::Vec2(170, 216));
    EXPECT_EQ(s->toolIcons[1]->position(), eng::Vec2(529, 125));
    EXPECT_EQ(stopAllCount(), 0);

    wait(0.3);  // 0.55 s
    EXPECT_EQ(flagsSet(*s), 0);
    EXPECT_EQ(stopAllCount(), 1);
    EXPECT_EQ(s->toolIcons[0]->rotation(), 0.0f);
    EXPECT_EQ(s->toolIcons[0]->numberOfRunningActions(), 0);
    const eng::Vec2 slots[] = {{140, 177}, {397, 109}, {631, 146}, {395, 136}, {641, 88}, {158, 97},
                               {154, 99},  {396, 93},  {405, 125}, {136, 113}, {637, 99}, {649, 90}};
    // Two sets of six bottles share the same places, 115 apart: bottles 0 and 6 both rest at x =
    // 93, hence i % 6 below.
    const float bottleX[] = {93, 208, 323, 438, 553, 668};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s->toolIcons[i]->position(), slots[i]);
        EXPECT_EQ(s->toolIcons[i]->isVisible(), i < 3);  // visibility is not the reset's business
        EXPECT_EQ(s->colourBottles[i]->position(), eng::Vec2(bottleX[i % 6], 125));
        EXPECT_FALSE(s->colourBottles[i]->isVisible());
    }
    EXPECT_EQ(s->hintHand->position(), eng::Vec2(4545654, 564654));
    EXPECT_FALSE(s->hintHand->isVisible());
    EXPECT_EQ(s->shampooHand->position(), eng::Vec2(645564, 564564));
    EXPECT_EQ(s->towelSprite->position(), eng::Vec2(64445564, 5645464));
    EXPECT_EQ(s->showerHead->position(), eng::Vec2(4545, 564564));
    EXPECT_EQ(s->showerParticle->position(), eng::Vec2(545, 5645464));
    EXPECT_EQ(s->dryerParticle->position(), eng::Vec2(4545, 564564));
    EXPECT_EQ(s->oilParticle->position(), eng::Vec2(4545, 564564));
    EXPECT_TRUE(playedEffects().empty());

    wait(1.05);  // 1.6 s
    // Fatal on a mismatch, because back() on the next line needs at least one recorded call.
    ASSERT_EQ(playedEffects(), std::vector<std::string>{"time to visit the hair salon.mp3"});
    EXPECT_FALSE(audio().calls().back().loop);

    wait(10.5);  // 12.1 s: the idle hook drew four numbers; the hint stayed shut
    EXPECT_EQ(eng::randomDrawCount(), 4u);
    EXPECT_FALSE(s->hintHand->isVisible());
    EXPECT_EQ(s->hintHand->numberOfRunningActions(), 0);
    EXPECT_EQ(s->children().size(), 40u);
    EXPECT_EQ(s->hintParticle, nullptr);

    wait(7.9);  // 20 s
    EXPECT_EQ(playedEffects().size(), 1u);
    EXPECT_EQ(stopAllCount(), 1);
    // Two more draws since 12.1 s, with no new sound and no further stop to go with them.
    EXPECT_EQ(eng::randomDrawCount(), 6u);
}

TEST_F(SalonTimersTest, ResetAllFlagKeepsPageVisibilityAndColourAndStopsWhatMoves) {
    HairSalon* s = open(2);
    ASSERT_NE(s, nullptr);
    // Passes the half-second reset, so whatever is cleared later is the work of the direct call.
    wait(0.6);
    s->panelPage = 5;
    s->selectedColour = {26, 159, 202};
    s->colourBottles[0]->setVisible(true);
    s->toolSelected[SalonToolFlag(SalonTool::colour)] = true;
    s->ToolWobble(s->toolIcons[4]);
    s->hintHand->setVisible(true);
    // Gives the wobble time to turn the icon before the reset has to stop it and set it upright.
    wait(0.3);
    s->ResetAllFlag();
    EXPECT_EQ(flagsSet(*s), 0);
    EXPECT_EQ(s->panelPage, 5);
    EXPECT_EQ(s->selectedColour.b, 202);
    EXPECT_TRUE(s->colourBottles[0]->isVisible());
    EXPECT_EQ(s->toolIcons[4]->rotation(), 0.0f);
    EXPECT_EQ(s->toolIcons[4]->numberOfRunningActions(), 0);
    EXPECT_FALSE(s->hintHand->isVisible());
}

}  // namespace
}  // namespace lumesca::testing
