// How the front screens' parts arrive: the back button, the six girls and the two level
// buttons. After a delay (none when it is 0), a move to their place that overshoots a little
// and settles back (EaseBackOut). The node's action list owns the action once it runs.
#pragma once

#include "base/Math.hpp"

namespace eng {
class Action;
class Node;
}  // namespace eng

namespace lumesca {

// Runs the arrival on `node` and returns it: `delay` seconds (>= 0), then `seconds` to `place`,
// in the parent's space.
eng::Action* FlyIn(eng::Node* node, eng::Vec2 place, float seconds, float delay);

}  // namespace lumesca
