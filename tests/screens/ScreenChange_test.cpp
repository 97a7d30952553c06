/*
 * Checks the common ways of changing screens: by type, by a scene already built and by a
 * registered name. Each test launches the title, asks for a change, steps frames so the director
 * can take it up, and then reads the running scene and its transition. A refused change must leave
 * the title in place and write one line naming both the wanted screen and the one kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.hpp"
#include "common/LayerCreate.hpp"
#include "common/ScreenChange.hpp"
#include "common/ScreenRegistry.hpp"
#include "director/Transition.hpp"
#include "scene/Layer.hpp"
#include "screens/Level_Screen.hpp"

namespace lumesca {

// A screen whose construction step fails, as one with a broken set-up would.
class FailingScreen : public eng::Layer {
    LUMESCA_GAME_CLASS(FailingScreen)
    static eng::Scene* scene() { return LayerCreate<FailingScreen>::scene(); }
    bool init() { return false; }
};

namespace testing {
namespace {

class ScreenChangeTest : public ScreensFixture {};

TEST_F(ScreenChangeTest, AScreenThatFailedToBuildIsNotRunAndTheFailureIsLoggedOnce) {
    launch();
    frames(1);
    // Kept as a pointer so that the later comparison is by identity: a newly built title would
    // fail it, though its class name is the same.
    eng::Scene* title = eng::Director::instance().runningScene();
    EXPECT_FALSE(ShowScreen<FailingScreen>(ScreenChange::Fade, 1.0f));
    EXPECT_FALSE(ReplaceScreen(nullptr, "Nothing"));
    frames(3);
    EXPECT_EQ(eng::Director::instance().runningScene(), title);
    EXPECT_EQ(eng::Director::instance().transition(), nullptr);
    // Whole lines are compared and exactly one is wanted, so a failure reported at two levels
    // would show up as 2.
    int lines = 0;
    for (const std::string& line : logLines())
        if (line == "screens: FailingScreen could not be built; staying on HelloWorld") ++lines;
    EXPECT_EQ(lines, 1);
}

// When transition is false there is nothing to compare kind with, so the Fade in the Plain row is
// only a filler.
struct ChangeCase {
    ScreenChange how;
    bool transition;
    eng::TransitionKind kind;
};

TEST_F(ScreenChangeTest, ABuiltScreenRunsPlainlyOrThroughItsTransition) {
    const ChangeCase cases[] = {
        {ScreenChange::Plain, false, eng::TransitionKind::Fade},
        {ScreenChange::Fade, true, eng::TransitionKind::Fade},
        {ScreenChange::CrossFade, true, eng::TransitionKind::CrossFade},
    };
    for (const ChangeCase& c : cases) {
        relaunch();
        frames(1);
        ASSERT_TRUE(ShowScreen<Level_Screen>(c.how, 0.5f));
        // One frame is enough for the new screen to count as running, while a transition of 0.5 s,
        // or 30 frames, is still there to be examined.
        frames(1);
        EXPECT_EQ(runningClass(), "Level_Screen");
        const eng::Transition* t = eng::Director::instance().transition();
        ASSERT_EQ(t != nullptr, c.transition);
        if (t) {
            EXPECT_EQ(t->kind(), c.kind);
            EXPECT_FLOAT_EQ(t->duration(), 0.5f);
        }
    }
}

TEST_F(ScreenChangeTest, AScreenOpenedByNameComesFromTheInstalledRegistry) {
    launch();  // installs the game's screens
    frames(1);
    ASSERT_NE(findScreen(screen_names::kLevelChoice), nullptr);
    ASSERT_TRUE(ShowScreenNamed(screen_names::kLevelChoice, ScreenChange::CrossFade, 0.5f));
    frames(1);
    EXPECT_EQ(runningClass(), "Level_Screen");
    const eng::Transition* t = eng::Director::instance().transition();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->kind(), eng::TransitionKind::CrossFade);
    EXPECT_FLOAT_EQ(t->duration(), 0.5f);
}

TEST_F(ScreenChangeTest, ANameTheRegistryLacksIsRefusedLikeAScreenThatFailedToBuild) {
    launch();
    frames(1);
    eng::Scene* title = eng::Director::instance().runningScene();
    // The failure line carries the name that was asked for, as there is no class to take one from.
    EXPECT_FALSE(ShowScreenNamed("No_Such_Screen", ScreenChange::Fade, 1.0f));
    frames(3);
    EXPECT_EQ(eng::Director::instance().runningScene(), title);
    int lines = 0;
    for (const std::string& line : logLines())
        if (line == "screens: No_Such_Screen could not be built; staying on HelloWorld") ++lines;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace testing
}  // namespace lumesca
