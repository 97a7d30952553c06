/*
 * Blends opacity from the value read at start to a fixed end; the in and out forms only supply
 * that end.
 */
#include "action/Fade.hpp"

#include "base/Make.hpp"
#include "scene/Node.hpp"

namespace eng {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return make<FadeTo>(duration, opacity); }

void FadeTo::start(Node* target) {
    TimedAction::start(target);
    // Read on each start, so a repeated fade begins at the current opacity.
    m_from = target->opacity();
}

void FadeTo::update(float t) { target()->setOpacity(toChannel(lerpTo(m_from, m_to, t))); }

FadeIn* FadeIn::create(float duration) { return make<FadeIn>(duration); }

FadeOut* FadeOut::create(float duration) { return make<FadeOut>(duration); }

}  // namespace eng
