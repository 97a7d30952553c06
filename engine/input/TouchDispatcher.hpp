// TouchDispatcher: hands the host's touch events to the layers that asked for them.
//
// Two kinds of handler. Single-touch handlers (a layer, a priority, swallows or not) claim a
// touch by returning true from `touchBegan`; its moved, ended and cancelled phases then go only
// to its claimers. They are served first, in ascending priority, equal priorities in
// registration order. Multi-touch handlers (the layers' default, priority 0) are served after
// all single-touch handlers, in the same priority order, with the touches of the event that no
// swallowing handler claimed; they are not called when nothing remains. A swallowing claim
// removes the touch from every handler after it; a non-swallowing claim does not.
//
// Registrations and removals asked for while an event is being dispatched take effect after
// that event; a handler that turns itself off still finishes its own work for the current
// touch. The dispatcher holds no reference to the layers: a layer unregisters when it leaves
// the running scene. It owns the Touch objects.
#pragma once

#include <vector>

#include "input/Touch.hpp"

namespace eng {

class Layer;

class TouchDispatcher {
public:
    static TouchDispatcher& instance();

    void addSingleHandler(Layer* layer, int priority, bool swallows);
    void addMultiHandler(Layer* layer, int priority);
    void removeHandler(Layer* layer);
    bool hasHandler(const Layer* layer) const;

    // One host event: a set of touches in one phase, in the host's order.
    void dispatch(TouchPhase phase, const std::vector<TouchPoint>& points);
    // Forgets every handler and touch (tests, engine shutdown).
    void clear();

private:
    struct Handler;
    struct Impl;
    Impl& impl() const;
};

// The back key goes to every layer of the running scene that turned back-key handling on, in
// registration order, whether or not their touches are on. Same deferral rule as touches.
class BackKeyDispatcher {
public:
    static BackKeyDispatcher& instance();

    void addHandler(Layer* layer);
    void removeHandler(Layer* layer);
    bool hasHandler(const Layer* layer) const;
    void dispatch();
    void clear();

private:
    std::vector<Layer*> m_handlers;
    std::vector<std::pair<Layer*, bool>> m_pending;  // (layer, add) asked for during dispatch
    bool m_dispatching = false;
};

}  // namespace eng
