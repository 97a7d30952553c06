/*
 * Shows particle bursts on a layer, with one flag choosing the particle file, the sound handling
 * and the depth. init parks a hidden sprite, which particleShow does not use.
 */
#include "widgets/ParticleCommon.hpp"

#include "audio/Audio.hpp"
#include "common/DesignNodes.hpp"
#include "common/DesignSpace.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"

namespace lumesca {

bool ParticleCommon::init() {
    indicationSprite = eng::Sprite::create("playarea_Indication.png");
    indicationSprite->setScale(DesignScale());
    indicationSprite->setPosition(DesignPoint(50000, 1000));
    indicationSprite->setOpacity(0);
    addChild(indicationSprite, 1000);
    return true;
}

void ParticleCommon::particleShow(bool big, eng::Vec2 point) {
    eng::Audio& audio = eng::Audio::instance();
    if (big) {
        audio.stopAllEffects();
    } else {
        audio.playEffect(kStepSound);
    }
    eng::ParticleSystem* burst = DesignParticle(big ? kEndBurst : kStepBurst);
    burst->setPosition(DesignPoint(point.x, point.y));
    // Each call adds another child; step bursts lie above end bursts, and both above the parked
    // sprite.
    addChild(burst, big ? kEndBurstZ : kStepBurstZ);
    burst->resetSystem();
}

}  // namespace lumesca
