// Scheduler: per-node timers, stepped by the director after the actions.
//
// Kinds: every frame (interval 0: called each step with that step's dt); repeating at an
// interval (first call one interval after scheduling, then at start + n·interval with no
// drift: the overshoot is carried, and a step longer than the interval calls it as many
// times as it fell due, each with the step's dt); once after a delay (fires on the first
// step whose time accumulated while the node ran reaches the delay; delay 0 fires on the
// first step after the node runs). Time only accumulates while the node runs. A time within a microsecond of
// its mark counts as reached, so sixty steps of 1/60 s make one second.
//
// Order: all every-frame callbacks first, then the other timers, each group in the order it
// was scheduled. Scheduling a callback that is already scheduled on that node keeps the one
// timer and its phase and only updates its interval (or delay).
//
// Changes during a step: a timer scheduled during the step first counts on the next step; one
// unscheduled during the step never fires again. The node whose callback is running is kept
// alive until the end of the frame, so a callback may remove its own node or replace the
// scene. The scheduler owns its timer records and holds no reference to the nodes.
#pragma once

#include <cstddef>
#include <vector>

#include "scene/Node.hpp"

namespace eng {

class Scheduler {
public:
    static Scheduler& instance();

    void schedule(Node* target, Node::Selector sel, float intervalOrDelay, bool once);
    // A no-op when not scheduled.
    void unschedule(const Node* target, Node::Selector sel);
    void unscheduleAll(const Node* target);
    bool isScheduled(const Node* target, Node::Selector sel) const;
    void step(float dt);
    void clear();
    std::size_t size() const;

private:
    struct Timer {
        Node* target = nullptr;  // null once unscheduled
        Node::Selector sel = nullptr;
        double interval = 0;  // seconds; the delay for a one-shot
        double elapsed = 0;
        bool once = false;
    };
    void fire(Timer& t, float dt);
    void compact();

    std::vector<Timer> m_timers;
    bool m_stepping = false;
};

}  // namespace eng
