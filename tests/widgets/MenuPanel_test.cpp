/*
 * Presses, moves and releases on a button check when MenuPanel fires it and when it takes the
 * gesture for a swipe. What counts is how far the release lies from the press, measured along the
 * direction of the last move. A recorder in the same scene shows that the panel lets the touch
 * through. Tests with several cases call `build` for each one, so every case starts with a fresh
 * scene and recorder.
 */
#include "widgets/MenuPanel.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.hpp"
#include "ui/Menu.hpp"
#include "ui/MenuItem.hpp"

namespace lumesca::testing {
namespace {

using eng::TouchPhase;
using eng::Vec2;

// A button on a page of a swiped strip (the recorder stands in for the strip).
class MenuPanelTest : public WidgetFixture {
protected:
    void build() {
        scene = runScene();
        strip = TouchRecorder::create();
        scene->addChild(strip);
        item = eng::MenuItem::create([this](eng::MenuItem*) { ++fired; });
        // Centred on (300, 300) it also covers y 250..350, so the sideways releases in the swipe
        // cases all end on the button.
        item->setContentSize({300, 100});  // x 150..450
        item->setPosition(300, 300);
        menu = MenuPanel::create(item, nullptr);
        ASSERT_NE(menu, nullptr);
        scene->addChild(menu);
    }

    eng::Scene* scene = nullptr;
    TouchRecorder* strip = nullptr;
    eng::MenuItem* item = nullptr;
    MenuPanel* menu = nullptr;
    int fired = 0;
};

TEST_F(MenuPanelTest, ReleaseTwelveUnitsOnTheWayTheFingerLastWentIsASwipe) {
    struct Case {
        const char* what;
        std::vector<float> moves;  // x offsets from the press, in order
        float release;
        bool fires;
    };
    // The release itself does not set the direction. In "right, lifted 30 left" the last move went
    // right, so ending at -30 is no swipe and the button fires. With {40, 3} the last move went
    // left, but the finger lifts 3 right of the press, so it fires too. With {-5, 5} the last move
    // went right and 12 reaches the limit.
    const std::vector<Case> cases = {
        {"tap", {}, 0, true},
        {"right 12", {12}, 12, false},
        {"right 11.9", {11.9f}, 11.9f, true},
        {"left 12", {-12}, -12, false},
        {"left 11.9", {-11.9f}, -11.9f, true},
        {"right, lifted 30 left", {20}, -30, true},
        {"left then right, lifted 12 right", {-5, 5}, 12, false},
        {"right and most of the way back", {40, 3}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fired = 0;
        build();
        std::vector<Vec2> path{{300, 300}};
        for (float dx : c.moves) path.push_back({300 + dx, 300});
        touch(TouchPhase::Began, 1, path.front());
        for (std::size_t i = 1; i < path.size(); ++i) touch(TouchPhase::Moved, 1, path[i]);
        touch(TouchPhase::Ended, 1, {300 + c.release, 300});
        EXPECT_EQ(fired, c.fires ? 1 : 0);
        EXPECT_FLOAT_EQ(menu->releaseX, 300 + c.release);
        EXPECT_EQ(strip->count(eng::TouchPhase::Began), 1);  // the strip saw the touch all the same
    }
}

TEST_F(MenuPanelTest, FingerThatEndsOffTheButtonFiresNothing) {
    build();
    // The release at y 380 is above the button's top edge at 350, so it is the position and not
    // the swipe rule that stops the callback.
    gesture(1, {{300, 300}, {300, 380}});  // up and off, no sideways move
    EXPECT_EQ(fired, 0);
}

TEST_F(MenuPanelTest, RefusedSecondFingerResetsThePressForTheTrackedOne) {
    struct Case {
        const char* what;
        bool trackedMovesAfter;  // the tracked finger moves 5 right after the second went down
        bool fires;
    };
    // The second finger goes down at x 600: the tracked one is then measured from there.
    const std::vector<Case> cases = {
        {"no move: no sideways movement at all", false, true},
        {"a move left of the new press, 295 away", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fired = 0;
        build();
        touch(TouchPhase::Began, 1, {300, 300});
        touch(TouchPhase::Began, 2, {600, 300});
        EXPECT_FLOAT_EQ(menu->pressX, 600);
        EXPECT_FLOAT_EQ(menu->lastMoveX, 600);
        // Without this move both stored positions stay at 600, so there is no direction and the
        // release fires. With it the finger went left, and 600 - 305 = 295 is far beyond 12.
        if (c.trackedMovesAfter) touch(TouchPhase::Moved, 1, {305, 300});
        touch(TouchPhase::Ended, 1, {305, 300});
        touch(TouchPhase::Ended, 2, {600, 300});
        EXPECT_EQ(fired, c.fires ? 1 : 0);
    }
}

TEST_F(MenuPanelTest, OrdinaryMenuOverItTakesTheTouchFirst) {
    build();
    int ordinary = 0;
    eng::MenuItem* over = eng::MenuItem::create([&](eng::MenuItem*) { ++ordinary; });
    over->setContentSize({100, 100});
    over->setPosition(300, 300);
    scene->addChild(eng::Menu::create(over));
    // The ordinary menu swallows the touch, so neither the panel nor the recorder hears it.
    tap(1, {300, 300});
    EXPECT_EQ(ordinary, 1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(strip->count(eng::TouchPhase::Began), 0);
}

}  // namespace
}  // namespace lumesca::testing
