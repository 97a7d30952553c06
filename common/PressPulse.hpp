// The pulses of the front screens' buttons. A press: 0.1 s up to `peak` times DesignScale,
// then 0.1 s back to DesignScale. The idle call: after a rest, two such pulses, for ever.
// A press runs beside any idle call the button already has; the node's action list owns both.
#pragma once

namespace eng {
class Action;
class Node;
}  // namespace eng

namespace lumesca {

// Runs the press pulse on `button` and returns it. `peak` is 1.1 for most buttons, 1.05 for
// the level choice's two large ones; the product is taken in double precision. Other pulses
// (the salon's page buttons) give their own length of each half, in seconds, and the rest
// factor they come back to.
eng::Action* PressPulse(eng::Node* button, double peak = 1.1, float seconds = 0.1f, double rest = 1);
// Runs the idle call on `button` and returns it: `rest` seconds, then two press pulses up to
// `peak`, round and round. `peak` is 1.1 on the title, 1.01 for the level buttons.
eng::Action* IdlePulse(eng::Node* button, float rest, double peak = 1.1);

}  // namespace lumesca
