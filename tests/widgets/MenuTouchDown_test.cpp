/*
 * Sends scripted fingers to a menu inside a list and checks when its item fires. Each build puts a
 * touch recorder, the list and the menu on a new scene, so a gesture can be compared from both
 * sides: what the recorder heard and how often the item fired. The menu notes in tapStart where
 * the latest finger went down, tracks one finger, and measures that finger's release from
 * tapStart.
 */
#include "widgets/MenuTouchDown.hpp"

#include "base/AutoreleasePool.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.hpp"
#include "ui/MenuItem.hpp"

namespace lumesca::testing {
namespace {

using eng::TouchPhase;
using eng::Vec2;

// A thumbnail inside a list: the list (a plain layer) holds the menu, the menu one item.
class MenuTouchDownTest : public WidgetFixture {
protected:
    // Replaces the scene and each pointer below, so a node from an earlier call must not be used
    // afterwards. The fired count is kept, which is why tests that build in a loop set it to 0
    // themselves.
    void build(Vec2 itemCentre, eng::Size itemSize) {
        eng::Scene* scene = runScene();
        recorder = TouchRecorder::create();
        scene->addChild(recorder);
        list = eng::Layer::create();
        scene->addChild(list);
        item = eng::MenuItem::create([this](eng::MenuItem*) { ++fired; });
        item->setContentSize(itemSize);
        item->setPosition(itemCentre);
        menu = MenuTouchDown::create(item, nullptr);
        ASSERT_NE(menu, nullptr);
        list->addChild(menu);
    }

    TouchRecorder* recorder = nullptr;
    eng::Layer* list = nullptr;
    eng::MenuItem* item = nullptr;
    MenuTouchDown* menu = nullptr;
    int fired = 0;
};

TEST_F(MenuTouchDownTest, FiresOnlyForAReleaseWithinTenUnitsOnEachAxisAboveTheBottomEdge) {
    struct Case {
        Vec2 press;
        Vec2 release;
        bool fires;
    };
    // Ten units still count and 10.5 do not, in both directions on both axes. The last two rows
    // move 5 and 4.5 units, well inside that limit, so the height of the release alone decides: y
    // 0 is refused and y 0.5 fires.
    const std::vector<Case> cases = {
        {{300, 300}, {300, 300}, true},     {{300, 300}, {310, 310}, true},     {{300, 300}, {290, 290}, true},
        {{300, 300}, {310.5f, 300}, false}, {{300, 300}, {300, 310.5f}, false}, {{300, 300}, {289.5f, 300}, false},
        {{300, 300}, {300, 289.5f}, false}, {{300, 5}, {300, 0}, false},        {{300, 5}, {300, 0.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "press " << c.press.x << "," << c.press.y << " release " << c.release.x << "," << c.release.y);
        fired = 0;
        build({300, 100}, {400, 600});  // covers y -200..400, so every release above is on it
        gesture(1, {c.press, c.release});
        EXPECT_EQ(fired, c.fires ? 1 : 0);
        EXPECT_FALSE(menu->isTracking());
    }
}

TEST_F(MenuTouchDownTest, DragOfTheListThatComesBackOverTheThumbnailStillTaps) {
    build({300, 300}, {100, 100});
    // The path between the ends does not matter: 305,306 is 5 and 6 units from the press, though
    // the finger was 120 above and 100 below it on the way.
    gesture(1, {{300, 300}, {300, 420}, {300, 200}, {305, 306}});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(recorder->count(eng::TouchPhase::Moved), 3);  // the list saw the whole drag
}

TEST_F(MenuTouchDownTest, FingerThatLeftTheThumbnailFiresNothingEvenWithinTenUnits) {
    build({300, 300}, {8, 8});  // 296..304
    // The release is 9 units from the press, which the distance rule allows, but 5 past the item's
    // right edge at 304.
    gesture(1, {{300, 300}, {309, 300}});
    EXPECT_EQ(fired, 0);
}

TEST_F(MenuTouchDownTest, ThumbnailInAHiddenListNeverClaimsButTheListStillHearsTheTouch) {
    build({300, 300}, {100, 100});
    list->setVisible(false);
    gesture(1, {{300, 300}, {300, 300}});
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(recorder->count(eng::TouchPhase::Began), 1);
    // The start is noted even for a touch the menu does not claim.
    EXPECT_EQ(menu->tapStart, Vec2(300, 300));
}

TEST_F(MenuTouchDownTest, ClaimedTouchIsNotSwallowed) {
    build({300, 300}, {100, 100});
    tap(1, {300, 300});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(recorder->count(eng::TouchPhase::Began), 1);
    EXPECT_EQ(recorder->count(eng::TouchPhase::Ended), 1);
}

TEST_F(MenuTouchDownTest, SecondFingerIsRefusedButMovesTapStart) {
    struct Case {
        Vec2 second;
        Vec2 release;
        bool fires;
    };
    // The tracked finger's release is measured from where the second one went down.
    const std::vector<Case> cases = {
        {{100, 100}, {300, 300}, false},
        {{305, 295}, {300, 300}, true},
        {{320, 300}, {300, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second.x);
        fired = 0;
        build({300, 300}, {100, 100});
        touch(TouchPhase::Began, 1, {300, 300});
        touch(TouchPhase::Began, 2, c.second);
        // The start moves whether the second finger lands on the item, as at 305,295, or off it,
        // as at 100,100. Finger 1 then lifts where it went down, yet 320,300 makes that release 20
        // units off and nothing fires.
        EXPECT_EQ(menu->tapStart, c.second);
        EXPECT_TRUE(menu->isTracking());
        touch(TouchPhase::Ended, 2, c.second);
        EXPECT_EQ(fired, 0);  // the second finger was never the menu's
        touch(TouchPhase::Ended, 1, c.release);
        EXPECT_EQ(fired, c.fires ? 1 : 0);
    }
}

TEST_F(MenuTouchDownTest, CancelledTouchFiresNothingAndFreesTheMenu) {
    build({300, 300}, {100, 100});
    touch(TouchPhase::Began, 1, {300, 300});
    EXPECT_TRUE(item->isSelected());
    touch(TouchPhase::Cancelled, 1, {300, 300});
    EXPECT_FALSE(item->isSelected());
    EXPECT_FALSE(menu->isTracking());
    tap(2, {300, 300});
    EXPECT_EQ(fired, 1);
}

TEST(MenuTouchDownMaking, TakesTheItemsUpToTheFirstNull) {
    eng::MenuItem* a = eng::MenuItem::create();
    eng::MenuItem* b = eng::MenuItem::create();
    eng::MenuItem* c = eng::MenuItem::create();
    EXPECT_EQ(MenuTouchDown::create(a, b, nullptr, c)->children().size(), 2u);
    EXPECT_EQ(MenuTouchDown::create()->children().size(), 0u);
    // A null first item ends the list at once, so a is left out here just as c is after the null
    // above.
    EXPECT_EQ(MenuTouchDown::createWithItems(nullptr, {a})->children().size(), 0u);
    EXPECT_STREQ(MenuTouchDown::create()->className(), "MenuTouchDown");
    eng::AutoreleasePool::instance().drain();  // no fixture here: nothing else would free them
}

}  // namespace
}  // namespace lumesca::testing
