/*
 * Puts a SlidingLayer behind a window and checks how it moves and how it lays out rows. While a
 * finger drags, the list follows it; after the release slideVelocity carries it on and shrinks;
 * past an end the spring pulls it back, with springState telling the direction (1 down, -1 up, 2
 * left, 3 right, 0 once it has stopped). The drag also shows in the shared TAG_IS_TOUCH_ENABLED, 2
 * during it and 1 after it. Rows come in through addChildWithSize, which can grow the list and
 * hang it from the window's top again.
 */
#include "widgets/SlidingLayer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.hpp"
#include "common/Globals.hpp"

namespace lumesca::testing {
namespace {

using eng::TouchPhase;
using eng::Vec2;

constexpr eng::Rect kWindow{100, 100, 300, 400};  // x 100..400, y 100..500

class SlidingLayerTest : public WidgetFixture {
protected:
    SlidingLayer* build(SlideDirection axis, eng::Size content, eng::Rect window = kWindow) {
        eng::Scene* scene = runScene();
        SlidingLayer* layer = SlidingLayer::create(axis, content, window, {10, 20, 30, 255});
        // EXPECT and not ASSERT, because the gtest ASSERT macros need a function that returns
        // void.
        EXPECT_NE(layer, nullptr);
        scene->addChild(layer);
        return layer;
    }

    static eng::Node* row(float w, float h) {
        eng::Node* n = eng::Node::create();
        n->setContentSize({w, h});
        return n;
    }
};

TEST_F(SlidingLayerTest, HangsFromTheTopOfAWindowThatIsNotAtTheOrigin) {
    SlidingLayer* tall = build(SlideDirection::Vertical, {300, 1000});
    EXPECT_EQ(tall->position(), Vec2(100, -500));  // the content's top on the window's top, y 500
    EXPECT_FLOAT_EQ(tall->rowPadY, 10);
    EXPECT_FLOAT_EQ(tall->rowPadX, 12);
    EXPECT_EQ(tall->fillColor(), (eng::Color4{10, 20, 30, 255}));

    SlidingLayer* wide = build(SlideDirection::Horizontal, {1000, 300});
    EXPECT_EQ(wide->position(), Vec2(100, 100));

    // A narrow one rests where it starts, its left edge on the window's, and comes back there.
    SlidingLayer* narrow = build(SlideDirection::Horizontal, {200, 300});
    frames(30);
    EXPECT_EQ(narrow->position(), Vec2(100, 100));
    narrow->setPosition(150, 100);
    frames(1);
    EXPECT_FLOAT_EQ(narrow->position().x, 150 - 12.5f);
    EXPECT_EQ(narrow->springState, 2);

    // A short list rests against the window's top and stays there.
    SlidingLayer* shortList = build(SlideDirection::Vertical, {300, 200});
    EXPECT_EQ(shortList->position(), Vec2(100, 300));
    frames(30);
    EXPECT_EQ(shortList->position(), Vec2(100, 300));
    shortList->addChildWithSize(row(100, 50), {100, 50}, Alignment::Centre);
    // 50 plus a pad of 10 above and below is 70, which fits in 200, so the list does not grow and
    // stays put.
    EXPECT_EQ(shortList->position(), Vec2(100, 300));
}

TEST_F(SlidingLayerTest, TouchThatBeginsOutsideTheWindowDoesNotMoveTheList) {
    SlidingLayer* list = build(SlideDirection::Vertical, {300, 1000});
    // x 50 is left of the window's edge at 100; the y values would all be inside.
    gesture(1, {{50, 300}, {50, 350}, {50, 400}});
    EXPECT_FALSE(list->dragging);
    EXPECT_EQ(list->position(), Vec2(100, -500));
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 1);
}

TEST_F(SlidingLayerTest, ReleasedListCoastsAtFiftySixPercentAndStopsUnderATenth) {
    SlidingLayer* list = build(SlideDirection::Vertical, {300, 1000});
    touch(TouchPhase::Began, 1, {200, 300});
    touch(TouchPhase::Moved, 1, {200, 310});
    EXPECT_TRUE(list->dragging);
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 2);
    EXPECT_FLOAT_EQ(list->position().y, -490);  // follows the finger; updates do not move it
    touch(TouchPhase::Moved, 1, {200, 370});    // 60 in one update: 30 per update
    EXPECT_FLOAT_EQ(list->position().y, -430);
    EXPECT_FLOAT_EQ(list->slideVelocity, 30);

    touch(TouchPhase::Ended, 1, {200, 370});
    EXPECT_FALSE(list->dragging);
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 1);
    EXPECT_FLOAT_EQ(SlideposX, 200);
    EXPECT_FLOAT_EQ(SlideposY, 370);
    // The frame of the release already coasts: 30 * 0.56 = 16.8, and the next adds 16.8 * 0.56 =
    // 9.408.
    EXPECT_NEAR(list->position().y, -430 + 16.8f, 1e-3);
    frames(1);
    EXPECT_NEAR(list->position().y, -430 + 16.8f + 9.408f, 1e-3);

    // Two coasting frames have run by now. About ten are enough for 30 to drop below 0.1, since 30
    // * 0.56^10 is 0.091, and the limit of 100 ends the loop if the speed does not reach 0.
    int moving = 2;
    while (list->slideVelocity != 0 && moving < 100) {
        frames(1);
        ++moving;
    }
    EXPECT_LT(moving, 20);
    const float rest = list->position().y;
    frames(10);
    EXPECT_EQ(list->position().y, rest);
    // An endless coast would add 16.8 / 0.44 = 38.18; this one is cut off early, and the tolerance
    // covers the small rest.
    EXPECT_NEAR(rest, -430 + 30 * 0.56f / (1 - 0.56f), 0.2);
}

TEST_F(SlidingLayerTest, PulledPastAnEndSpringsBackAQuarterOfTheGapEachFrame) {
    struct Case {
        const char* what;
        SlideDirection axis;
        eng::Size content;
        Vec2 pulledTo;
        float first, second;  // the moves of the next two updates along the axis
        int spring;
    };
    // The gap is 50 in each row: 12.5 is a quarter of it, and 9.375 a quarter of the 37.5 left.
    // The rests follow from the window: a tall list may go up to y 100, where its bottom meets the
    // window's, and a wide one left to x 400 - 1000 = -600.
    const std::vector<Case> cases = {
        {"bottom 50 above its low rest", SlideDirection::Vertical, {300, 1000}, {100, 150}, -12.5f, -9.375f, 1},
        {"top 50 below the window top", SlideDirection::Vertical, {300, 1000}, {100, -550}, 12.5f, 9.375f, -1},
        {"short list 50 above its rest", SlideDirection::Vertical, {300, 200}, {100, 350}, -12.5f, -9.375f, 1},
        {"short list 50 below its rest", SlideDirection::Vertical, {300, 200}, {100, 250}, 12.5f, 9.375f, -1},
        {"left edge 50 right of the window's", SlideDirection::Horizontal, {1000, 300}, {150, 100}, -12.5f, -9.375f, 2},
        {"right edge 50 left of the window's", SlideDirection::Horizontal, {1000, 300}, {-650, 100}, 12.5f, 9.375f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlidingLayer* list = build(c.axis, c.content);
        list->setPosition(c.pulledTo);
        auto along = [&] { return c.axis == SlideDirection::Vertical ? list->position().y : list->position().x; };
        const float start = along();
        frames(1);
        EXPECT_FLOAT_EQ(along() - start, c.first);
        EXPECT_EQ(list->springState, c.spring);
        frames(1);
        EXPECT_FLOAT_EQ(along() - start, c.first + c.second);
    }
}

TEST_F(SlidingLayerTest, SpringStopsWhenExactlyHalfAUnitShort) {
    SlidingLayer* list = build(SlideDirection::Vertical, {300, 1000});
    // A quarter of this gap would be 0.125, but a gap of half a unit ends the spring, so the list
    // may rest that far from its place.
    list->setPosition(100, 100.5f);
    frames(1);
    EXPECT_EQ(list->position(), Vec2(100, 100.5f));
    EXPECT_EQ(list->springState, 0);
    EXPECT_EQ(list->slideVelocity, 0);
}

TEST_F(SlidingLayerTest, CancelledTouchEndsTheDragAndTheListSpringsBack) {
    SlidingLayer* list = build(SlideDirection::Vertical, {300, 1000});
    list->setPosition(100, 100);  // at its low rest
    touch(TouchPhase::Began, 1, {200, 300});
    touch(TouchPhase::Moved, 1, {200, 350});
    EXPECT_FLOAT_EQ(list->position().y, 150);
    touch(TouchPhase::Cancelled, 1, {200, 350});
    EXPECT_FALSE(list->dragging);
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 1);
    // The frame of the cancel already springs by a quarter of 50, and the speed of the drag adds
    // nothing.
    EXPECT_FLOAT_EQ(list->position().y, 150 - 12.5f);
    wait(2.0);
    EXPECT_NEAR(list->position().y, 100, 0.5);
}

TEST_F(SlidingLayerTest, RowsStackDownwardsAndATallRowGrowsTheListAndLiftsTheEarlierOnes) {
    SlidingLayer* list = build(SlideDirection::Vertical, {300, 100}, {0, 0, 300, 400});  // pads 10 and 12
    // Another child with a row's tag must not be taken for a row.
    eng::Node* decoration = row(50, 500);
    // The last argument is the tag, 0, the same as the first row will get. The position check at
    // the end shows that this node was not lifted with the rows.
    list->addChild(decoration, 0, 0);

    eng::Node* first = row(100, 50);
    list->addChildWithSize(first, {100, 50}, Alignment::Centre);
    EXPECT_EQ(first->position(), Vec2(150, 65));  // 100 - 10 - 25
    EXPECT_EQ(first->tag(), 0);
    EXPECT_EQ(list->contentSize().height, 100);

    eng::Node* second = row(100, 80);
    list->addChildWithSize(second, {100, 80}, Alignment::Centre);
    // Needs 80 + 20 + 50 = 150: the list grows by 50 and the first row goes up by as much.
    EXPECT_EQ(list->contentSize(), (eng::Size{300, 150}));
    EXPECT_EQ(first->position(), Vec2(150, 115));
    // Its top is at 50 + 40 = 90, where the first row ends at 115 - 25: the rows touch, and the
    // pad of 10 above them is used once.
    EXPECT_EQ(second->position(), Vec2(150, 50));  // 150 - 10 - 40 - 50
    EXPECT_EQ(second->tag(), 1);
    EXPECT_EQ(list->rowCount, 2);
    EXPECT_EQ(list->position(), Vec2(0, 250));  // hangs from the window's top again
    EXPECT_EQ(decoration->position(), Vec2(0, 0));
}

TEST_F(SlidingLayerTest, AlignmentPlacesTheRowAcrossTheList) {
    struct Case {
        int alignment;
        Vec2 anchor;
        float x;
    };
    // Alignment 1 puts the row's left edge at the pad, 12, and 2 its right edge at 300 - 12 = 288.
    // The y is 65 in each case, so for 3 and 4 the anchor alone moves the row, half its height
    // down or up.
    const std::vector<Case> cases = {
        {0, {0.5f, 0.5f}, 150}, {1, {0, 0.5f}, 12}, {2, {1, 0.5f}, 288}, {3, {0.5f, 1}, 150}, {4, {0.5f, 0}, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        SlidingLayer* list = build(SlideDirection::Vertical, {300, 100}, {0, 0, 300, 400});
        eng::Node* r = row(100, 50);
        list->addChildWithSize(r, {100, 50}, static_cast<Alignment>(c.alignment));
        EXPECT_EQ(r->anchorPoint(), c.anchor);
        EXPECT_EQ(r->position(), Vec2(c.x, 65));
    }
    SlidingLayer* list = build(SlideDirection::Vertical, {300, 100}, {0, 0, 300, 400});
    eng::Node* r = row(100, 50);
    r->setAnchorPoint({0.2f, 0.7f});
    r->setPosition(7, 8);
    // An unknown alignment leaves anchor and position as the caller set them, but the node still
    // counts as a row.
    list->addChildWithSize(r, {100, 50}, static_cast<Alignment>(9));
    EXPECT_EQ(r->anchorPoint(), Vec2(0.2f, 0.7f));
    EXPECT_EQ(r->position(), Vec2(7, 8));
    EXPECT_EQ(list->rowCount, 1);
}

TEST_F(SlidingLayerTest, RoundSnapsSpeedsUnderATenthAndEndsTheSpring) {
    SlidingLayer* list = build(SlideDirection::Vertical, {300, 1000});
    struct Case {
        float in, out;
        bool springEnds;
    };
    // The limit itself passes: 0.1 comes back unchanged and the spring goes on. A speed of 0 does
    // not end the spring either, although 0.05, cut to 0, does.
    for (const Case c : {Case{0.05f, 0, true}, Case{-0.05f, 0, true}, Case{0.1f, 0.1f, false},
                         Case{-0.1f, -0.1f, false}, Case{0, 0, false}, Case{3, 3, false}}) {
        SCOPED_TRACE(c.in);
        list->springState = -1;
        EXPECT_EQ(list->round(c.in), c.out);
        EXPECT_EQ(list->springState, c.springEnds ? 0 : -1);
    }
}

}  // namespace
}  // namespace lumesca::testing
