// Layer: a window-sized node that can take touches and the back key. Screens, menus, scroll
// views and the game's widgets are layers. Content size is the window size (WindowSize.hpp)
// when the layer is made, anchor (0.5, 0.5), and the position names the unscaled lower-left
// corner; scale and rotation pivot about the anchor.
//
// Touch handling: while touches are on and the layer runs, it is registered with the
// TouchDispatcher. The default registration is multi-touch at priority 0 (the touchesXxx
// callbacks); a subclass overrides `registerTouchHandler` to register single-touch instead
// (the touchXxx callbacks). Back-key handling works the same way with BackKeyDispatcher.
// A layer owns nothing beyond what a node owns.
#pragma once

#include "input/BackKeyHandler.hpp"
#include "input/TouchHandler.hpp"
#include "scene/Node.hpp"

namespace eng {

// Touch callbacks (TouchHandler.hpp): the single-touch ones only for layers that register
// single-touch. The back key (BackKeyHandler.hpp): the base does nothing.
class Layer : public Node, public TouchHandler, public BackKeyHandler {
    friend class Making;

public:
    static Layer* create();
    const char* kind() const override { return "Layer"; }

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setBackKeyEnabled(bool on);
    bool isBackKeyEnabled() const { return m_backKeyEnabled; }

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
