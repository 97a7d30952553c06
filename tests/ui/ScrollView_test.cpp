// The tables here are laid out by hand, one entry to a row.
// clang-format off
#include "ui/ScrollView.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "director/Director.hpp"
#include "director/View.hpp"
#include "input/TouchDispatcher.hpp"
#include "render/Canvas.hpp"
#include "render/Renderer.hpp"
#include "render/Sprite.hpp"
#include "render/TextureCache.hpp"
#include "support/EngineFixture.hpp"
#include "support/Fingers.hpp"
#include "ui/Menu.hpp"

namespace eng {
namespace {

using testing::kBegan, testing::kEnded, testing::kMoved, testing::sendTouch;

// The view: 300 x 400 with its lower-left corner at (100, 100), so x 100..400, y 100..500.
class ScrollViewTest : public testing::EngineFixture {
protected:
    // Content 1000 high in a view 400 high gives vertical offsets from 400 - 1000 = -600 up to 0,
    // the range that the tests below rely on unless they set another size.
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
        scroll = ScrollView::create({300, 400});
        scroll->setPosition(100, 100);
        scroll->setContainerSize({300, 1000});
        scene->addChild(scroll);
    }
    // A drag along `path` that holds still before lifting, so nothing coasts.
    void slowDrag(const std::vector<Vec2>& path) {
        sendTouch(kBegan, 1, path.front());
        for (std::size_t i = 1; i < path.size(); ++i) sendTouch(kMoved, 1, path[i]);
        // The held frames let the speed of the last move die away. Lifting straight after the
        // moves would make this a flick.
        frames(20);
        sendTouch(kEnded, 1, path.back());
    }
    // Three seconds of game time, enough for the coasts, glides and returns started here to end.
    // The drag and flick tests confirm it by checking `isMoving` afterwards.
    void settle() { wait(3.0); }

    Scene* scene = nullptr;
    ScrollView* scroll = nullptr;
};

// Each inner list of `drags` is one gesture from press to lift, and its first point is the press.
// `atRest` is the offset once the content has settled after the last gesture.
struct DragCase {
    const char* title;
    ScrollDirection direction;
    Size content;
    std::vector<std::vector<Vec2>> drags;
    Vec2 whileDragging;  // offset before the last drag lifts
    Vec2 atRest;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.title; }

class ScrollDragTest : public ScrollViewTest, public ::testing::WithParamInterface<DragCase> {};

// Gestures follow one another without settling, so a later drag starts from the offset the earlier
// one left. The offset is read before the final lift, because the lift lets the content return
// into range.
TEST_P(ScrollDragTest, DragsAlongItsAxisAndRestsInRange) {
    const DragCase& c = GetParam();
    scroll->setDirection(c.direction);
    scroll->setContainerSize(c.content);
    for (std::size_t i = 0; i < c.drags.size(); ++i) {
        const auto& path = c.drags[i];
        sendTouch(kBegan, 1, path.front());
        for (std::size_t k = 1; k < path.size(); ++k) sendTouch(kMoved, 1, path[k]);
        frames(20);
        if (i + 1 == c.drags.size()) {
            EXPECT_EQ(scroll->contentOffset(), c.whileDragging);
        }
        sendTouch(kEnded, 1, path.back());
    }
    settle();
    EXPECT_EQ(scroll->contentOffset(), c.atRest);
    EXPECT_FALSE(scroll->isMoving());
}

// In the bottom-end row each drag moves 380 down, giving -760 in all. That is 160 past the limit
// of -600, and half of it shows: -680. Content 200 high in the 400 view has the one resting offset
// 400 - 200 = 200, so at offset 0 it is already out of range and a drag of 30 moves it only 15.
// Content 200 wide in the 300 view rests at 0, so a drag of 60 shows as 30.
const DragCase kDragCases[] = {
    {"vertical ignores sideways movement",
     ScrollDirection::Vertical, {300, 1000}, {{{200, 300}, {240, 280}, {280, 250}}}, {0, -50}, {0, -50}},
    {"past the top end: half speed, then back to 0",
     ScrollDirection::Vertical, {300, 1000}, {{{200, 200}, {200, 300}, {200, 400}}}, {0, 100}, {0, 0}},
    {"past the bottom end: rests at view - content",
     ScrollDirection::Vertical, {300, 1000},
     {{{200, 490}, {200, 300}, {200, 110}}, {{200, 490}, {200, 300}, {200, 110}}}, {0, -680}, {0, -600}},
    {"horizontal ignores vertical movement",
     ScrollDirection::Horizontal, {1000, 400}, {{{300, 200}, {250, 230}, {200, 260}}}, {-100, 0}, {-100, 0}},
    {"vertical content smaller than the view rests top-aligned",
     ScrollDirection::Vertical, {300, 200}, {{{200, 300}, {200, 270}}}, {0, -15}, {0, 200}},
    {"horizontal content smaller than the view rests left-aligned",
     ScrollDirection::Horizontal, {200, 400}, {{{200, 300}, {260, 300}}}, {30, 0}, {0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Table, ScrollDragTest, ::testing::ValuesIn(kDragCases),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

// `contentSize` gives the size of the view, not of the container, whose height shows up only in
// the minimum offset, 400 - 1000 = -600.
TEST_F(ScrollViewTest, StartsAtZeroAndReportsItsGeometry) {
    EXPECT_EQ(scroll->contentOffset(), Vec2(0, 0));
    EXPECT_EQ(scroll->viewSize(), Size(300, 400));
    EXPECT_EQ(scroll->contentSize(), Size(300, 400));
    EXPECT_EQ(scroll->minContentOffset(), Vec2(0, -600));
    EXPECT_EQ(scroll->maxContentOffset(), Vec2(0, 0));
    // The container's lower-left corner sits on the view's lower-left corner.
    EXPECT_EQ(scroll->container()->convertToWorldSpace({0, 0}), Vec2(100, 100));
}

// The game's list menus: priority 0, no swallowing, so the list under them sees the drag too.
class TapMenu : public Menu {
public:
    // `autorelease` gives up the creating reference, so the menu lives on only if the caller adds
    // it to a parent, as the test below does at once.
    static TapMenu* create(MenuItem* item) {
        auto* m = new TapMenu();
        m->addChild(item);
        m->autorelease();
        return m;
    }

protected:
    void registerTouchHandler() override { registerSingle(0, false); }
};

// The container sits at world (100, 100) with offset 0, so container points are shifted by 100 on
// both axes. A press inside the view has to reach both the scroll view and the menu.
TEST_F(ScrollViewTest, SharesTheFingerWithAMenuInsideAndIgnoresFingersOutsideTheView) {
    std::vector<std::string> fired;
    MenuItem* inside = MenuItem::create([&](MenuItem*) { fired.push_back("inside"); });
    inside->setContentSize({80, 80});
    inside->setPosition(150, 50);  // container space: world (250, 150)
    MenuItem* outside = MenuItem::create([&](MenuItem*) { fired.push_back("outside"); });
    outside->setContentSize({80, 80});
    outside->setPosition(150, 600);  // clipped from view at world (250, 700), still tappable
    scroll->container()->addChild(TapMenu::create(inside));
    scroll->container()->addChild(TapMenu::create(outside));

    sendTouch(kBegan, 1, {250, 150});
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_TRUE(inside->isSelected());
    sendTouch(kEnded, 1, {250, 150});
    EXPECT_FALSE(scroll->isDragging());

    // World y 700 is above the view's top edge at 500, so the scroll view must refuse the finger.
    // The item covers world y 660..740, so the release at 690 still fires it, and the move of 10
    // must not scroll.
    sendTouch(kBegan, 2, {250, 700});
    EXPECT_FALSE(scroll->isDragging());
    sendTouch(kMoved, 2, {250, 690});
    sendTouch(kEnded, 2, {250, 690});
    EXPECT_EQ(scroll->contentOffset(), Vec2(0, 0));
    EXPECT_EQ(fired, (std::vector<std::string>{"inside", "outside"}));
}

TEST_F(ScrollViewTest, KeepsItsOffsetAcrossHideAndShowAndRefusesWhileHidden) {
    slowDrag({{200, 300}, {200, 250}});
    settle();
    ASSERT_EQ(scroll->contentOffset(), Vec2(0, -50));
    scroll->setVisible(false);
    sendTouch(kBegan, 1, {200, 300});
    EXPECT_FALSE(scroll->isDragging());
    sendTouch(kEnded, 1, {200, 300});
    scroll->setVisible(true);
    EXPECT_EQ(scroll->contentOffset(), Vec2(0, -50));

    // Dragging turned off under the finger: the drag ends and the content settles in range.
    sendTouch(kBegan, 2, {200, 300});
    sendTouch(kMoved, 2, {200, 500});  // raw +200: shown at +100
    // The content is beyond the top end at this moment and the finger has not lifted. Switching
    // touches off must therefore end the drag and start the return to 0 by itself, without an
    // ended event.
    scroll->setTouchEnabled(false);
    settle();
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_EQ(scroll->contentOffset(), Vec2(0, 0));
    sendTouch(kEnded, 2, {200, 500});
    scroll->setTouchEnabled(true);
    // A new finger is accepted only if the view has forgotten finger 2, whose release came while
    // touches were off.
    sendTouch(kBegan, 3, {200, 300});
    EXPECT_TRUE(scroll->isDragging());
    sendTouch(kEnded, 3, {200, 300});
}

// Four moves of 20 take the offset to -80, and the lift follows without a hold, so speed is left
// over. The coast must add more than 50 and still stay within the limit of -600.
TEST_F(ScrollViewTest, AFlickCoastsThenStopsInsideTheRange) {
    sendTouch(kBegan, 1, {200, 400});
    for (int i = 1; i <= 4; ++i) sendTouch(kMoved, 1, {200, 400.0f - 20 * i});
    const float released = scroll->contentOffset().y;
    EXPECT_FLOAT_EQ(released, -80);
    sendTouch(kEnded, 1, {200, 320});
    EXPECT_TRUE(scroll->isMoving());
    settle();
    EXPECT_FALSE(scroll->isMoving());
    EXPECT_LT(scroll->contentOffset().y, released - 50);
    EXPECT_GE(scroll->contentOffset().y, -600);

    // A long flick stops at the end exactly.
    for (int n = 0; n < 5; ++n) {
        // Each flick drags 360 and keeps the finger inside the view, y 130..490. Five of them ask
        // for 1800 against a range of 600, so the content must end exactly on the limit.
        sendTouch(kBegan, 1, {200, 490});
        for (int i = 1; i <= 4; ++i) sendTouch(kMoved, 1, {200, 490.0f - 90 * i});
        sendTouch(kEnded, 1, {200, 130});
    }
    settle();
    EXPECT_EQ(scroll->contentOffset(), Vec2(0, -600));
}

TEST_F(ScrollViewTest, AnimatedOffsetGlidesThere) {
    scroll->setContentOffset({0, -120}, true);
    // After a single frame the offset lies strictly between start and target, which rules out both
    // a jump and a glide that has not begun.
    frames(1);
    EXPECT_LT(scroll->contentOffset().y, 0);
    EXPECT_GT(scroll->contentOffset().y, -120);
    settle();
    EXPECT_EQ(scroll->contentOffset(), Vec2(0, -120));
    scroll->setContentOffset({0, 50});  // taken as given, not clamped
    EXPECT_EQ(scroll->contentOffset(), Vec2(0, 50));
}

// The same motion stepped at 30, 60 and 120 frames a second ends in the same place.
class ScrollFrameRateTest : public ScrollViewTest {
protected:
    // The order matters: the tests use index 1, the 60 frame run, as the reference for the other
    // two.
    static constexpr int kRates[] = {30, 60, 120};
    static constexpr float kTolerance = 1.0f;  // units: the stop speed's last fraction of a frame

    // Steps the director directly, so that each test picks its own frame length.
    void step(int fps, int n = 1) {
        for (int i = 0; i < n; ++i) Director::instance().step(1.0f / static_cast<float>(fps));
    }
    // The touch is only queued here, so callers step the director afterwards to have it handled.
    void touch(TouchPhase phase, Vec2 design) {
        Director::instance().queueTouches(phase, {{1, View::shared().designToView(design)}});
    }
    // Half a second's drag upwards at a steady 1000 units a second, then a release that
    // coasts; returns the offset where the coast stops.
    float coastAt(int fps) {
        // Content 10000 high allows offsets from -9600 to 0. Starting at -5000 leaves room on both
        // sides, so neither end can cut the coast short.
        scroll->setContainerSize({300, 10000});
        scroll->setContentOffset({0, -5000});
        const float dt = 1.0f / static_cast<float>(fps);
        Vec2 finger{250, 200};
        touch(kBegan, finger);
        step(fps);
        // fps / 2 steps of 1000 / fps units make 500 at each rate, for example 15 steps of 33.3 or
        // 60 steps of 8.3. The finger goes from y 200 to 700, so the drag has to continue after it
        // leaves the view at 500.
        for (int i = 0; i < fps / 2; ++i) {
            finger.y += 1000 * dt;
            touch(kMoved, finger);
            step(fps);
        }
        touch(kEnded, finger);
        step(fps);
        EXPECT_TRUE(scroll->isMoving()) << fps << " fps";
        // The limit of ten seconds of game time turns a coast that never stops into a failed check
        // and not an endless loop.
        for (int i = 0; i < 10 * fps && scroll->isMoving(); ++i) step(fps);
        EXPECT_FALSE(scroll->isMoving()) << fps << " fps";
        return scroll->contentOffset().y;
    }
};

TEST_F(ScrollFrameRateTest, TheCoastEndsInTheSamePlaceAtAnyFrameRate) {
    std::vector<float> ends;
    for (int fps : kRates) {
        ends.push_back(coastAt(fps));
        scroll->setContentOffset({0, 0});
    }
    // The drag alone moves 500; the coast adds about a sixth of the speed.
    EXPECT_NEAR(ends[1], -5000 + 500 + 1000.0f / 6, 2.0f);
    EXPECT_NEAR(ends[0], ends[1], kTolerance);
    EXPECT_NEAR(ends[2], ends[1], kTolerance);
}

TEST_F(ScrollFrameRateTest, TheGlideIsWhereItWouldBeAtAnyFrameRate) {
    std::vector<float> midway;
    for (int fps : kRates) {
        // Set without animation, so each rate starts its glide from the same place.
        scroll->setContentOffset({0, 0});
        scroll->setContentOffset({0, -400}, true);
        // The step counts are 6, 12 and 24, which is 0.2 s at each rate. The further second below
        // must bring the glide exactly onto its target.
        step(fps, fps / 5);  // 0.2 s: most of the way, not there yet
        midway.push_back(scroll->contentOffset().y);
        step(fps, fps);
        EXPECT_EQ(scroll->contentOffset(), Vec2(0, -400)) << fps << " fps";
    }
    EXPECT_LT(midway[1], -350);
    EXPECT_GT(midway[1], -400);
    EXPECT_NEAR(midway[0], midway[1], kTolerance);
    EXPECT_NEAR(midway[2], midway[1], kTolerance);
}

TEST_F(ScrollViewTest, DrawsOnlyInsideTheView) {
    TextureCache::instance().addTexture("tall.png", Image(300, 1000, Pixel{255, 0, 0, 255}));
    Sprite* tall = Sprite::create("tall.png");
    // With its anchor in the lower-left corner the sprite starts at the container's corner and,
    // unclipped, would run well past the view's top edge at y 500.
    tall->setAnchorPoint({0, 0});
    scroll->container()->addChild(tall);  // world y 100..1100 before clipping
    Canvas canvas(768, 1024);
    canvas.clear({0, 0, 0, 255});
    Renderer(canvas).render(*scene);
    // Takes scene coordinates, y upwards, and flips them to canvas rows, which count downwards: y
    // 499 is row 524. The samples at 499 and 501 lie on either side of the view's top edge.
    const auto at = [&](int x, int y) { return canvas.pixelAt(x, 1023 - y); };
    EXPECT_EQ(at(250, 300).r, 255);
    EXPECT_EQ(at(250, 499).r, 255);
    EXPECT_EQ(at(250, 501).r, 0);
    EXPECT_EQ(at(250, 800).r, 0);
    // A depth of zero shows that the clip set for the view was taken off again, so it cannot cut
    // whatever is drawn next.
    EXPECT_EQ(canvas.clipDepth(), 0u);
    TextureCache::instance().removeAll();
}

}  // namespace
}  // namespace eng
// clang-format on
