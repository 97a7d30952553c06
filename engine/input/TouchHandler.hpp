// TouchHandler: what the touch dispatcher serves. A single-touch handler claims a finger by
// returning true from `touchBegan` and then hears its other phases; a multi-touch handler
// hears the touches of each event that no swallowing handler claimed. Which kind a handler is
// depends on how it registered (TouchDispatcher.hpp). Every callback does nothing by default.
//
// A handler is reference counted like any Ref: the dispatcher holds no reference between
// events, and keeps each handler of an event alive until that event is over. Scene layers
// are touch handlers.
#pragma once

#include "base/Ref.hpp"
#include "input/Touch.hpp"

namespace eng {

class TouchHandler : public virtual Ref {
public:
    // Single-touch callbacks.
    virtual bool touchBegan(Touch* /*touch*/) { return false; }
    virtual void touchMoved(Touch* /*touch*/) {}
    virtual void touchEnded(Touch* /*touch*/) {}
    virtual void touchCancelled(Touch* /*touch*/) {}
    // Multi-touch callbacks: the event's touches that no swallowing handler claimed.
    virtual void touchesBegan(const TouchSet& /*touches*/) {}
    virtual void touchesMoved(const TouchSet& /*touches*/) {}
    virtual void touchesEnded(const TouchSet& /*touches*/) {}
    virtual void touchesCancelled(const TouchSet& /*touches*/) {}

protected:
    TouchHandler() = default;
    ~TouchHandler() override = default;
};

}  // namespace eng
