/*
 * Adds a parabolic lift to straight-line motion, computing each position afresh from the one read
 * at start so no error builds up between frames.
 */
#include "action/Jump.hpp"

#include <cassert>
#include <cmath>

#include "base/Make.hpp"
#include "scene/Node.hpp"

namespace eng {

JumpTo::JumpTo(float duration, Vec2 to, float height, int jumps)
    : TimedAction(duration), m_to(to), m_height(height), m_jumps(jumps) {
    assert(jumps >= 1 && "jump: at least one hop");
}

JumpTo* JumpTo::create(float duration, Vec2 to, float height, int jumps) {
    return make<JumpTo>(duration, to, height, jumps);
}

void JumpTo::start(Node* target) {
    TimedAction::start(target);
    m_from = target->position();
}

void JumpTo::update(float t) {
    if (t == 1.0f) {
        target()->setPosition(m_to);
        return;
    }
    const float hops = t * static_cast<float>(m_jumps);
    // With 2 jumps, t = 0.25 gives f = 0.5 and the full height; t = 0.5 gives f = 0 and no lift.
    const float f = hops - std::floor(hops);
    const float lift = 4 * m_height * f * (1 - f);
    target()->setPosition(lerpTo(m_from.x, m_to.x, t), lerpTo(m_from.y, m_to.y, t) + lift);
}

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return make<JumpBy>(duration, delta, height, jumps);
}

void JumpBy::start(Node* target) {
    JumpTo::start(target);
    // Needs the m_from just read by the base start, so a repeat jumps on from its last landing.
    m_to = m_from + m_delta;
}

}  // namespace eng
