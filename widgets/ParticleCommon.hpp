// ParticleCommon: a layer that a play scene lays over itself to celebrate a finished step
// with a particle burst and a sound (the second hair salon keeps one in `INDIAPatricle`, at
// z 5000). The bursts it shows become its children and stay there after they have played
// out, until the layer goes with its scene; the layer owns them and its parked indication
// sprite through the tree.
#pragma once

#include "base/Math.hpp"
#include "common/LayerCreate.hpp"
#include "scene/Layer.hpp"

namespace eng {
class Sprite;
}

namespace lumesca {

class ParticleCommon : public eng::Layer {
    LUMESCA_GAME_CLASS(ParticleCommon)

    static constexpr const char* kStepBurst = "ToolCompleteParticle.plist";
    static constexpr const char* kStepSound = "particle.mp3";
    static constexpr const char* kEndBurst = "Tavvi_end3.plist";
    static constexpr int kStepBurstZ = 10000;
    static constexpr int kEndBurstZ = 9990;

    // Construction; fails only when the base layer does.
    bool init();

    // A burst at `point` (design units, not clamped to the screen). The small one plays
    // "particle.mp3" with it; the big one silences every effect first.
    void particleShow(bool big, eng::Vec2 point);

    // Parked far off-screen and transparent; nothing shows it.
    eng::Sprite* indicationSprite = nullptr;
};

}  // namespace lumesca
