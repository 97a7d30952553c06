// The short pulse of a pressed front-screen button: 0.1 s up to `peak` times DesignScale,
// then 0.1 s back to DesignScale. It runs beside any idle pulse the button already has; the
// node's action list owns it.
#pragma once

namespace eng {
class Action;
class Node;
}  // namespace eng

namespace lumesca {

// Runs the pulse on `button` and returns it. `peak` is 1.1 for most buttons, 1.05 for the
// level choice's two large ones; the product is taken in double precision.
eng::Action* PressPulse(eng::Node* button, double peak = 1.1);

}  // namespace lumesca
