// MoveTo and MoveBy: move a node's position in a straight line. Both capture the position
// when they start and write absolute positions computed from it (so a later-started action on
// the same node wins the position in a frame); the last step writes exactly the end point.
#pragma once

#include "action/TimedAction.hpp"
#include "base/Math.hpp"

namespace eng {

class MoveTo : public TimedAction {
    friend class Making;

public:
    // duration in seconds, >= 0; `to` in the parent's space.
    static MoveTo* create(float duration, Vec2 to);

    void start(Node* target) override;
    void update(float t) override;

protected:
    MoveTo(float duration, Vec2 to) : TimedAction(duration), m_to(to) {}
    Vec2 m_from;
    Vec2 m_to;
};

class MoveBy final : public MoveTo {
    friend class Making;

public:
    static MoveBy* create(float duration, Vec2 delta);

    void start(Node* target) override;

private:
    MoveBy(float duration, Vec2 delta) : MoveTo(duration, {}), m_delta(delta) {}
    Vec2 m_delta;
};

}  // namespace eng
