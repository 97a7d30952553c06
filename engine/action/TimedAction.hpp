// TimedAction: the base of every action that runs for a known time: the tweens, the delay,
// the one-shot actions (duration 0) and the composites. It keeps the elapsed time in double
// seconds and decides when the action is over; subclasses say what progress t means.
//
// Timing: a step adds its full dt (the first step too). An action whose elapsed time is within
// kTimeSlack (base/Time.hpp) of its duration counts as finished, so sixty steps of 1/60 s end a 1.0 s action on
// step 60, and its last write is exactly its end value (update(1)). A zero-duration action
// finishes on its first step.
//
// Runs: start() resets everything, so a stopped action may run again. An instance runs on one
// node at a time: starting one that is still bound to a target is an assertion. Composites
// compare run numbers around every child step, because a callback inside may stop them or
// start them afresh; they must then return without touching anything.
//
// Ownership: nothing is owned here; composites retain their parts.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "action/Action.hpp"
#include "base/Time.hpp"

namespace eng {

class TimedAction : public Action {
public:
    // Seconds, >= 0 (infinite for an endless repeat).
    float duration() const { return m_duration; }
    // Seconds stepped since start().
    double elapsed() const { return m_elapsed; }

    void start(Node* target) override;
    void stop() override;
    // Adds dt to the elapsed time and calls update() with the new progress.
    void step(float dt) override;
    bool isDone() const override;

    // Puts the target where the action is at progress t (0 at the start, 1 at the end). Easing
    // may pass values a little outside [0, 1]; property actions extrapolate, composites clamp.
    virtual void update(float t) = 0;

protected:
    explicit TimedAction(float duration);

    // elapsed / duration, exactly 1 once finished; 1 for a zero duration.
    float progress() const;
    bool hasStepped() const { return m_stepped; }
    void markStepped() { m_stepped = true; }
    void setElapsed(double seconds) { m_elapsed = seconds; }

    // A number that changes on every start() and stop(): read it before a child step that may
    // run a callback, then ask `stillRunning(run)` before touching anything afterwards.
    std::uint32_t runNumber() const { return m_run; }
    bool stillRunning(std::uint32_t run) const { return m_run == run && target() != nullptr; }

private:
    float m_duration;
    double m_elapsed = 0;
    bool m_stepped = false;
    std::uint32_t m_run = 0;
};

// Linear interpolation that lands exactly on `to` at t == 1 (easing may pass t outside [0, 1]).
inline float lerpTo(float from, float to, float t) { return t == 1.0f ? to : from + (to - from) * t; }
// Rounds an opacity or colour channel that easing may have pushed past 0..255.
inline std::uint8_t toChannel(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace eng
