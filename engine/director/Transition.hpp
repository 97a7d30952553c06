// Transition: a scene change shown over time. It wraps the incoming scene (retained) and
// describes how the change looks; the director drives it: the outgoing scene leaves at once
// and is drawn frozen, the incoming scene enters at once and runs during the transition, and
// no touch or back key is dispatched until it ends.
#pragma once

#include "base/Math.hpp"
#include "base/Ref.hpp"

namespace eng {

class Scene;

enum class TransitionKind { Fade, CrossFade };

class Transition : public Ref {
    friend class Making;

public:
    // Fade: the old scene fades out to `color`, then the new one fades in from it.
    static Transition* fade(float duration, Scene* scene, Color3 color = colors::black);
    // Cross-fade: the new scene fades in over the old one.
    static Transition* crossFade(float duration, Scene* scene);

    TransitionKind kind() const { return m_kind; }
    const char* kindName() const { return m_kind == TransitionKind::Fade ? "fade" : "crossfade"; }
    float duration() const { return m_duration; }
    Color3 color() const { return m_color; }
    Scene* scene() const { return m_scene; }

private:
    Transition(TransitionKind kind, float duration, Scene* scene, Color3 color);
    ~Transition() override;

    TransitionKind m_kind;
    float m_duration;  // seconds, >= 0
    Scene* m_scene;    // retained
    Color3 m_color;
};

}  // namespace eng
