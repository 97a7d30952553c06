#include "common/TouchPoint.hpp"

#include "director/Director.hpp"
#include "scene/Node.hpp"

namespace lumesca {

// The last hop uses the layer's own transform, so the same touch gives another point once the
// layer has moved or been scaled.
eng::Vec2 TouchPointIn(const eng::Node& layer, const eng::Touch& touch) {
    const eng::Vec2 drawing = eng::Director::instance().viewToDesign(touch.locationInView());
    return layer.convertToNodeSpace(drawing);
}

void RefreshTouchPoint(eng::Vec2& touchPoint, const eng::Node& layer, const eng::TouchSet& touches) {
    // A null first touch also keeps the old point.
    if (touches.empty() || !touches.front()) return;
    touchPoint = TouchPointIn(layer, *touches.front());
}

}  // namespace lumesca
