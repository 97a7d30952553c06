// RotateTo and RotateBy: turn a node (degrees, positive clockwise). Both capture the rotation
// when they start and write absolute angles from it; the last step writes exactly the end
// angle. RotateTo turns straight from the current angle to the given one, through however many
// degrees lie between (no wrapping to the shorter way round), so it ends on the very value asked.
#pragma once

#include "action/TimedAction.hpp"

namespace eng {

class RotateTo : public TimedAction {
    friend class Making;

public:
    // duration in seconds, >= 0; angle in degrees.
    static RotateTo* create(float duration, float degrees);

    void start(Node* target) override;
    void update(float t) override;

protected:
    RotateTo(float duration, float degrees) : TimedAction(duration), m_to(degrees) {}
    float m_from = 0;
    float m_to;
};

class RotateBy final : public RotateTo {
    friend class Making;

public:
    static RotateBy* create(float duration, float degrees);

    void start(Node* target) override;

private:
    RotateBy(float duration, float degrees) : RotateTo(duration, 0), m_delta(degrees) {}
    float m_delta;
};

}  // namespace eng
