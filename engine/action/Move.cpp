#include "action/Move.hpp"

#include "scene/Node.hpp"

namespace eng {

MoveTo* MoveTo::create(float duration, Vec2 to) {
    auto* a = new MoveTo(duration, to);
    a->autorelease();
    return a;
}

void MoveTo::start(Node* target) {
    TimedAction::start(target);
    m_from = target->position();
}

void MoveTo::update(float t) {
    target()->setPosition(lerpTo(m_from.x, m_to.x, t), lerpTo(m_from.y, m_to.y, t));
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    auto* a = new MoveBy(duration, delta);
    a->autorelease();
    return a;
}

void MoveBy::start(Node* target) {
    MoveTo::start(target);
    m_to = m_from + m_delta;
}

}  // namespace eng
