// ParticleConfig: everything that describes a particle emitter, as one plain value. It is read
// from the dictionary of a particle description file (a property list) or filled in by code;
// a ParticleSystem keeps its own copy. Nothing here owns a texture: the embedded picture, when
// the file carries one, is kept as the PNG bytes it decodes from.
//
// Units: lengths in the emitter's own units (design units at scale 1), times in seconds,
// angles in degrees, colours as straight-alpha components in [0, 1]. A "variance" widens its
// base value to a uniform random pick in [base - variance, base + variance] per particle.
// A key missing from the file keeps the default written beside its field.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Math.hpp"

namespace eng {

class PlistValue;

// A colour with float components, so that per-frame fading accumulates without rounding.
struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const ColorF&) const = default;
};

struct ParticleConfig {
    enum class Mode { Gravity = 0, Radius = 1 };

    // A size or radius of exactly this value at the end means "the same as at the start".
    static constexpr float kSameAsStart = -1;

    // ---- the emitter
    int maxParticles = 0;         // living particles at most, >= 0; 0 emits nothing
    float duration = -1;          // seconds of emission, -1 = endless
    Mode mode = Mode::Gravity;    // emitterType: 0 gravity, 1 radius
    Vec2 sourcePosition;          // where the system's node stands before anyone moves it
    Vec2 sourcePositionVariance;  // spawn offset from the node's origin, per axis, >= 0

    // ---- every particle
    float life = 0;           // particleLifespan, seconds, >= 0
    float lifeVariance = 0;   // seconds
    float angle = 0;          // degrees, counter-clockwise from +x (y up)
    float angleVariance = 0;  // degrees
    float startSize = 0;      // diameter in units, >= 0
    float startSizeVariance = 0;
    float endSize = 0;  // diameter in units, or kSameAsStart
    float endSizeVariance = 0;
    ColorF startColor{1, 1, 1, 1};
    ColorF startColorVariance{0, 0, 0, 0};
    ColorF endColor{1, 1, 1, 1};
    ColorF endColorVariance{0, 0, 0, 0};
    float startSpin = 0;  // rotationStart, degrees, clockwise like node rotation
    float startSpinVariance = 0;
    float endSpin = 0;  // rotationEnd, degrees
    float endSpinVariance = 0;

    // ---- gravity mode
    Vec2 gravity;     // units / s^2, applied to every particle
    float speed = 0;  // units / s along `angle`
    float speedVariance = 0;
    float radialAcceleration = 0;  // units / s^2 away from the spawn origin (negative: towards)
    float radialAccelerationVariance = 0;
    float tangentialAcceleration = 0;  // units / s^2 perpendicular to the radial direction, counter-clockwise
    float tangentialAccelerationVariance = 0;

    // ---- radius mode: particles circle the origin on a spiral from maxRadius to minRadius
    float maxRadius = 0;  // start radius, units
    float maxRadiusVariance = 0;
    float minRadius = 0;  // end radius, units, or kSameAsStart
    float minRadiusVariance = 0;
    float rotatePerSecond = 0;  // degrees / s, counter-clockwise
    float rotatePerSecondVariance = 0;

    // ---- look
    // OpenGL blend factor numbers as the files store them: 770 source alpha, 771 one minus
    // source alpha, 1 one. A destination of 1 draws additively.
    int blendSource = 770;
    int blendDestination = 771;
    std::string textureFileName;             // picture beside the description file; may be empty
    std::vector<std::uint8_t> textureImage;  // PNG bytes from textureImageData, inflated; may be empty

    // A pool beyond this is a damaged file, not an effect a phone could show.
    static constexpr int kMaxPool = 100000;
    // Start and finish sizes and their variances beyond this (either sign) are a damaged file:
    // a particle that wide covers a 768-unit window more than twice over, and every such
    // particle costs a frame capture the whole screen's pixels.
    static constexpr float kMaxSize = 2048;
    // Far above anything a pool could take in one step, yet small enough that the births due
    // over centuries of emission stay exact integers.
    static constexpr float kMaxEmissionRate = 1e9f;

    // Particles born per second: maxParticles spread over one lifespan, so that a steady
    // stream just fills the pool, at most kMaxEmissionRate. 0 when the lifespan is 0.
    float emissionRate() const {
        return life > 0 ? std::min(static_cast<float>(maxParticles) / life, kMaxEmissionRate) : 0;
    }

    // Reads the standard emitter keys of a description file's root dictionary. std::nullopt
    // when `root` is not a dictionary or textureImageData is present but is not valid base64
    // of (possibly gzip- or zlib-wrapped) data. Values that make no sense (not finite, beyond
    // a float, a negative lifespan or pool, a pool, a size or a blend factor out of range, a
    // lifespan so short the rate is capped) are clamped or left at their default, and their keys are
    // appended to `adjusted` when given, for the caller's one log line.
    static std::optional<ParticleConfig> fromPlist(const PlistValue& root,
                                                   std::vector<std::string>* adjusted = nullptr);
};

}  // namespace eng
