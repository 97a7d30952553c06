/*
 * Interpolates the two scale axes independently, each from its value at start; the single-number
 * create overloads use that number for both.
 */
#include "action/Scale.hpp"

#include "base/Make.hpp"
#include "scene/Node.hpp"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) { return make<ScaleTo>(duration, scaleX, scaleY); }

void ScaleTo::start(Node* target) {
    TimedAction::start(target);
    m_fromX = target->scaleX();
    m_fromY = target->scaleY();
}

void ScaleTo::update(float t) {
    target()->setScaleX(lerpTo(m_fromX, m_toX, t));
    target()->setScaleY(lerpTo(m_fromY, m_toY, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return make<ScaleBy>(duration, factorX, factorY);
}

void ScaleBy::start(Node* target) {
    ScaleTo::start(target);
    // The factors apply to the scale at this start, so repeats compound: from 2, a factor of 1.5
    // ends at 3, then at 4.5.
    m_toX = m_fromX * m_factorX;
    m_toY = m_fromY * m_factorY;
}

}  // namespace eng
