/*
 * Moves a layer of stacked rows along one axis by drag, coasting and edge springs. The touch
 * handlers shift the content at once and raise or drop `dragging`; `update`, scheduled by `init`,
 * then runs each frame and either samples the drag's speed or moves the content itself.
 * `slideVelocity` and `springState` carry the motion from one update to the next. `init` must come
 * before `addChildWithSize`, since the row padding and the window it hangs the list from are set
 * there.
 */
#include "widgets/SlidingLayer.hpp"

#include <cassert>

#include "common/Globals.hpp"
#include "input/TouchDispatcher.hpp"

namespace lumesca {
namespace {

// A spring starts from the edge it moves and the place that edge comes to rest.
struct Spring {
    float edge;
    float target;
};

}  // namespace

SlidingLayer::SlidingLayer() : eng::LayerColor(eng::Color4{}) {}

SlidingLayer* SlidingLayer::create(SlideDirection direction, eng::Size contentSize, eng::Rect window,
                                   eng::Color4 colour) {
    return eng::make<SlidingLayer>(direction, contentSize, window, colour);
}

bool SlidingLayer::init(SlideDirection direction, eng::Size contentSize, eng::Rect window, eng::Color4 colour) {
    setFillColor(colour);
    slideAxis = direction;
    setContentSize(contentSize);
    dragging = false;
    springState = 0;
    lastAxisPos = 0;
    slideVelocity = 0;
    slideWindow = window;
    rowCount = 0;
    m_rows.clear();
    rowPadY = static_cast<float>(0.025 * window.size.height);
    rowPadX = static_cast<float>(0.04 * window.size.width);
    // The position is the content's low end, so a vertical list hangs by subtracting its height: a
    // window from 100 to 500 with content 600 high gives y = -100.
    if (direction == SlideDirection::Vertical)
        setPosition(window.minX(), window.maxY() - contentSize.height);
    else
        setPosition(window.minX(), window.minY());
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void SlidingLayer::registerTouchHandler() { eng::TouchDispatcher::instance().addSingleHandler(this, 0, false); }

// Clearing the spring here lets `update` choose afresh from the geometry. Exactly 0 passes through
// without touching `springState`.
float SlidingLayer::round(float v) {
    if ((v > 0 && v < 0.1f) || (v < 0 && v > -0.1f)) {
        springState = 0;
        return 0;
    }
    return v;
}

// Only the point is noted here. `dragging` waits for the first move, so a finger resting on a
// coasting list doesn't stop it.
bool SlidingLayer::touchBegan(eng::Touch* touch) {
    const eng::Vec2 at = touch->location();
    if (!slideWindow.containsPoint(at)) return false;
    lastTouch = at;
    return true;
}

void SlidingLayer::touchMoved(eng::Touch* touch) {
    dragging = true;
    const eng::Vec2 at = touch->location();
    eng::Vec2 p = position();
    // No limit: the content follows the finger past the edges too, and springs back later.
    if (slideAxis == SlideDirection::Vertical)
        p.y += at.y - lastTouch.y;
    else
        p.x += at.x - lastTouch.x;
    setPosition(p);
    lastTouch = at;
    TAG_IS_TOUCH_ENABLED = 2;
}

void SlidingLayer::touchEnded(eng::Touch* touch) { endDrag(*touch); }

// A cancelled finger is gone as surely as a lifted one: the list must coast or spring back.
void SlidingLayer::touchCancelled(eng::Touch* touch) { endDrag(*touch); }

// Runs for a plain tap too, so the global flag returns to 1 whether or not a move had set it to 2.
void SlidingLayer::endDrag(const eng::Touch& touch) {
    dragging = false;
    TAG_IS_TOUCH_ENABLED = 1;
    const eng::Vec2 at = touch.location();
    SlideposX = at.x;
    SlideposY = at.y;
}

void SlidingLayer::update(float /*dt*/) {
    slideVelocity = round(slideVelocity);

    const bool vertical = slideAxis == SlideDirection::Vertical;
    const eng::Size content = contentSize();
    const float length = vertical ? content.height : content.width;
    const float low = vertical ? slideWindow.minY() : slideWindow.minX();
    const float span = vertical ? slideWindow.size.height : slideWindow.size.width;
    const float high = low + span;
    eng::Vec2 p = position();
    const float start = vertical ? p.y : p.x;  // the content's low end
    const float end = start + length;          // its high end

    if (dragging) {
        const bool inside = start >= low && end <= high;
        if (springState != 0 && inside) return;
        // The finger has already moved the content, so this branch only measures: 20 units since
        // the last update give a speed of 10. A finger held still gives 0, and the list then
        // doesn't coast on release.
        slideVelocity = (start - lastAxisPos) * 0.5f;
        lastAxisPos = start;
        springState = 0;
        return;
    }

    // Where each spring takes the content: the low end to its rest, or the high end to the
    // window's high edge. A short vertical list rests with its top at the window's top; a
    // narrow horizontal one with its left edge on the window's left edge.
    const float lowRest = length >= span || !vertical ? low : high - length;
    const int lowSpring = vertical ? 1 : 2;
    const int highSpring = vertical ? -1 : 3;
    const Spring toLow{start, lowRest};
    const Spring toHigh{end, high};

    int state = 0;
    // Content at least as long as the window may leave a gap at one end but not at both, so the
    // order of these two tests doesn't matter.
    if (length >= span) {
        if (start > lowRest)
            state = lowSpring;
        else if (end < high)
            state = highSpring;
    } else if (vertical) {
        if (end > high)
            state = lowSpring;
        else if (end < high)
            state = highSpring;
    } else if (start != lowRest) {
        state = lowSpring;
    }
    if (state != 0) springState = state;

    if (springState == 0) {
        // The speed shrinks before it is applied, so a release at 10 moves the content 5.6, then
        // about 3.1.
        slideVelocity *= kCoastFactor;
    } else {
        const Spring& s = springState == lowSpring ? toLow : toHigh;
        // A gap of 40 moves the content 10, then 7.5 from the remaining 30, so it slows towards
        // the edge without passing it.
        slideVelocity = kSpringFactor * (s.target - s.edge);
        // The spring's own stop, exactly half a unit short; otherwise `round` ends it.
        if (s.target - s.edge == 0.5f || s.edge - s.target == 0.5f) {
            springState = 0;
            slideVelocity = 0;
        }
    }

    if (vertical)
        p.y += slideVelocity;
    else
        p.x += slideVelocity;
    setPosition(p);
}

// Earlier rows count by their own content size, not by the `size` they were added with. The two
// should agree, or later rows will overlap or leave gaps.
float SlidingLayer::rowsHeight() const {
    float height = 0;
    for (const auto& row : m_rows)
        if (row->parent() == this) height += row->contentSize().height;
    return height;
}

void SlidingLayer::addChildWithSize(eng::Node* child, eng::Size size, Alignment alignment) {
    assert(child && "SlidingLayer::addChildWithSize needs a row");
    // A spring left over from the old extent would pull the list away from the top, where it is
    // about to be hung.
    springState = 0;
    const float earlier = rowsHeight();
    const float needed = size.height + 2 * rowPadY + earlier;
    eng::Size content = contentSize();
    if (content.height < needed) {
        const float growth = needed - content.height;
        content.height = needed;
        setContentSize(content);
        // Child positions are measured from the bottom, so growth at the top must lift the earlier
        // rows. With padding 20, content starting at 0 and two rows of 100, the content grows from
        // 140 to 240, the first row's centre rises from 70 to 170 and the second takes 70.
        for (const auto& row : m_rows)
            if (row->parent() == this) row->setPosition(row->position() + eng::Vec2(0, growth));
    }

    const float centreY = content.height - rowPadY - size.height / 2 - earlier;
    switch (alignment) {
        case Alignment::Centre:
            child->setAnchorPoint({0.5f, 0.5f});
            child->setPosition(content.width / 2, centreY);
            break;
        case Alignment::Left:
            child->setAnchorPoint({0, 0.5f});
            child->setPosition(rowPadX, centreY);
            break;
        case Alignment::Right:
            child->setAnchorPoint({1, 0.5f});
            child->setPosition(content.width - rowPadX, centreY);
            break;
        // The child's top edge goes on the row's centre line, so it hangs below that line;
        // `Bottom` is the reverse.
        case Alignment::Top:
            child->setAnchorPoint({0.5f, 1});
            child->setPosition(content.width / 2, centreY);
            break;
        case Alignment::Bottom:
            child->setAnchorPoint({0.5f, 0});
            child->setPosition(content.width / 2, centreY);
            break;
        default: break;
    }

    addChild(child, 0, rowCount);
    m_rows.emplace_back(child);
    // Never lowered when a row is removed, so tags aren't reused.
    ++rowCount;
    // Growth raises the top edge, so y is set again from the new height; x stays as it was.
    setPosition(position().x, slideWindow.maxY() - content.height);
}

}  // namespace lumesca
