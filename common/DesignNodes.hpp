// The two kinds of node the game stretches over the design space as they are made: a sprite
// put at a design point and a particle system, each scaled DesignScaleX by DesignScaleY, so
// that a full-screen picture or burst covers the window whatever its shape. Both come
// autoreleased; whoever adds them to the tree owns them.
#pragma once

#include "common/DesignSpace.hpp"

namespace eng {
class ParticleSystem;
class Sprite;
}  // namespace eng

namespace lumesca {

// A new sprite of `picture` at DesignPoint(x, y), stretched DesignScaleX by DesignScaleY.
eng::Sprite* DesignSprite(const char* picture, float x, float y);
inline eng::Sprite* DesignSprite(const char* picture, DesignXY at) { return DesignSprite(picture, at.x, at.y); }
// A new particle system read from `plist`, stretched DesignScaleX by DesignScaleY; the caller
// places it.
eng::ParticleSystem* DesignParticle(const char* plist);

}  // namespace lumesca
