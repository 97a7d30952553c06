/*
 * Interpolates position between the point read at start and an end that is either given or derived
 * from an offset.
 */
#include "action/Move.hpp"

#include "base/Make.hpp"
#include "scene/Node.hpp"

namespace eng {

MoveTo* MoveTo::create(float duration, Vec2 to) { return make<MoveTo>(duration, to); }

void MoveTo::start(Node* target) {
    TimedAction::start(target);
    m_from = target->position();
}

void MoveTo::update(float t) { target()->setPosition(lerpTo(m_from.x, m_to.x, t), lerpTo(m_from.y, m_to.y, t)); }

MoveBy* MoveBy::create(float duration, Vec2 delta) { return make<MoveBy>(duration, delta); }

void MoveBy::start(Node* target) {
    MoveTo::start(target);
    // Must follow the base start, which sets m_from for this run.
    m_to = m_from + m_delta;
}

}  // namespace eng
