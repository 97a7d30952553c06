/*
 * Drives the character choice by taps and the back key, then checks the globals it sets, its star
 * shower and which screen follows on which frame. A pick leaves the slot in Which_Character and
 * the girl in SelectedGirl, turns touch off and starts a two-second timer towards the level
 * choice. A tap is given a frame to arrive before its effect is read. Times are counted in frames,
 * 60 to the second, so a change of screen can be pinned to a single frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.hpp"
#include "common/Globals.hpp"
#include "director/Transition.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"
#include "screens/CharacterSlots.hpp"
#include "screens/Choose_Character.hpp"

namespace lumesca::testing {
namespace {

class ChooseCharacterTest : public ScreensFixture {};

// Counts the direct children made from the star file; other particle systems on the layer are
// passed over. As a pick adds one, the count tells how many picks went through.
int starShowers(const eng::Node& layer) {
    int count = 0;
    for (const eng::Node* child : layer.children())
        if (const auto* p = dynamic_cast<const eng::ParticleSystem*>(child);
            p && p->plistFile() == "Full_Screen_Star.plist")
            ++count;
    return count;
}

// The girl's number does not follow from the slot: slot 1 stores 6, slot 5 stores 1, and just 3
// and 4 match.
struct PickCase {
    int slot;
    int girl;  // SelectedGirl after the pick
};

TEST_F(ChooseCharacterTest, APickStoresSlotAndGirlIgnoresASecondTapAndOpensTheLevelChoiceTwoSecondsLater) {
    const PickCase cases[] = {{1, 6}, {2, 5}, {3, 3}, {4, 4}, {5, 1}, {6, 2}};
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.slot);
        // Each case needs a newly opened screen, because the pick before it turned touch off and
        // led away.
        openCharacterChoice();
        Choose_Character* choice = screen<Choose_Character>();
        ASSERT_NE(choice, nullptr);
        const std::size_t i = static_cast<std::size_t>(c.slot - 1);
        tap(kCharacterSlots[i].tapCentre);
        frames(1);
        EXPECT_EQ(Which_Character, c.slot);
        EXPECT_EQ(SelectedGirl, c.girl);
        EXPECT_FALSE(choice->isTouchEnabled());
        EXPECT_EQ(starShowers(*choice), 1);
        EXPECT_GT(choice->characterSlots[i]->numberOfRunningActions(), 0);

        // Another girl tapped now changes nothing.
        const std::size_t other = (i + 3) % 6;
        tap(kCharacterSlots[other].tapCentre);
        frames(1);
        EXPECT_EQ(Which_Character, c.slot);
        EXPECT_EQ(SelectedGirl, c.girl);
        EXPECT_EQ(starShowers(*choice), 1);

        // Two frames have run since the pick, so these make 119, one short of two seconds.
        frames(117);
        EXPECT_EQ(runningClass(), "Choose_Character");
        frames(1);  // 2.0 s after the pick
        EXPECT_EQ(runningClass(), "Level_Screen");
    }
}

TEST_F(ChooseCharacterTest, OnlyTheTapAreasCountNotTheGirlsBodies) {
    openCharacterChoice();
    wait(3.6);  // every girl has landed
    // Each girl's resting place must lie outside all the tap areas. One overlap would store a
    // slot, and slots count from 1, so 0 means that nothing was picked.
    for (const CharacterSlot& s : kCharacterSlots) tap(s.rest);
    frames(1);
    EXPECT_EQ(Which_Character, 0);
    ASSERT_NE(screen<Choose_Character>(), nullptr);
    EXPECT_TRUE(screen<Choose_Character>()->isTouchEnabled());
}

TEST_F(ChooseCharacterTest, ATouchInsideTwoTapAreasPicksBothAndTheLaterSlotStays) {
    // The picture has to be in place before the screen is built, as the first tap area takes its
    // size from it.
    writePicture("Char_Hide1.png", {400, 200});  // reaches into slot 2's area
    openCharacterChoice();
    Choose_Character* choice = screen<Choose_Character>();
    ASSERT_NE(choice, nullptr);
    tap({335, 760});
    frames(1);
    // The search for a hit does not stop at the first slot. Both picks run, each adding its
    // shower, and the globals keep what slot 2 wrote last.
    EXPECT_EQ(Which_Character, 2);
    EXPECT_EQ(SelectedGirl, 5);
    EXPECT_EQ(starShowers(*choice), 2);
    EXPECT_GT(choice->characterSlots[0]->numberOfRunningActions(), 0);
    ASSERT_TRUE(waitFor("Level_Screen"));
}

TEST_F(ChooseCharacterTest, BackButtonReturnsToTheTitleAfterOneSecondAndBackKeyFadesEvenAfterAPick) {
    openCharacterChoice();
    wait(1.0);  // the back button has dropped in
    // A value other than 0, so that the check below can tell it was cleared on the way to the
    // title.
    hair_var = 4;
    tap({79, 967});
    frames(1);
    EXPECT_FALSE(screen<Choose_Character>()->isTouchEnabled());
    // With the frame above this makes 60, one second. The button swaps the scenes outright, so no
    // transition may be in progress.
    frames(59);
    EXPECT_EQ(runningClass(), "HelloWorld");
    EXPECT_EQ(eng::Director::instance().transition(), nullptr);
    EXPECT_EQ(hair_var, 0);

    // The title takes no touches during its first four seconds.
    wait(4.0);
    tap({389, 201});
    ASSERT_TRUE(waitFor("Choose_Character"));
    frames(1);
    tap(kCharacterSlots[4].tapCentre);
    // Half a second into the pick's two: touch is off and the timer is pending, yet the back key
    // must still work.
    frames(30);
    backKey();
    frames(1);
    const eng::Transition* fade = eng::Director::instance().transition();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->kind(), eng::TransitionKind::Fade);
    EXPECT_FLOAT_EQ(fade->duration(), 1.0f);
    EXPECT_EQ(runningClass(), "HelloWorld");
    ASSERT_TRUE(waitFor("HelloWorld"));
    wait(2.0);  // the pick's timer died with its screen
    EXPECT_EQ(runningClass(), "HelloWorld");
}

TEST_F(ChooseCharacterTest, ArrivingClearsEveryMakeupChoice) {
    launch();
    for (int* choice : {&hair_var, &EyeLense_var, &Eyeliner_var, &EyeLash_var, &Eyeshadow_var, &LipStick_var,
                        &blush_var, &EarRing_var, &nackless_var, &bow_var, &bindi_var, &nosering_var})
        *choice = 3;
    // Goes straight to the screen, because the way back to the title clears hair_var too and would
    // hide which screen did it.
    eng::Director::instance().replaceScene(Choose_Character::scene());
    frames(1);
    for (const int value : {hair_var, EyeLense_var, Eyeliner_var, EyeLash_var, Eyeshadow_var, LipStick_var, blush_var,
                            EarRing_var, nackless_var, bow_var, bindi_var, nosering_var})
        EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace lumesca::testing
