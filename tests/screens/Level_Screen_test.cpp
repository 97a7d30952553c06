/*
 * Plays the level choice from the outside with taps, the back key and counted frames, then reads
 * what happened from the running scene's class, the shared globals and the recorded host calls.
 * Tests reach the screen either by walking from the title through the character choice, or
 * straight away by setting Which_Character before the scene is built. At 60 frames to the second,
 * delays become exact frame numbers, so the order of tap, first frame and remaining frames matters
 * in nearly every check.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.hpp"
#include "common/Globals.hpp"
#include "director/Transition.hpp"
#include "render/Sprite.hpp"
#include "screens/LevelChoices.hpp"
#include "screens/Level_Screen.hpp"

namespace lumesca::testing {
namespace {

// Design points of the resting buttons. With the fixture's 300 by 250 pictures centred on them,
// the salon button spans y 586 to 836 and the makeup button 353 to 603, but their x ranges, 68 to
// 368 and 440 to 740, keep them apart.
constexpr eng::Vec2 kBack{79, 967};
constexpr eng::Vec2 kHairRest{218, 711};
constexpr eng::Vec2 kMakeupRest{590, 478};

class LevelScreenTest : public ScreensFixture {
protected:
    // A level choice for `slot` opened directly, its buttons landed.
    Level_Screen* openLevelChoice(int slot) {
        // The slot is written after the relaunch, so the new process cannot lose it, and before
        // scene() is called, because the buttons depend on it.
        relaunch();
        Which_Character = slot;
        eng::Director::instance().replaceScene(Level_Screen::scene());
        frames(1);
        wait(1.5);
        return screen<Level_Screen>();
    }
};

// The slot is the place on the character choice, while girl is the number the salon reads from
// SelectedGirl. The two agree only for slots 3 and 4: slot 1 is girl 6, and slot 6 is girl 2.
struct RoadCase {
    int slot;
    const char* hairPicture;
    const char* makeupPicture;
    const char* makeupClass;
    int girl;
};

TEST_F(LevelScreenTest, EachGirlsButtonsOpenHerMakeupSceneAndTheSalonAndBothComeBack) {
    const RoadCase cases[] = {
        {1, "level_US_Hair Salon.png", "level_US_MakeUp.png", "Phase6_US", 6},
        {2, "level_Westurn_Hair Salon.png", "level_Westurn_MakeUp.png", "Westurn_Girl_Makeup", 5},
        {3, "level_Dubai_Hair Salon.png", "level_Dubai_MakeUp.png", "Dubai_Girl_Makeup", 3},
        {4, "level_Japanese_Hair Salon.png", "level_Japanese_MakeUp.png", "Japanease_Girl_Makeup", 4},
        {5, "level_Indian_Hair Salon.png", "level_Indian_MakeUp.png", "indian_girl_makeup", 1},
        {6, "level_Egypt_Hair Salon.png", "level_Egypt_MakeUp.png", "Egypt_Girl_Makeup", 2},
    };
    for (const RoadCase& c : cases) {
        SCOPED_TRACE(c.slot);
        openCharacterChoice();
        pickSlot(c.slot);
        Level_Screen* level = screen<Level_Screen>();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(level->hairSalonButton, nullptr);
        ASSERT_NE(level->makeupButton, nullptr);
        EXPECT_EQ(level->hairSalonButton->texture()->fileName(), c.hairPicture);
        EXPECT_EQ(level->makeupButton->texture()->fileName(), c.makeupPicture);

        wait(1.5);
        // The press is noted on the first frame and the scene changes on the sixtieth: 1 + 58
        // frames still show this screen, and one more shows the makeup scene.
        tap(kMakeupRest);
        frames(1);
        EXPECT_EQ(Which_Phase, 2);
        frames(58);
        EXPECT_EQ(runningClass(), "Level_Screen");
        frames(1);
        EXPECT_EQ(runningClass(), c.makeupClass);

        backKey();
        // A limit of 2 leaves room for a single frame, so the back key has to change the screen at
        // once rather than fade.
        ASSERT_TRUE(waitFor("Level_Screen", 2));
        EXPECT_EQ(eng::Director::instance().transition(), nullptr);

        wait(1.5);
        SelectedGirl = 0;  // the salon must be told again which girl it is
        tap(kHairRest);
        // A limit of 61 allows 60 frames, the same one second that the makeup button takes.
        ASSERT_TRUE(waitFor("HairSalon", 61));
        EXPECT_EQ(Which_Phase, 1);
        EXPECT_EQ(SelectedGirl, c.girl);
        EXPECT_TRUE(isHairView);

        backKey();
        ASSERT_TRUE(waitFor("Level_Screen", 2));
        EXPECT_FALSE(isHairView);
    }
}

TEST_F(LevelScreenTest, TheTableNamesEachSlotsPicturesAndMakeupSceneAndNothingOutsideOneToSix) {
    const LevelChoice* egypt = LevelChoiceFor(6);
    ASSERT_NE(egypt, nullptr);
    EXPECT_STREQ(egypt->hairPicture, "level_Egypt_Hair Salon.png");
    EXPECT_STREQ(egypt->makeupPicture, "level_Egypt_MakeUp.png");
    EXPECT_STREQ(egypt->makeupClass, "Egypt_Girl_Makeup");
    for (int slot = 1; slot <= 6; ++slot) {
        ASSERT_NE(LevelChoiceFor(slot), nullptr);
        EXPECT_EQ(LevelChoiceFor(slot)->slot, slot);
        relaunch();
        // The scene is built but never handed to the director. This ties the class name in a row
        // to the function beside it, so neither can be changed alone.
        eng::Scene* built = LevelChoiceFor(slot)->makeupScene();
        EXPECT_STREQ(built->className(), LevelChoiceFor(slot)->makeupClass);
    }
    for (const int slot : {0, 7, -1}) EXPECT_EQ(LevelChoiceFor(slot), nullptr) << slot;
}

TEST_F(LevelScreenTest, EveryEntryAsksForOneAdvertisementAtItsFirstTick) {
    openCharacterChoice();
    pickSlot(3);
    // pickSlot returns as soon as the screen runs, before its next frame, so the request can be
    // seen missing here and present one frame later.
    EXPECT_EQ(hostCalls("displayInterstitial"), 0);
    frames(1);
    EXPECT_EQ(hostCalls("displayInterstitial"), 1);
    for (int entry = 2; entry <= 3; ++entry) {
        SCOPED_TRACE(entry);
        wait(1.5);
        tap(kMakeupRest);
        ASSERT_TRUE(waitFor("Dubai_Girl_Makeup"));
        backKey();
        ASSERT_TRUE(waitFor("Level_Screen", 2));
        // The count runs on over the whole process: on the second entry it is still 1 on arrival
        // and becomes 2 after one frame.
        EXPECT_EQ(hostCalls("displayInterstitial"), entry - 1);
        frames(1);
        EXPECT_EQ(hostCalls("displayInterstitial"), entry);
    }
    // Three idle seconds must add nothing, so the request belongs to the entry and does not
    // repeat.
    wait(3.0);
    EXPECT_EQ(hostCalls("displayInterstitial"), 3);
}

TEST_F(LevelScreenTest, OneTouchOnTheBackButtonAndALevelButtonLeavesOnlyByTheBackButton) {
    // A salon button tall and wide enough to reach under the back button.
    writePicture("level_Japanese_Hair Salon.png", {400, 700});
    Level_Screen* level = openLevelChoice(4);
    ASSERT_NE(level, nullptr);
    // Centred at (218, 711), the 400 by 700 picture covers x 18 to 418 and y 361 to 1061, which
    // takes in kBack. If the overlap were lost, the rest of the test would prove nothing.
    ASSERT_TRUE(level->hairSalonButton->boundingBox().containsPoint(kBack));
    tap(kBack);
    frames(1);
    EXPECT_EQ(Which_Phase, 1);
    EXPECT_TRUE(level->isScheduled(&Level_Screen::Back_Action));
    EXPECT_TRUE(level->isScheduled(&Level_Screen::Open_Level));
    frames(59);  // both timers come due on this frame
    // A limit of 1 checks without stepping a frame, so the character choice must already be
    // running when both timers have come due.
    ASSERT_TRUE(waitFor("Choose_Character", 1));
    // Opening the salon sets isHairView, so false here means the level timer did not open it on
    // the way out.
    EXPECT_FALSE(isHairView);
    wait(1.5);
    EXPECT_EQ(runningClass(), "Choose_Character");
}

TEST_F(LevelScreenTest, BackKeyFadesToTheCharacterChoiceAndBackButtonGoesThereAfterOneSecond) {
    Level_Screen* level = openLevelChoice(2);
    ASSERT_NE(level, nullptr);
    tap(kBack);
    frames(1);
    EXPECT_FALSE(level->isTouchEnabled());
    frames(59);
    EXPECT_EQ(runningClass(), "Choose_Character");
    EXPECT_EQ(eng::Director::instance().transition(), nullptr);

    level = openLevelChoice(2);
    ASSERT_NE(level, nullptr);
    // This press starts a one-second timer that would fall due during the one-second fade begun 10
    // frames later. The false isHairView at the end shows that the salon did not open meanwhile.
    tap(kHairRest);
    frames(10);
    backKey();  // still answered while touches are off after the press
    frames(1);
    const eng::Transition* fade = eng::Director::instance().transition();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->kind(), eng::TransitionKind::Fade);
    EXPECT_FLOAT_EQ(fade->duration(), 1.0f);
    ASSERT_TRUE(waitFor("Choose_Character"));
    EXPECT_FALSE(isHairView);
}

TEST_F(LevelScreenTest, WithoutAPickedGirlThereAreNoLevelButtonsAndNothingOpens) {
    for (const int slot : {0, 7, -3}) {
        SCOPED_TRACE(slot);
        // The log is not empty at this point in later rounds, so only lines added after this mark
        // are counted.
        const std::size_t logBefore = logLines().size();
        Level_Screen* level = openLevelChoice(slot);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->hairSalonButton, nullptr);
        EXPECT_EQ(level->makeupButton, nullptr);
        int lines = 0;
        for (std::size_t i = logBefore; i < logLines().size(); ++i)
            if (logLines()[i].find("screens: Level_Screen: no girl in slot") == 0) ++lines;
        EXPECT_EQ(lines, 1);

        tap(kHairRest);
        tap(kMakeupRest);
        frames(1);
        EXPECT_TRUE(level->isTouchEnabled());
        EXPECT_EQ(Which_Phase, 0);
        // Calls the timer's method by hand with each phase, because without buttons no tap can get
        // that far. It has to refuse by itself when the slot has no girl.
        for (const int phase : {1, 2}) {
            Which_Phase = phase;
            level->Open_Level(0);
            frames(1);
            EXPECT_EQ(runningClass(), "Level_Screen");
            EXPECT_FALSE(isHairView);
        }
        // The way back still works.
        tap(kBack);
        ASSERT_TRUE(waitFor("Choose_Character", 61));
    }
}

TEST_F(LevelScreenTest, BuildingItClearsTheSalonAndAPendingShare) {
    launch();
    Which_Character = 1;
    isHairView = true;
    isSharing = true;
    // No frame is stepped before the checks, so the flags must be cleared while the scene is built
    // or handed over, not at its first tick.
    eng::Director::instance().replaceScene(Level_Screen::scene());
    EXPECT_FALSE(isHairView);
    EXPECT_FALSE(isSharing);
}

TEST_F(LevelScreenTest, ATouchInTheFirstFramesHitsAButtonWhereItIsThen) {
    launch();
    Which_Character = 5;
    eng::Director::instance().replaceScene(Level_Screen::scene());
    frames(12);
    Level_Screen* level = screen<Level_Screen>();
    ASSERT_NE(level, nullptr);
    // The buttons come in from above. A centre below 1024 + 125 = 1149 means that the lower edge
    // has crossed the top of the window.
    ASSERT_LT(level->hairSalonButton->position().y, 1024 + kLevelButtonSize.height / 2);  // on screen by now
    tapOn(*level->hairSalonButton);
    frames(1);
    EXPECT_EQ(Which_Phase, 1);
    EXPECT_TRUE(level->isScheduled(&Level_Screen::Open_Level));
}

}  // namespace
}  // namespace lumesca::testing
