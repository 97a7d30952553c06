/*
 * Interpolates the angle between the one read at start and an end given outright or found by
 * adding a turn.
 */
#include "action/Rotate.hpp"

#include "base/Make.hpp"
#include "scene/Node.hpp"

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) { return make<RotateTo>(duration, degrees); }

void RotateTo::start(Node* target) {
    TimedAction::start(target);
    m_from = target->rotation();
}

void RotateTo::update(float t) { target()->setRotation(lerpTo(m_from, m_to, t)); }

RotateBy* RotateBy::create(float duration, float degrees) { return make<RotateBy>(duration, degrees); }

void RotateBy::start(Node* target) {
    RotateTo::start(target);
    // From 350 degrees, a turn of 20 ends at 370, not 10.
    m_to = m_from + m_delta;
}

}  // namespace eng
