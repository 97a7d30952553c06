// SlidingLayer: a coloured layer whose content slides along one axis under the finger,
// coasts on after the release (its speed falling to 56 % every frame) and springs back, a
// quarter of the gap every frame, when it has been pulled past the edges of its window. The
// layer itself is the sliding content: its content size is the whole list's and its
// position moves. Rows are appended below one another with `addChildWithSize`.
//
// It claims touches that begin inside its window at priority 0 without swallowing them. A
// release and a cancelled touch both end the drag. Positions and the window are in window
// coordinates (design units, origin bottom left); the layer is expected to sit in a parent
// placed at the origin. The layer owns its rows through the tree; its list of rows keeps
// them alive beside the tree, so a row taken out by someone else is simply no longer counted.
#pragma once

#include <vector>

#include "base/Make.hpp"
#include "base/Math.hpp"
#include "base/Ref.hpp"
#include "common/LayerCreate.hpp"
#include "render/LayerColor.hpp"

namespace lumesca {

enum class SlideDirection : int { Vertical = 0, Horizontal = 1 };

// How a row is placed across the list: its anchor and its x.
enum class Alignment : int {
    Centre = 0,  // anchor (0.5, 0.5), x at half the content width
    Left = 1,    // anchor (0, 0.5), x at rowPadX
    Right = 2,   // anchor (1, 0.5), x at the content width - rowPadX
    Top = 3,     // anchor (0.5, 1), x at half the content width
    Bottom = 4,  // anchor (0.5, 0), x at half the content width
};

class SlidingLayer : public eng::LayerColor {
    LUMESCA_GAME_CLASS(SlidingLayer)

    // Coasting keeps this share of the speed each frame; a spring closes this share of its gap.
    static constexpr float kCoastFactor = 0.56f;
    static constexpr float kSpringFactor = 0.25f;

    // Autoreleased (eng::make); null when init fails.
    static SlidingLayer* create(SlideDirection direction, eng::Size contentSize, eng::Rect window, eng::Color4 colour);
    // The construction step; a derived list may extend it. The list hangs from the top of its
    // window (vertical) or starts at its left edge (horizontal); updates every frame and takes
    // touches.
    virtual bool init(SlideDirection direction, eng::Size contentSize, eng::Rect window, eng::Color4 colour);

    // Appends `child` as a row below the earlier ones, `size` being the room it takes; grows
    // the content when needed (the earlier rows move up by the growth) and hangs the list
    // from the top of its window again. An alignment outside 0..4 leaves the child's anchor
    // and position as they were.
    void addChildWithSize(eng::Node* child, eng::Size size, Alignment alignment);

    // 0, and no spring, for a speed under 0.1 either way; any other v as it is.
    float round(float v);

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void update(float dt) override;

    // Springs: 1 vertical towards the low rest, -1 vertical towards the window top, 2 towards
    // the left edge, 3 towards the right edge, 0 none.
    SlideDirection slideAxis = SlideDirection::Vertical;
    eng::Rect slideWindow;
    int springState = 0;
    bool dragging = false;
    eng::Vec2 lastTouch;
    float lastAxisPos = 0;    // the axis position at the previous update of a drag
    float slideVelocity = 0;  // units per update along the axis
    int rowCount = 0;         // rows added so far, and the tag of the next one
    float rowPadY = 0;        // 0.025 x the window height
    float rowPadX = 0;        // 0.04 x the window width

protected:
    SlidingLayer();
    template <class T, class... Args>
    friend T* eng::make(Args&&... args);
    void registerTouchHandler() override;

private:
    void endDrag(const eng::Touch& touch);
    // The summed content heights of the rows added that are still in the list.
    float rowsHeight() const;

    std::vector<eng::RefPtr<eng::Node>> m_rows;
};

}  // namespace lumesca
