#include "common/TouchPoint.hpp"

#include "scene/Node.hpp"

namespace lumesca {

eng::Vec2 TouchPointIn(const eng::Node& layer, const eng::Touch& touch) {
    // The director put the touch in design units as it delivered it.
    return layer.convertToNodeSpace(touch.location());
}

void RefreshTouchPoint(eng::Vec2& touchPoint, const eng::Node& layer, const eng::TouchSet& touches) {
    // A null first touch also keeps the old point.
    if (touches.empty() || !touches.front()) return;
    touchPoint = TouchPointIn(layer, *touches.front());
}

}  // namespace lumesca
