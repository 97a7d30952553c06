/*
 * Creates sprites and particle systems already stretched to the window; the factors are read once,
 * at creation, so a node keeps its stretch if the window size changes later.
 */
#include "common/DesignNodes.hpp"

#include "common/DesignSpace.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"

namespace lumesca {
namespace {

void stretch(eng::Node* node) {
    node->setScaleX(DesignScaleX());
    node->setScaleY(DesignScaleY());
}

}  // namespace

eng::Sprite* DesignSprite(const char* picture, float x, float y) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setPosition(DesignPoint(x, y));
    stretch(sprite);
    return sprite;
}

eng::ParticleSystem* DesignParticle(const char* plist) {
    eng::ParticleSystem* particles = eng::ParticleSystem::create(plist);
    stretch(particles);
    return particles;
}

}  // namespace lumesca
