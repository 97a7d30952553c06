#include "particle/ParticleConfig.hpp"

#include <algorithm>
#include <cmath>

#include "particle/Base64.hpp"
#include "particle/Inflate.hpp"
#include "particle/Plist.hpp"

namespace eng {

namespace {

// A number under `key`, or `fallback` when the key is missing or holds something else.
// Non-finite numbers are treated as missing: one NaN would poison every particle.
float number(const PlistValue& dict, const char* key, float fallback) {
    const PlistValue* v = dict.find(key);
    if (!v) return fallback;
    const std::optional<double> d = v->asNumber();
    if (!d || !std::isfinite(*d)) return fallback;
    return static_cast<float>(*d);
}

void readColor(const PlistValue& dict, const char* prefix, ColorF& color) {
    const std::string p(prefix);
    color.r = number(dict, (p + "Red").c_str(), color.r);
    color.g = number(dict, (p + "Green").c_str(), color.g);
    color.b = number(dict, (p + "Blue").c_str(), color.b);
    color.a = number(dict, (p + "Alpha").c_str(), color.a);
}

}  // namespace

std::optional<ParticleConfig> ParticleConfig::fromPlist(const PlistValue& root) {
    if (!root.isDict()) return std::nullopt;
    ParticleConfig c;

    const float maxParticles = number(root, "maxParticles", 0);
    // A pool beyond this is a damaged file, not an effect a phone could show.
    constexpr float kMaxPool = 100000;
    c.maxParticles = static_cast<int>(std::clamp(maxParticles, 0.0f, kMaxPool));
    c.duration = number(root, "duration", c.duration);
    c.mode = number(root, "emitterType", 0) == 1 ? Mode::Radius : Mode::Gravity;
    c.sourcePosition = {number(root, "sourcePositionx", 0), number(root, "sourcePositiony", 0)};
    c.sourcePositionVariance = {number(root, "sourcePositionVariancex", 0),
                                number(root, "sourcePositionVariancey", 0)};

    c.life = std::max(0.0f, number(root, "particleLifespan", c.life));
    c.lifeVariance = number(root, "particleLifespanVariance", c.lifeVariance);
    c.angle = number(root, "angle", c.angle);
    c.angleVariance = number(root, "angleVariance", c.angleVariance);
    c.startSize = number(root, "startParticleSize", c.startSize);
    c.startSizeVariance = number(root, "startParticleSizeVariance", c.startSizeVariance);
    c.endSize = number(root, "finishParticleSize", c.endSize);
    c.endSizeVariance = number(root, "finishParticleSizeVariance", c.endSizeVariance);
    readColor(root, "startColor", c.startColor);
    readColor(root, "startColorVariance", c.startColorVariance);
    readColor(root, "finishColor", c.endColor);
    readColor(root, "finishColorVariance", c.endColorVariance);
    c.startSpin = number(root, "rotationStart", c.startSpin);
    c.startSpinVariance = number(root, "rotationStartVariance", c.startSpinVariance);
    c.endSpin = number(root, "rotationEnd", c.endSpin);
    c.endSpinVariance = number(root, "rotationEndVariance", c.endSpinVariance);

    c.gravity = {number(root, "gravityx", 0), number(root, "gravityy", 0)};
    c.speed = number(root, "speed", c.speed);
    c.speedVariance = number(root, "speedVariance", c.speedVariance);
    c.radialAcceleration = number(root, "radialAcceleration", c.radialAcceleration);
    c.radialAccelerationVariance = number(root, "radialAccelVariance", c.radialAccelerationVariance);
    c.radialAccelerationVariance = number(root, "radialAccelerationVariance", c.radialAccelerationVariance);
    c.tangentialAcceleration = number(root, "tangentialAcceleration", c.tangentialAcceleration);
    c.tangentialAccelerationVariance = number(root, "tangentialAccelVariance", c.tangentialAccelerationVariance);
    c.tangentialAccelerationVariance =
        number(root, "tangentialAccelerationVariance", c.tangentialAccelerationVariance);

    c.maxRadius = number(root, "maxRadius", c.maxRadius);
    c.maxRadiusVariance = number(root, "maxRadiusVariance", c.maxRadiusVariance);
    c.minRadius = number(root, "minRadius", c.minRadius);
    c.minRadiusVariance = number(root, "minRadiusVariance", c.minRadiusVariance);
    c.rotatePerSecond = number(root, "rotatePerSecond", c.rotatePerSecond);
    c.rotatePerSecondVariance = number(root, "rotatePerSecondVariance", c.rotatePerSecondVariance);

    c.blendSource = static_cast<int>(number(root, "blendFuncSource", static_cast<float>(c.blendSource)));
    c.blendDestination =
        static_cast<int>(number(root, "blendFuncDestination", static_cast<float>(c.blendDestination)));

    if (const PlistValue* name = root.find("textureFileName"); name && name->asString()) {
        c.textureFileName = *name->asString();
    }
    if (const PlistValue* data = root.find("textureImageData")) {
        // Editors write the picture as base64 text; a <data> element arrives already decoded.
        std::optional<std::vector<std::uint8_t>> raw;
        if (const std::string* text = data->asString()) {
            raw = decodeBase64(*text);
        } else if (const PlistValue::Data* bytes = data->asData()) {
            raw = *bytes;
        }
        if (!raw) return std::nullopt;
        auto png = inflateIfCompressed(*raw);
        if (!png) return std::nullopt;
        c.textureImage = std::move(*png);
    }
    return c;
}

}  // namespace eng
