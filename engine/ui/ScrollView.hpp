// ScrollView: a window onto a larger content node that the finger drags along one axis.
//
// Geometry: the view is the rectangle (0,0)-(viewSize) of the scroll view's own space; the
// scroll view's content size is its view size and its position names the view's lower-left
// corner (anchor (0, 0), so scale pivots there too). The content node ("container", anchor
// (0, 0)) is the scroll view's child; its own content size is the scrollable size, and the
// content offset is its position: (0, 0) puts the content's lower-left corner on the view's
// lower-left corner, which is where a new scroll view starts.
//
// Scrolling: only along the direction's axis; the other coordinate of the offset is left
// alone. On that axis the offset rests in [view - content, 0]. When the content is smaller
// than the view it rests at the start of the content: top-aligned (view - content) for a
// vertical view, left-aligned (0) for a horizontal one. A drag follows the finger (at half
// speed beyond the ends); after release the content coasts, slowing down, and stops at an end;
// a release beyond an end glides back inside. All of it is stepped by update(dt), and the
// coast and the glide cover the same way in the same time at any frame rate.
// An offset set by the caller is taken as given (not clamped); the next release settles it.
// The offset survives hiding and showing.
//
// Touches: single-touch at priority 0, never swallowing, so what lies in the content (a menu
// that does not swallow, or a later handler) still sees the finger. A began is claimed when it
// lies inside the view rectangle while the scroll view and its ancestors are visible; one
// finger drags at a time. Turning touches off ends a drag in progress at the next step.
//
// Drawing: the subtree is clipped to the view rectangle; touches are not (an item outside the
// view can still be hit). Ownership: the scroll view owns its container through the tree.
#pragma once

#include "base/Time.hpp"
#include "scene/Layer.hpp"

namespace eng {

enum class ScrollDirection { Vertical, Horizontal };

class ScrollView : public Layer {
    friend class Making;

public:
    // A scroll view of `viewSize`; a fresh empty container when `container` is null.
    static ScrollView* create(Size viewSize, Node* container = nullptr);

    const char* kind() const override { return "ScrollView"; }

    ScrollDirection direction() const { return m_direction; }
    void setDirection(ScrollDirection d) { m_direction = d; }

    Size viewSize() const { return contentSize(); }
    void setViewSize(Size s) { setContentSize(s); }

    Node* container() const { return m_container; }
    // Replaces the content node (the old one is removed); its anchor becomes (0, 0) and it
    // keeps its position as the offset.
    void setContainer(Node* container);
    // The scrollable size: the container's content size.
    Size containerSize() const { return m_container->contentSize(); }
    void setContainerSize(Size s) { m_container->setContentSize(s); }

    Vec2 contentOffset() const { return m_container->position(); }
    // Moves the content; `animated` glides there over a few frames instead of jumping.
    void setContentOffset(Vec2 offset, bool animated = false);
    // The resting range on the scroll axis (the other coordinate is 0).
    Vec2 minContentOffset() const;
    Vec2 maxContentOffset() const;

    bool isDragging() const { return static_cast<bool>(m_dragTouch); }
    // Coasting or gliding after a release or an animated offset.
    bool isMoving() const { return m_motion != Motion::None; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void update(float dt) override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentToWorld, float alpha) const override;

protected:
    ScrollView(Size viewSize, Node* container);
    void registerTouchHandler() override;

private:
    enum class Motion { None, Coast, Glide };

    // The scroll axis coordinate of a vector, and the vector with only that coordinate changed.
    float along(Vec2 v) const { return m_direction == ScrollDirection::Vertical ? v.y : v.x; }
    Vec2 withAlong(Vec2 v, float a) const {
        return m_direction == ScrollDirection::Vertical ? Vec2{v.x, a} : Vec2{a, v.y};
    }
    // The scroll-axis limits; lo <= hi always (equal when the content is smaller than the view).
    void axisRange(float& lo, float& hi) const;
    float clampAlong(float a) const;
    void releaseDrag();
    void glideTo(Vec2 target);
    void stopMotion();
    void startUpdates();

    Node* m_container = nullptr;  // child, owned through the tree
    ScrollDirection m_direction = ScrollDirection::Vertical;
    RefPtr<Touch> m_dragTouch;
    float m_dragRaw = 0;    // the finger's offset along the axis, before resistance
    float m_dragMoved = 0;  // units moved along the axis since the last update
    float m_velocity = 0;   // units per second along the axis
    float m_lastDt = static_cast<float>(kFrameSeconds);
    Motion m_motion = Motion::None;
    Vec2 m_target;  // where a glide ends
    bool m_updating = false;
};

}  // namespace eng
