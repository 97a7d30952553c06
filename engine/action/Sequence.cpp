/*
 * Walks a list of actions, with m_current marking the one whose turn it is and m_currentBegin
 * converting sequence time into its local time. Advancing passes over finished actions until one
 * still needs time or the list ends. The index, not the clock, decides when the sequence is done.
 */
#include "action/Sequence.hpp"

#include "base/Make.hpp"

#include <cassert>

namespace eng {
namespace {
float totalDuration(const std::vector<TimedAction*>& actions) {
    float total = 0;
    for (const TimedAction* a : actions) {
        assert(a && "Sequence: null action");
        total += a->duration();
    }
    return total;
}
}  // namespace

Sequence::Sequence(const std::vector<TimedAction*>& actions) : CompositeAction(totalDuration(actions)) {
    m_actions.reserve(actions.size());
    for (TimedAction* a : actions) m_actions.emplace_back(a);
}

Sequence* Sequence::create(const std::vector<TimedAction*>& actions) { return make<Sequence>(actions); }

void Sequence::start(Node* target) {
    CompositeAction::start(target);
    m_current = 0;
    m_currentBegin = 0;
    if (!m_actions.empty()) m_actions.front()->start(target);
}

void Sequence::stop() {
    // Once the list is exhausted, m_current equals the size and nothing is left to stop.
    if (m_current < m_actions.size() && m_actions[m_current]->target()) m_actions[m_current]->stop();
    CompositeAction::stop();
}

bool Sequence::isDone() const { return hasStepped() && m_current >= m_actions.size(); }

void Sequence::advanceTo(double time) {
    setElapsed(time);
    const std::uint32_t run = runNumber();
    while (m_current < m_actions.size()) {
        TimedAction* action = m_actions[m_current].get();
        // With actions of 0.3, 0 and 1 seconds, a first advance to 0.5 hands them 0.5, 0.2 and 0.2
        // seconds.
        stepPartTo(*action, time - m_currentBegin);
        if (!stillRunning(run)) return;
        if (!action->isDone()) return;
        action->stop();
        // Adds the nominal duration, not the time stepped, so the excess goes to the next action.
        m_currentBegin += action->duration();
        if (++m_current < m_actions.size()) m_actions[m_current]->start(target());
    }
}

}  // namespace eng
