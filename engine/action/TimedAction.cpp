/*
 * Keeps the clock, the stepped flag and the run number of an action, and turns elapsed time into
 * progress for update().
 */
#include "action/TimedAction.hpp"

#include <cassert>

namespace eng {

TimedAction::TimedAction(float duration) : m_duration(duration) {
    assert(duration >= 0 && "action: a duration is never negative");
}

void TimedAction::start(Node* target) {
    assert(target && "action: start needs a target");
    assert(!this->target() && "action: this instance is already running (an action runs on one node at a time)");
    Action::start(target);
    m_elapsed = 0;
    m_stepped = false;
    ++m_run;
}

void TimedAction::stop() {
    Action::stop();
    // Changes here as well as in start(), so a composite comparing run numbers notices either.
    ++m_run;
}

void TimedAction::step(float dt) {
    m_stepped = true;
    m_elapsed += dt;
    update(progress());
}

// Requiring a step lets a zero-length action take effect before it counts as done.
bool TimedAction::isDone() const { return m_stepped && m_elapsed + kTimeSlack >= m_duration; }

float TimedAction::progress() const {
    // Also catches a zero duration before the division below.
    if (m_elapsed + kTimeSlack >= m_duration) return 1.0f;
    return static_cast<float>(m_elapsed / m_duration);
}

}  // namespace eng
