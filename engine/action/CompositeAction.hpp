// CompositeAction: the base of the actions that drive other actions (Sequence, Spawn, Repeat).
// A composite's progress is a time it moves its parts on to: a step adds dt to it, update(t)
// moves to t·duration but never backwards, and the subclass's advanceTo() steps the parts up
// to that time. Ownership: nothing here; each composite retains its own parts.
#pragma once

#include "action/TimedAction.hpp"

namespace eng {

class CompositeAction : public TimedAction {
public:
    void step(float dt) final {
        markStepped();
        advanceTo(elapsed() + dt);
    }
    // Moves on to time t·duration (never backwards).
    void update(float t) final {
        markStepped();
        const double time = static_cast<double>(t) * duration();
        advanceTo(time > elapsed() ? time : elapsed());
    }

protected:
    using TimedAction::TimedAction;

    // Sets the elapsed time to `time` seconds and steps the parts up to it.
    virtual void advanceTo(double time) = 0;

    // Steps `part` on to `partTime` seconds after its own start (never backwards).
    static void stepPartTo(TimedAction& part, double partTime) {
        const double ahead = partTime - part.elapsed();
        part.step(static_cast<float>(ahead > 0 ? ahead : 0));
    }
};

}  // namespace eng
