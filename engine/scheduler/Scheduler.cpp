#include "scheduler/Scheduler.hpp"

#include <algorithm>

#include "base/Time.hpp"

namespace eng {
Scheduler& Scheduler::instance() {
    // Never destroyed, like every engine singleton (see base/Ref.hpp).
    static Scheduler& scheduler = *new Scheduler();
    return scheduler;
}

void Scheduler::schedule(Node* target, Node::Selector sel, float intervalOrDelay, bool once) {
    for (Timer& t : m_timers)
        if (t.target == target && t.sel == sel) {
            t.interval = intervalOrDelay;
            t.once = once;
            return;
        }
    m_timers.push_back({target, sel, intervalOrDelay, 0, once});
}

void Scheduler::unschedule(const Node* target, Node::Selector sel) {
    for (Timer& t : m_timers)
        if (t.target == target && t.sel == sel) t.target = nullptr;
    if (!m_stepping) compact();
}

void Scheduler::unscheduleAll(const Node* target) {
    for (Timer& t : m_timers)
        if (t.target == target) t.target = nullptr;
    if (!m_stepping) compact();
}

bool Scheduler::isScheduled(const Node* target, Node::Selector sel) const {
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const Timer& t) { return t.target == target && t.sel == sel; });
}

void Scheduler::fire(Timer& t, float dt) {
    Node* target = t.target;
    const Node::Selector sel = t.sel;
    if (t.once) t.target = nullptr;  // a one-shot is gone before its callback runs
    target->retain();
    (target->*sel)(dt);
    target->releaseAtFrameEnd();
}

void Scheduler::step(float dt) {
    m_stepping = true;
    const std::size_t count = m_timers.size();
    for (int pass = 0; pass < 2; ++pass) {
        const bool everyFramePass = pass == 0;
        for (std::size_t i = 0; i < count; ++i) {
            // Index access: callbacks may append timers (which wait for the next step) and
            // move the vector.
            if (!m_timers[i].target || !m_timers[i].target->isRunning()) continue;
            const bool everyFrame = !m_timers[i].once && m_timers[i].interval <= 0;
            if (everyFrame != everyFramePass) continue;
            if (everyFrame) {
                fire(m_timers[i], dt);
                continue;
            }
            m_timers[i].elapsed += dt;
            // A step longer than the interval fires the timer as often as it fell due, so the
            // ticks stay on start + n·interval. Re-read after every call: the callback may have
            // unscheduled or re-timed it, or taken its node out of the scene.
            while (m_timers[i].target && m_timers[i].target->isRunning() &&
                   m_timers[i].elapsed + kTimeSlack >= m_timers[i].interval) {
                if (m_timers[i].once) {
                    fire(m_timers[i], dt);
                    break;
                }
                if (m_timers[i].interval <= 0) break;  // turned into an every-frame callback
                m_timers[i].elapsed -= m_timers[i].interval;
                fire(m_timers[i], dt);
            }
        }
    }
    m_stepping = false;
    compact();
}

void Scheduler::compact() {
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const Timer& t) { return !t.target; }),
                   m_timers.end());
}

void Scheduler::clear() { m_timers.clear(); }

std::size_t Scheduler::size() const {
    return static_cast<std::size_t>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const Timer& t) { return t.target != nullptr; }));
}

}  // namespace eng
