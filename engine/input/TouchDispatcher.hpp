// TouchDispatcher: hands the host's touch events to the handlers (the scene's layers) that
// asked for them.
//
// Two kinds of handler. Single-touch handlers (a handler, a priority, swallows or not) claim a
// touch by returning true from `touchBegan`; its moved, ended and cancelled phases then go only
// to its claimers. They are served first, in ascending priority, equal priorities in
// registration order. Multi-touch handlers (the layers' default, priority 0) are served after
// all single-touch handlers, in the same priority order, with the touches of the event that no
// swallowing handler claimed; they are not called when nothing remains. A swallowing claim
// removes the touch from every handler after it; a non-swallowing claim does not.
//
// Each single-touch handler in turn sees all of the event's touches (in host order) before
// the next handler is asked.
//
// Registrations and removals asked for while an event is being dispatched take effect after
// that event: every handler registered when the event started hears the rest of it, even one
// that turned itself off or whose layer was removed meanwhile, and one registered during the
// event hears it from the next event on. While an event is dispatched every handler of it is
// retained (the last reference goes to the autorelease pool), so a callback may remove its own
// layer or replace the scene. Between events the dispatcher holds no reference to the layers:
// a layer unregisters when it leaves the running scene. It owns the Touch objects. A touch
// callback must not dispatch another event; `clear()` from a callback stops the event.
//
// The host's quirks: within one event the touches keep the host's order (the first of a set
// is the first the host listed) and an id listed twice counts once. A moved, ended or
// cancelled phase for an id that never began is ignored. A began for an id that is still down
// first cancels the old touch (to its claimers and the multi-touch handlers, as a cancelled
// event would) and then starts a fresh one.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "input/Touch.hpp"
#include "input/TouchHandler.hpp"

namespace eng {

class TouchDispatcher {
public:
    static TouchDispatcher& instance();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addSingleHandler(TouchHandler* handler, int priority, bool swallows);
    void addMultiHandler(TouchHandler* handler, int priority);
    void removeHandler(TouchHandler* handler);
    // Whether the handler is registered, counting changes asked for during the current event
    // (they take effect once it has been dispatched).
    bool hasHandler(const TouchHandler* handler) const;
    // Fingers between began and ended or cancelled.
    std::size_t activeTouchCount() const;
    // Whether this touch object is still between its began and its ended or cancelled phase
    // (a handler that held a touch while its touches were turned off asks this).
    bool isTouchActive(const Touch* touch) const;

    // One host event: a set of touches in one phase, in the host's order, each with its
    // place in view pixels and in design units.
    void dispatch(TouchPhase phase, const std::vector<TouchPoint>& points);
    // Lets go of every finger that is down without calling anyone; later phases of those ids
    // are ignored like those of a finger that never began. The director does this when a
    // transition starts: the host's events are dropped while it runs, so a finger lifted then
    // would otherwise stay down for good, and the incoming scene would hear it cancelled the
    // next time the host reuses the id.
    void forgetTouches();
    // Forgets every handler and touch (tests, engine shutdown).
    void clear();

private:
    TouchDispatcher();
    ~TouchDispatcher();

    struct Handler;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace eng
