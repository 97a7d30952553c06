/*
 * Fades a node's colour: start() samples the colour to leave from, and update() writes a
 * per-channel blend between it and the requested one.
 */
#include "action/Tint.hpp"

#include "base/Make.hpp"
#include "scene/Node.hpp"

namespace eng {

TintTo* TintTo::create(float duration, Color3 to) { return make<TintTo>(duration, to); }

TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return create(duration, Color3{r, g, b});
}

void TintTo::start(Node* target) {
    TimedAction::start(target);
    // Read at start rather than in create(), so a second run blends from the colour the node has
    // by then.
    m_from = target->color();
}

void TintTo::update(float t) {
    target()->setColor({toChannel(lerpTo(m_from.r, m_to.r, t)), toChannel(lerpTo(m_from.g, m_to.g, t)),
                        toChannel(lerpTo(m_from.b, m_to.b, t))});
}

}  // namespace eng
