// Layer: a window-sized node that can take touches and the back key. Screens, menus, scroll
// views and the game's widgets are layers. Content size is the window size when the layer is
// made, anchor (0.5, 0.5), and the position names the unscaled lower-left corner; scale and
// rotation pivot about the anchor.
//
// Touch handling: while touches are on and the layer runs, it is registered with the
// TouchDispatcher. The default registration is multi-touch at priority 0 (the touchesXxx
// callbacks); a subclass overrides `registerTouchHandler` to register single-touch instead
// (the touchXxx callbacks). Back-key handling works the same way with BackKeyDispatcher.
// A layer owns nothing beyond what a node owns.
#pragma once

#include "input/Touch.hpp"
#include "scene/Node.hpp"

namespace eng {

class Layer : public Node {
public:
    static Layer* create();
    const char* kind() const override { return "Layer"; }

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setBackKeyEnabled(bool on);
    bool isBackKeyEnabled() const { return m_backKeyEnabled; }

    // Single-touch callbacks (only for layers that register single-touch).
    virtual bool touchBegan(Touch* /*touch*/) { return false; }
    virtual void touchMoved(Touch* /*touch*/) {}
    virtual void touchEnded(Touch* /*touch*/) {}
    virtual void touchCancelled(Touch* /*touch*/) {}
    // Multi-touch callbacks: the event's touches that no swallowing handler claimed.
    virtual void touchesBegan(const TouchSet& /*touches*/) {}
    virtual void touchesMoved(const TouchSet& /*touches*/) {}
    virtual void touchesEnded(const TouchSet& /*touches*/) {}
    virtual void touchesCancelled(const TouchSet& /*touches*/) {}
    // The back key; the base does nothing.
    virtual void backKeyPressed() {}

    void onEnter() override;
    void onExit() override;

protected:
    Layer();
    // Registers with the dispatcher; the default is multi-touch at priority 0.
    virtual void registerTouchHandler();

private:
    void unregisterTouchHandler();

    bool m_touchEnabled = false;
    bool m_backKeyEnabled = false;
};

}  // namespace eng
