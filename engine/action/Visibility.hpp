// Show, Hide and Blink: change whether a node is visible.
//
// Blink(duration, times) splits the duration into `times` equal slices; in each slice the node
// shows the opposite of the visibility it had at start for the first half and its start
// visibility for the second half, and it ends on its start visibility. Stopping a blink early
// leaves the node as it is at that moment.
#pragma once

#include "action/OneShotAction.hpp"
#include "action/TimedAction.hpp"

namespace eng {

class Show final : public OneShotAction {
    friend class Making;

public:
    static Show* create();

private:
    Show() = default;
    void fire() override;
};

class Hide final : public OneShotAction {
    friend class Making;

public:
    static Hide* create();

private:
    Hide() = default;
    void fire() override;
};

class Blink final : public TimedAction {
    friend class Making;

public:
    // duration in seconds, >= 0; times >= 1.
    static Blink* create(float duration, int times);

    void start(Node* target) override;
    void update(float t) override;

private:
    Blink(float duration, int times);
    int m_times;
    bool m_startVisible = true;
};

}  // namespace eng
