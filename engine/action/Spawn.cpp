/*
 * Steps several actions against one shared clock, with a finished flag for each and a count of
 * those flags. Advancing skips finished parts and stops each part as it ends. The count, not the
 * clock, decides when the whole is done.
 */
#include "action/Spawn.hpp"

#include "base/Make.hpp"

#include <algorithm>
#include <cassert>

namespace eng {
namespace {
float longestDuration(const std::vector<TimedAction*>& actions) {
    float longest = 0;
    for (const TimedAction* a : actions) {
        assert(a && "Spawn: null action");
        longest = std::max(longest, a->duration());
    }
    return longest;
}
}  // namespace

Spawn::Spawn(const std::vector<TimedAction*>& actions) : CompositeAction(longestDuration(actions)) {
    m_parts.reserve(actions.size());
    for (TimedAction* a : actions) m_parts.push_back({a, false});
}

Spawn* Spawn::create(const std::vector<TimedAction*>& actions) { return make<Spawn>(actions); }

void Spawn::start(Node* target) {
    CompositeAction::start(target);
    m_finished = 0;
    for (Part& p : m_parts) {
        p.finished = false;
        p.action->start(target);
    }
}

void Spawn::stop() {
    for (Part& p : m_parts)
        if (!p.finished && p.action->target()) p.action->stop();
    CompositeAction::stop();
}

// An empty spawn is done after its first step.
bool Spawn::isDone() const { return hasStepped() && m_finished == m_parts.size(); }

void Spawn::advanceTo(double time) {
    setElapsed(time);
    const std::uint32_t run = runNumber();
    for (Part& p : m_parts) {
        if (p.finished) continue;
        // The parts all began with the spawn, so its time needs no offset.
        stepPartTo(*p.action, time);
        // A restart has cleared the flags and the count, so going on would mark parts of the new
        // run.
        if (!stillRunning(run)) return;
        if (!p.action->isDone()) continue;
        p.finished = true;
        ++m_finished;
        p.action->stop();
    }
}

}  // namespace eng
