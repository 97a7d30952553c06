/*
 * Keeps a window-sized node's touch and back-key registrations in step with two flags and the
 * running state. The setters record the flag and go to the dispatchers only while the node runs;
 * entering and leaving do the rest, so registering and unregistering stay paired.
 */
#include "scene/Layer.hpp"

#include "base/Make.hpp"
#include "input/BackKeyDispatcher.hpp"
#include "input/TouchDispatcher.hpp"
#include "scene/WindowSize.hpp"

namespace eng {

Layer::Layer() {
    setCornerPlaced(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(windowSize());
}

Layer* Layer::create() { return make<Layer>(); }

void Layer::registerTouchHandler() { TouchDispatcher::instance().addMultiHandler(this, 0); }

void Layer::unregisterTouchHandler() { TouchDispatcher::instance().removeHandler(this); }

void Layer::setTouchEnabled(bool on) {
    if (m_touchEnabled == on) return;
    m_touchEnabled = on;
    // A layer that is not running only records the wish; onEnter registers it later.
    if (!isRunning()) return;
    if (on)
        registerTouchHandler();
    else
        unregisterTouchHandler();
}

void Layer::setBackKeyEnabled(bool on) {
    if (m_backKeyEnabled == on) return;
    m_backKeyEnabled = on;
    if (!isRunning()) return;
    if (on)
        BackKeyDispatcher::instance().addHandler(this);
    else
        BackKeyDispatcher::instance().removeHandler(this);
}

void Layer::onEnter() {
    // Registered before the children enter: a parent is served before its children.
    if (m_touchEnabled) registerTouchHandler();
    if (m_backKeyEnabled) BackKeyDispatcher::instance().addHandler(this);
    Node::onEnter();
}

void Layer::onExit() {
    // Leaves the dispatchers first, before Node::onExit takes the children out and clears the
    // running flag.
    if (m_touchEnabled) unregisterTouchHandler();
    if (m_backKeyEnabled) BackKeyDispatcher::instance().removeHandler(this);
    Node::onExit();
}

}  // namespace eng
