// The stored touch point of the front screens, the settings drawer and the makeup scenes:
// on touch began, moved and ended a layer refreshes its `touchPoint` member from the first
// touch of the set (the first the host listed): its place in design units (origin bottom
// left), as the director handed it down, taken into the layer's own node space. Hit
// tests compare it with sprites' bounding boxes.
#pragma once

#include "base/Math.hpp"
#include "input/Touch.hpp"

namespace eng {
class Node;
}

namespace lumesca {

// Where `touch` is in `layer`'s node space.
eng::Vec2 TouchPointIn(const eng::Node& layer, const eng::Touch& touch);
// Refreshes `touchPoint` from the first touch of the set; an empty set leaves it as it was.
void RefreshTouchPoint(eng::Vec2& touchPoint, const eng::Node& layer, const eng::TouchSet& touches);

}  // namespace lumesca
