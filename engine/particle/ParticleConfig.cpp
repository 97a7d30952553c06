#include "particle/ParticleConfig.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "particle/Base64.hpp"
#include "particle/Inflate.hpp"
#include "particle/Plist.hpp"

namespace eng {

namespace {

// Reads numbers out of the root dictionary and notes every key whose value had to be mended.
class Reader {
public:
    // Keeps a reference to the dictionary, which must outlive the reader. A null list means that
    // nobody wants the mended keys.
    Reader(const PlistValue& dict, std::vector<std::string>* adjusted) : m_dict(dict), m_adjusted(adjusted) {}

    // A number under `key`, or `fallback` when the key is missing or holds something else.
    // A non-finite number is left at `fallback` (one NaN would poison every particle) and one
    // beyond a float's range is clamped to it, since that conversion is undefined.
    float number(const char* key, float fallback) {
        const std::optional<double> d = raw(key);
        if (!d) return fallback;
        if (!std::isfinite(*d)) {
            note(key);
            return fallback;
        }
        // The comparison is made in double, before narrowing: -1e300 becomes the lowest finite
        // float and its key is noted.
        constexpr double kFloatMax = std::numeric_limits<float>::max();
        if (std::abs(*d) > kFloatMax) {
            note(key);
            return static_cast<float>(std::copysign(kFloatMax, *d));
        }
        return static_cast<float>(*d);
    }

    // `number`, held to [-limit, limit].
    float bounded(const char* key, float fallback, float limit) {
        const float v = number(key, fallback);
        if (std::abs(v) <= limit) return v;
        note(key);
        return std::copysign(limit, v);
    }

    // A whole number in [lo, hi], truncated like the files' integers; NaN counts as 0 and
    // anything outside the range (infinities included) is clamped, so the conversion is defined.
    int wholeNumber(const char* key, int fallback, int lo, int hi) {
        const std::optional<double> d = raw(key);
        if (!d) return fallback;
        double v = *d;
        if (std::isnan(v)) {
            note(key);
            v = 0;
        }
        // The range is checked before truncation: with lo = 0, -0.5 is clamped to 0 and noted,
        // while 250.9 passes and becomes 250 without a note.
        if (v < lo || v > hi) {
            note(key);
            v = std::clamp(v, static_cast<double>(lo), static_cast<double>(hi));
        }
        return static_cast<int>(v);
    }

    // Each component falls back to its current value on its own. Values outside [0, 1] are kept,
    // since ParticleSystem clamps only after adding the variance.
    void readColor(const char* prefix, ColorF& color) {
        const std::string p(prefix);
        color.r = number((p + "Red").c_str(), color.r);
        color.g = number((p + "Green").c_str(), color.g);
        color.b = number((p + "Blue").c_str(), color.b);
        color.a = number((p + "Alpha").c_str(), color.a);
    }

    // A key is listed once however often it is mended: a lifespan of -1e300 is noted by number()
    // and again by the check for negative values.
    void note(const char* key) {
        if (m_adjusted && std::find(m_adjusted->begin(), m_adjusted->end(), key) == m_adjusted->end())
            m_adjusted->emplace_back(key);
    }

private:
    std::optional<double> raw(const char* key) const {
        const PlistValue* v = m_dict.find(key);
        return v ? v->asNumber() : std::nullopt;
    }

    const PlistValue& m_dict;
    std::vector<std::string>* m_adjusted;
};

// Blend factors are OpenGL enumerants, all below this.
constexpr int kMaxBlendFactor = 0xFFFF;

}  // namespace

std::optional<ParticleConfig> ParticleConfig::fromPlist(const PlistValue& root, std::vector<std::string>* adjusted) {
    if (!root.isDict()) return std::nullopt;
    ParticleConfig c;
    Reader in(root, adjusted);

    c.maxParticles = in.wholeNumber("maxParticles", 0, 0, kMaxPool);
    c.duration = in.number("duration", c.duration);
    c.mode = in.number("emitterType", 0) == 1 ? Mode::Radius : Mode::Gravity;
    c.sourcePosition = {in.number("sourcePositionx", 0), in.number("sourcePositiony", 0)};
    c.sourcePositionVariance = {in.number("sourcePositionVariancex", 0), in.number("sourcePositionVariancey", 0)};

    c.life = in.number("particleLifespan", c.life);
    if (c.life < 0) {
        in.note("particleLifespan");
        c.life = 0;
    } else if (c.life > 0 && static_cast<float>(c.maxParticles) / c.life > kMaxEmissionRate) {
        in.note("particleLifespan");  // emissionRate() caps the rate it implies
    }
    c.lifeVariance = in.number("particleLifespanVariance", c.lifeVariance);
    c.angle = in.number("angle", c.angle);
    c.angleVariance = in.number("angleVariance", c.angleVariance);
    c.startSize = in.bounded("startParticleSize", c.startSize, kMaxSize);
    c.startSizeVariance = in.bounded("startParticleSizeVariance", c.startSizeVariance, kMaxSize);
    c.endSize = in.bounded("finishParticleSize", c.endSize, kMaxSize);
    c.endSizeVariance = in.bounded("finishParticleSizeVariance", c.endSizeVariance, kMaxSize);
    in.readColor("startColor", c.startColor);
    in.readColor("startColorVariance", c.startColorVariance);
    in.readColor("finishColor", c.endColor);
    in.readColor("finishColorVariance", c.endColorVariance);
    c.startSpin = in.number("rotationStart", c.startSpin);
    c.startSpinVariance = in.number("rotationStartVariance", c.startSpinVariance);
    c.endSpin = in.number("rotationEnd", c.endSpin);
    c.endSpinVariance = in.number("rotationEndVariance", c.endSpinVariance);

    c.gravity = {in.number("gravityx", 0), in.number("gravityy", 0)};
    c.speed = in.number("speed", c.speed);
    c.speedVariance = in.number("speedVariance", c.speedVariance);
    c.radialAcceleration = in.number("radialAcceleration", c.radialAcceleration);
    c.radialAccelerationVariance = in.number("radialAccelVariance", c.radialAccelerationVariance);
    c.radialAccelerationVariance = in.number("radialAccelerationVariance", c.radialAccelerationVariance);
    c.tangentialAcceleration = in.number("tangentialAcceleration", c.tangentialAcceleration);
    c.tangentialAccelerationVariance = in.number("tangentialAccelVariance", c.tangentialAccelerationVariance);
    c.tangentialAccelerationVariance = in.number("tangentialAccelerationVariance", c.tangentialAccelerationVariance);

    c.maxRadius = in.number("maxRadius", c.maxRadius);
    c.maxRadiusVariance = in.number("maxRadiusVariance", c.maxRadiusVariance);
    c.minRadius = in.number("minRadius", c.minRadius);
    c.minRadiusVariance = in.number("minRadiusVariance", c.minRadiusVariance);
    c.rotatePerSecond = in.number("rotatePerSecond", c.rotatePerSecond);
    c.rotatePerSecondVariance = in.number("rotatePerSecondVariance", c.rotatePerSecondVariance);

    c.blendSource = in.wholeNumber("blendFuncSource", c.blendSource, 0, kMaxBlendFactor);
    c.blendDestination = in.wholeNumber("blendFuncDestination", c.blendDestination, 0, kMaxBlendFactor);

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
