// JumpTo and JumpBy: move a node along a straight line while it hops `jumps` times. Within each
// hop, at fraction f of it, the height above the line is 4·height·f·(1-f): zero where a hop
// starts and ends, `height` halfway. Both capture the position when they start; the last step
// writes exactly the end point.
#pragma once

#include "action/TimedAction.hpp"
#include "base/Math.hpp"

namespace eng {

class JumpTo : public TimedAction {
    friend class Making;

public:
    // duration in seconds, >= 0; height in design units (negative hops downwards); jumps >= 1.
    static JumpTo* create(float duration, Vec2 to, float height, int jumps);

    void start(Node* target) override;
    void update(float t) override;

protected:
    JumpTo(float duration, Vec2 to, float height, int jumps);
    Vec2 m_from;
    Vec2 m_to;
    float m_height;
    int m_jumps;
};

class JumpBy final : public JumpTo {
    friend class Making;

public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);

    void start(Node* target) override;

private:
    JumpBy(float duration, Vec2 delta, float height, int jumps) : JumpTo(duration, {}, height, jumps), m_delta(delta) {}
    Vec2 m_delta;
};

}  // namespace eng
