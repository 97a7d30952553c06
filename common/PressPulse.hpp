// The game's scale pulses. Every pulse is two scale steps of the same length, up (or down) to
// a peak and back to a rest, both factors of DesignScale, run once or round and round: the
// front screens' press (0.1 s, 1.1, 1), a makeup thumbnail's tap (0.2 s, its own peak and
// rest), the drawer's endless invitation (0.3 s, 0.8, 1.1). The idle call of the front screens:
// after a rest, two presses, for ever. A pulse runs beside whatever the node already runs;
// the node's action list owns it.
#pragma once

namespace eng {
class Action;
class Node;
}  // namespace eng

namespace lumesca {

struct Pulse {
    float seconds;  // each of the two steps, > 0
    double peak;    // factor of DesignScale reached first
    double rest;    // factor of DesignScale it ends on
    bool forever;   // repeat until stopped, else once
};

// Runs `pulse` on `node` and returns the action.
eng::Action* PressPulse(eng::Node* node, const Pulse& pulse);

// The front screens' press: 0.1 s up to 1.1 times DesignScale and back, once (the level
// choice's two large buttons peak at 1.05). Products are taken in double precision.
inline constexpr Pulse kFrontPress{0.1f, 1.1, 1.0, false};
// An idle call: a rest, then four steps of equal length through `scales` (factors of
// DesignScale), round and round. Each back button has its own scales.
struct IdleCall {
    float rest;        // seconds
    float step;        // seconds, each of the four
    double scales[4];  // times DesignScale, in turn
};

// Runs `call` on `node` and returns the action.
eng::Action* RunIdleCall(eng::Node* node, const IdleCall& call);

// Runs the front screens' idle call on `button` and returns it: `rest` seconds, then two
// press pulses up to `peak`, round and round. `peak` is 1.1 on the title, 1.01 for the level
// buttons.
eng::Action* IdlePulse(eng::Node* button, float rest, double peak = 1.1);

}  // namespace lumesca
