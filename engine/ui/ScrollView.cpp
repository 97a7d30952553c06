#include "ui/ScrollView.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "base/Make.hpp"
#include "input/TouchDispatcher.hpp"
#include "render/Renderer.hpp"

namespace eng {
namespace {
// Both motions are tuned per nominal frame and stepped as the curves those frames sample, so
// they cover the same way in the same time at any frame rate.
constexpr float kCoastDecayPerFrame = 0.9f;  // velocity kept per 1/60 s while coasting
constexpr float kCoastStopSpeed = 5.0f;      // units per second: slower than this stops
constexpr float kGlideKeptPerFrame = 0.8f;   // of the remaining way, per 1/60 s
constexpr float kGlideSnap = 0.5f;           // units: this close to the target snaps onto it
constexpr float kBeyondEndFactor = 0.5f;     // drag speed beyond an end
constexpr float kNominalFrame = static_cast<float>(kFrameSeconds);
}  // namespace

ScrollView::ScrollView(Size viewSize, Node* container) {
    setAnchorPoint({0, 0});
    setContentSize(viewSize);
    setContainer(container ? container : Node::create());
    setTouchEnabled(true);
}

ScrollView* ScrollView::create(Size viewSize, Node* container) { return make<ScrollView>(viewSize, container); }

void ScrollView::setContainer(Node* container) {
    assert(container && "ScrollView::setContainer: null container");
    if (container == m_container) return;
    stopMotion();
    if (m_container) removeChild(m_container);
    m_container = container;
    m_container->setAnchorPoint({0, 0});
    addChild(m_container);
}

void ScrollView::registerTouchHandler() { TouchDispatcher::instance().addSingleHandler(this, 0, false); }

void ScrollView::axisRange(float& lo, float& hi) const {
    const float view = along({viewSize().width, viewSize().height});
    const float content = along({containerSize().width, containerSize().height});
    lo = view - content;
    hi = 0;
    if (lo > hi) {
        // Smaller than the view: rest at the start of the content (top, or left).
        if (m_direction == ScrollDirection::Vertical)
            hi = lo;
        else
            lo = hi;
    }
}

float ScrollView::clampAlong(float a) const {
    float lo = 0, hi = 0;
    axisRange(lo, hi);
    return std::clamp(a, lo, hi);
}

Vec2 ScrollView::minContentOffset() const {
    float lo = 0, hi = 0;
    axisRange(lo, hi);
    return withAlong({}, lo);
}

Vec2 ScrollView::maxContentOffset() const {
    float lo = 0, hi = 0;
    axisRange(lo, hi);
    return withAlong({}, hi);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        glideTo(offset);
        return;
    }
    stopMotion();
    m_container->setPosition(offset);
}

bool ScrollView::touchBegan(Touch* touch) {
    if (m_dragTouch && !TouchDispatcher::instance().isTouchActive(m_dragTouch.get())) releaseDrag();
    if (m_dragTouch || !isTouchEnabled() || !isVisibleWithAncestors()) return false;
    const Size view = viewSize();
    if (!Rect(0, 0, view.width, view.height).containsPoint(convertToNodeSpace(touch->location()))) return false;
    stopMotion();
    m_dragTouch = touch;
    m_dragMoved = 0;
    {
        const float now = along(contentOffset());
        const float inside = clampAlong(now);
        m_dragRaw = inside + (now - inside) / kBeyondEndFactor;
    }
    m_velocity = 0;
    startUpdates();
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (touch != m_dragTouch.get()) return;
    const float delta = along(convertToNodeSpace(touch->location()) - convertToNodeSpace(touch->previousLocation()));
    // The finger's own offset, unresisted; beyond an end the content follows at a fraction.
    const float before = along(contentOffset());
    m_dragRaw += delta;
    const float inside = clampAlong(m_dragRaw);
    const float shown = inside + (m_dragRaw - inside) * kBeyondEndFactor;
    m_container->setPosition(withAlong(contentOffset(), shown));
    m_dragMoved += shown - before;
}

void ScrollView::touchEnded(Touch* touch) {
    if (touch != m_dragTouch.get()) return;
    touchMoved(touch);  // the release point may differ from the last move
    releaseDrag();
}

void ScrollView::touchCancelled(Touch* touch) {
    if (touch != m_dragTouch.get()) return;
    releaseDrag();
}

void ScrollView::releaseDrag() {
    if (m_dragMoved != 0) {
        // Moves since the last update count as one more frame of the finger's speed.
        m_velocity = 0.5f * m_velocity + 0.5f * m_dragMoved / m_lastDt;
        m_dragMoved = 0;
    }
    m_dragTouch.reset();
    const float now = along(contentOffset());
    const float inside = clampAlong(now);
    if (inside != now) {
        glideTo(withAlong(contentOffset(), inside));
    } else if (std::fabs(m_velocity) >= kCoastStopSpeed) {
        m_motion = Motion::Coast;
        startUpdates();
    } else {
        stopMotion();
    }
}

void ScrollView::glideTo(Vec2 target) {
    m_target = target;
    m_motion = Motion::Glide;
    m_velocity = 0;
    startUpdates();
}

void ScrollView::stopMotion() {
    m_motion = Motion::None;
    m_velocity = 0;
}

void ScrollView::startUpdates() {
    if (m_updating) return;
    m_updating = true;
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    if (dt > 0) m_lastDt = dt;
    if (m_dragTouch) {
        if (!isTouchEnabled()) {
            releaseDrag();  // touches were turned off under the finger
        } else {
            m_velocity = 0.5f * m_velocity + 0.5f * m_dragMoved / m_lastDt;
            m_dragMoved = 0;
            return;
        }
    }
    if (m_motion == Motion::Coast) {
        // Velocity decays by a fixed factor per frame; the way covered in dt is the integral
        // of that decay, which is exactly velocity x dt at one nominal frame.
        const Vec2 offset = contentOffset();
        const float kept = std::pow(kCoastDecayPerFrame, dt / kNominalFrame);
        const float next = along(offset) + m_velocity * kNominalFrame * (1 - kept) / (1 - kCoastDecayPerFrame);
        const float inside = clampAlong(next);
        m_velocity *= kept;
        m_container->setPosition(withAlong(offset, inside));
        if (inside != next || std::fabs(m_velocity) < kCoastStopSpeed) stopMotion();
    } else if (m_motion == Motion::Glide) {
        const Vec2 offset = contentOffset();
        const float k = 1 - std::pow(kGlideKeptPerFrame, dt / kNominalFrame);
        Vec2 next = offset + (m_target - offset) * k;
        if (next.distance(m_target) <= kGlideSnap) {
            next = m_target;
            stopMotion();
        }
        m_container->setPosition(next);
    }
    if (!m_dragTouch && m_motion == Motion::None) {
        m_updating = false;
        unscheduleUpdate();
    }
}

void ScrollView::onExit() {
    // Leaving mid-drag or mid-motion: come to rest where the motion was heading.
    if (m_motion == Motion::Glide)
        m_container->setPosition(m_target);
    else if (m_dragTouch || m_motion == Motion::Coast)
        m_container->setPosition(withAlong(contentOffset(), clampAlong(along(contentOffset()))));
    m_dragTouch.reset();
    m_dragMoved = 0;
    stopMotion();
    if (m_updating) {
        m_updating = false;
        unscheduleUpdate();
    }
    Layer::onExit();
}

void ScrollView::cleanup() {
    Layer::cleanup();
    m_updating = false;  // cleanup dropped our timer
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld, float alpha) const {
    if (!isVisible()) return;
    const Size view = viewSize();
    const Affine world = parentToWorld * nodeToParentTransform();
    renderer.pushClip(world.applyToRect({0, 0, view.width, view.height}));
    Layer::visit(renderer, parentToWorld, alpha);
    renderer.popClip();
}

}  // namespace eng
