/*
 * Loops one action by stopping and restarting it within a single advance until the given time is
 * used up. m_roundBegin turns the repeat's time into the round's own time. The count of finished
 * rounds, not the clock, decides the end.
 */
#include "action/Repeat.hpp"

#include "base/Make.hpp"

#include <cassert>
#include <limits>

namespace eng {
namespace {
float repeatDuration(const TimedAction* action, int times) {
    assert(action && "Repeat: null action");
    if (times < 0) return std::numeric_limits<float>::infinity();
    assert(times >= 1 && "Repeat: at least one round");
    return action->duration() * static_cast<float>(times);
}
}  // namespace

Repeat::Repeat(TimedAction* action, int times)
    : CompositeAction(repeatDuration(action, times)), m_inner(action), m_times(times) {}

Repeat* Repeat::create(TimedAction* action, int times) { return make<Repeat>(action, times); }

RepeatForever* RepeatForever::create(TimedAction* action) { return make<RepeatForever>(action); }

void Repeat::start(Node* target) {
    CompositeAction::start(target);
    m_rounds = 0;
    m_roundBegin = 0;
    m_inner->start(target);
}

void Repeat::stop() {
    // After the last round the inner action is already stopped.
    if (m_inner->target()) m_inner->stop();
    CompositeAction::stop();
}

bool Repeat::isDone() const { return hasStepped() && m_times != kForever && m_rounds >= m_times; }

void Repeat::advanceTo(double time) {
    setElapsed(time);
    const std::uint32_t run = runNumber();
    for (;;) {
        // With 1-second rounds, moving from 0 to 2.5 hands out 2.5, 1.5 and 0.5 seconds, leaving
        // two rounds done.
        stepPartTo(*m_inner, time - m_roundBegin);
        if (!stillRunning(run)) return;
        if (!m_inner->isDone()) return;
        // start() asserts that no target is set, so a round must be stopped before the next
        // begins.
        m_inner->stop();
        ++m_rounds;
        m_roundBegin += m_inner->duration();
        if (m_times != kForever && m_rounds >= m_times) return;
        m_inner->start(target());
        // Zero-length rounds would never let an endless repeat return.
        if (m_times == kForever && m_inner->duration() <= 0) return;
    }
}

}  // namespace eng
