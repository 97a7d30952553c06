/*
 * Builds the description of a scene change and holds a reference to the incoming scene for its own
 * lifetime. A negative duration becomes 0, which the director ends at its next step that runs.
 */
#include "director/Transition.hpp"

#include "base/Make.hpp"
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
    return make<Transition>(TransitionKind::Fade, duration, scene, color);
}

Transition* Transition::crossFade(float duration, Scene* scene) {
    // The colour is only a filler: drawing reads it for fades alone.
    return make<Transition>(TransitionKind::CrossFade, duration, scene, colors::black);
}

}  // namespace eng
