#include "action/Fade.hpp"

#include "scene/Node.hpp"

namespace eng {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* a = new FadeTo(duration, opacity);
    a->autorelease();
    return a;
}

void FadeTo::start(Node* target) {
    TimedAction::start(target);
    m_from = target->opacity();
}

void FadeTo::update(float t) { target()->setOpacity(toChannel(lerpTo(m_from, m_to, t))); }

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn(duration);
    a->autorelease();
    return a;
}

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut(duration);
    a->autorelease();
    return a;
}

}  // namespace eng
