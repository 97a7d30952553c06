#include "action/Spawn.hpp"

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

Spawn::Spawn(const std::vector<TimedAction*>& actions) : TimedAction(longestDuration(actions)) {
    m_parts.reserve(actions.size());
    for (TimedAction* a : actions) m_parts.push_back({a, false});
}

Spawn* Spawn::create(const std::vector<TimedAction*>& actions) {
    auto* s = new Spawn(actions);
    s->autorelease();
    return s;
}

void Spawn::start(Node* target) {
    TimedAction::start(target);
    m_finished = 0;
    for (Part& p : m_parts) {
        p.finished = false;
        p.action->start(target);
    }
}

void Spawn::stop() {
    for (Part& p : m_parts)
        if (!p.finished && p.action->target()) p.action->stop();
    TimedAction::stop();
}

void Spawn::step(float dt) {
    markStepped();
    advanceTo(elapsed() + dt);
}

bool Spawn::isDone() const { return hasStepped() && m_finished == m_parts.size(); }

void Spawn::update(float t) {
    markStepped();
    const double time = static_cast<double>(t) * duration();
    advanceTo(time > elapsed() ? time : elapsed());
}

void Spawn::advanceTo(double time) {
    setElapsed(time);
    const std::uint32_t run = runNumber();
    for (Part& p : m_parts) {
        if (p.finished) continue;
        const double ahead = time - p.action->elapsed();
        p.action->step(static_cast<float>(ahead > 0 ? ahead : 0));
        if (!stillRunning(run)) return;
        if (!p.action->isDone()) continue;
        p.finished = true;
        ++m_finished;
        p.action->stop();
    }
}

}  // namespace eng
