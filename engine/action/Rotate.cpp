#include "action/Rotate.hpp"

#include "scene/Node.hpp"

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* a = new RotateTo(duration, degrees);
    a->autorelease();
    return a;
}

void RotateTo::start(Node* target) {
    TimedAction::start(target);
    m_from = target->rotation();
}

void RotateTo::update(float t) { target()->setRotation(lerpTo(m_from, m_to, t)); }

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* a = new RotateBy(duration, degrees);
    a->autorelease();
    return a;
}

void RotateBy::start(Node* target) {
    RotateTo::start(target);
    m_to = m_from + m_delta;
}

}  // namespace eng
