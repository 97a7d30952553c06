#include "director/Transition.hpp"

#include "scene/Scene.hpp"

namespace eng {

Transition::Transition(TransitionKind kind, float duration, Scene* scene, Color3 color)
    : m_kind(kind), m_duration(duration < 0 ? 0 : duration), m_scene(scene), m_color(color) {
    if (m_scene) m_scene->retain();
}

Transition::~Transition() {
    if (m_scene) m_scene->release();
}

Transition* Transition::fade(float duration, Scene* scene, Color3 color) {
    auto* t = new Transition(TransitionKind::Fade, duration, scene, color);
    t->autorelease();
    return t;
}

Transition* Transition::crossFade(float duration, Scene* scene) {
    auto* t = new Transition(TransitionKind::CrossFade, duration, scene, colors::black);
    t->autorelease();
    return t;
}

}  // namespace eng
