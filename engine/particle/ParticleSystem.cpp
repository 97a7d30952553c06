#include "particle/ParticleSystem.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <numbers>

#include "base/Log.hpp"
#include "base/Make.hpp"
#include "base/SplitMix64.hpp"
#include "base/Time.hpp"
#include "particle/Plist.hpp"
#include "platform/FileRead.hpp"
#include "platform/FileSystem.hpp"
#include "render/Canvas.hpp"
#include "render/Renderer.hpp"
#include "render/TextureCache.hpp"

namespace eng {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Systems made so far; each new one takes the next seed, so two systems from the same file
// do not show the same pattern, yet a run of the game replays identically.
std::uint64_t g_systemsMade = 0;

// The description, or nullopt with the words of the file's one log line in `refusal`.
std::optional<ParticleConfig> loadConfig(const std::string& plistFile, std::string& refusal) {
    refusal = "cannot read \"" + plistFile + "\"";
    const auto path = existingAssetPath(plistFile);
    if (!path) return std::nullopt;
    ReadFailure failure = ReadFailure::unreadable;
    const auto text = readWholeFile(*path, ParticleSystem::kMaxFileBytes, &failure);
    if (!text) {
        if (failure == ReadFailure::tooLarge)
            refusal = "refusing \"" + plistFile + "\": over " + byteSizeText(ParticleSystem::kMaxFileBytes);
        return std::nullopt;
    }
    const auto root = parsePlist(*text);
    if (!root) return std::nullopt;
    std::vector<std::string> adjusted;
    auto config = ParticleConfig::fromPlist(*root, &adjusted);
    if (config && !adjusted.empty()) {
        std::string keys;
        for (const std::string& key : adjusted) keys += (keys.empty() ? "" : ", ") + key;
        log("particle", "out-of-range values clamped in \"" + plistFile + "\": " + keys);
    }
    return config;
}

// The texture's name in the cache: beside the description file, as editors save them. An
// author's absolute path or a path that climbs out is reduced to its file name.
std::string textureNameFor(const std::string& plistFile, const std::string& textureFile) {
    std::filesystem::path tex(textureFile);
    bool climbs = tex.is_absolute();
    for (const auto& part : tex) climbs = climbs || part == "..";
    if (climbs) tex = tex.filename();
    const std::filesystem::path folder = std::filesystem::path(plistFile).parent_path();
    return (folder / tex).generic_string();
}

// The embedded picture wins over a file of the same name: a file that carries its picture is
// complete on its own, and the cache then shares the decoded texture with later systems.
Texture* resolveTexture(const std::string& plistFile, const ParticleConfig& config) {
    if (config.textureFileName.empty() && config.textureImage.empty()) return nullptr;
    TextureCache& cache = TextureCache::instance();
    const std::string name =
        config.textureFileName.empty() ? plistFile + "#texture" : textureNameFor(plistFile, config.textureFileName);
    if (Texture* found = cache.findTexture(name); found && !found->isPlaceholder()) return found;
    if (!config.textureImage.empty()) {
        Image::PngError error = Image::PngError::unreadable;
        if (auto image = Image::decodePng(config.textureImage.data(), config.textureImage.size(), &error)) {
            return cache.addTexture(name, std::move(*image));
        }
        if (error == Image::PngError::tooLarge) {
            // Not cached: a picture file of that name may still load for others.
            log("particle", "refusing the picture in \"" + plistFile + "\": over 4096 x 4096 pixels");
            return Texture::createPlaceholder(name);
        }
        log("particle", "cannot decode the picture in \"" + plistFile + "\"");
        if (config.textureFileName.empty()) return nullptr;
    }
    return cache.textureForFile(name);
}

ColorF clampColor(ColorF c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

// A NaN (a colour stepped by an overflowing delta) shows as 0 rather than as whatever the
// conversion happens to give.
std::uint8_t toByte(float v) {
    if (!(v > 0)) return 0;
    return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}

}  // namespace

ParticleSystem::ParticleSystem() : m_seed(++g_systemsMade), m_random(m_seed) {}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = make<ParticleSystem>();
    system->m_plistFile = plistFile;
    std::string refusal;
    if (auto config = loadConfig(plistFile, refusal)) {
        system->initWithConfig(*config);
        system->setPosition(config->sourcePosition);
        system->setTexture(resolveTexture(plistFile, *config));
    } else {
        log("particle", refusal);
        system->initWithConfig(ParticleConfig{});
    }
    return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture* texture) {
    auto* system = make<ParticleSystem>();
    system->initWithConfig(config);
    system->setPosition(config.sourcePosition);
    system->setTexture(texture);
    return system;
}

void ParticleSystem::initWithConfig(const ParticleConfig& config) {
    assert(config.maxParticles >= 0 && "ParticleConfig: maxParticles must not be negative");
    m_config = config;
    m_emissionRate = config.emissionRate();
    m_particles.reserve(static_cast<std::size_t>(config.maxParticles));
    resetSystem();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // A removal with cleanup drops our timer; entering again must bring it back.
    scheduleUpdate();
}

void ParticleSystem::resetSystem() {
    m_particles.clear();
    m_elapsed = 0;
    m_emitClock = 0;
    m_born = 0;
    m_random = m_seed;
    m_active = m_config.maxParticles > 0;
}

void ParticleSystem::stopSystem() { m_active = false; }

void ParticleSystem::setRandomSeed(std::uint64_t seed) {
    m_seed = seed;
    m_random = seed;
}

void ParticleSystem::setEmissionRate(float perSecond) {
    assert(perSecond >= 0 && std::isfinite(perSecond) && "setEmissionRate: a rate is particles per second, >= 0");
    perSecond = perSecond > 0 ? std::min(perSecond, ParticleConfig::kMaxEmissionRate) : 0;
    // Keep the births already due, so changing the rate mid-effect neither bursts nor stalls.
    m_emitClock = perSecond > 0 ? static_cast<double>(m_born) / perSecond : 0;
    m_emissionRate = perSecond;
}

float ParticleSystem::randomSpread() {
    // splitmix64: tiny, fast, and the same sequence on every platform and standard library.
    const std::uint64_t z = splitmix64(m_random);
    // 24 random bits give a float in [0, 1] exactly, then stretch to [-1, 1].
    return static_cast<float>(z >> 40) / static_cast<float>((1u << 24) - 1) * 2.0f - 1.0f;
}

void ParticleSystem::addParticle() {
    const ParticleConfig& c = m_config;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVariance * randomSpread());
    p.origin = position();
    p.position = {c.sourcePositionVariance.x * randomSpread(), c.sourcePositionVariance.y * randomSpread()};

    const ColorF start = clampColor({c.startColor.r + c.startColorVariance.r * randomSpread(),
                                     c.startColor.g + c.startColorVariance.g * randomSpread(),
                                     c.startColor.b + c.startColorVariance.b * randomSpread(),
                                     c.startColor.a + c.startColorVariance.a * randomSpread()});
    const ColorF end = clampColor(
        {c.endColor.r + c.endColorVariance.r * randomSpread(), c.endColor.g + c.endColorVariance.g * randomSpread(),
         c.endColor.b + c.endColorVariance.b * randomSpread(), c.endColor.a + c.endColorVariance.a * randomSpread()});
    // A particle with no life left never steps, so its deltas do not matter; avoid dividing by 0.
    // A life too short for its reciprocal to be a float is gone by the next step just the same.
    float perSecond = p.timeToLive > 0 ? 1.0f / p.timeToLive : 0.0f;
    if (!std::isfinite(perSecond)) perSecond = 0;
    p.color = start;
    p.colorDelta = {(end.r - start.r) * perSecond, (end.g - start.g) * perSecond, (end.b - start.b) * perSecond,
                    (end.a - start.a) * perSecond};

    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * randomSpread());
    if (c.endSize == ParticleConfig::kSameAsStart) {
        p.sizeDelta = 0;
    } else {
        const float endSize = std::max(0.0f, c.endSize + c.endSizeVariance * randomSpread());
        p.sizeDelta = (endSize - p.size) * perSecond;
    }

    p.spin = c.startSpin + c.startSpinVariance * randomSpread();
    const float endSpin = c.endSpin + c.endSpinVariance * randomSpread();
    p.spinDelta = (endSpin - p.spin) * perSecond;

    const float angle = (c.angle + c.angleVariance * randomSpread()) * kDegToRad;
    if (c.mode == ParticleConfig::Mode::Gravity) {
        const float speed = c.speed + c.speedVariance * randomSpread();
        p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAcceleration = c.radialAcceleration + c.radialAccelerationVariance * randomSpread();
        p.tangentialAcceleration = c.tangentialAcceleration + c.tangentialAccelerationVariance * randomSpread();
    } else {
        const float startRadius = c.maxRadius + c.maxRadiusVariance * randomSpread();
        p.radius = startRadius;
        if (c.minRadius == ParticleConfig::kSameAsStart) {
            p.radiusDelta = 0;
        } else {
            const float endRadius = c.minRadius + c.minRadiusVariance * randomSpread();
            p.radiusDelta = (endRadius - startRadius) * perSecond;
        }
        p.angle = angle;
        p.angularSpeed = (c.rotatePerSecond + c.rotatePerSecondVariance * randomSpread()) * kDegToRad;
        p.centre = p.position;
        p.position = p.centre - Vec2(std::cos(angle), std::sin(angle)) * startRadius;
    }
    m_particles.push_back(p);
}

void ParticleSystem::stepParticle(Particle& p, float dt) const {
    if (m_config.mode == ParticleConfig::Mode::Gravity) {
        // Radial pushes away from the birth place; tangential turns counter-clockwise about it.
        Vec2 radial;
        if (p.position.x != 0 || p.position.y != 0) radial = p.position * (1.0f / p.position.length());
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel = radial * p.radialAcceleration + tangential * p.tangentialAcceleration + m_config.gravity;
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
    } else {
        // The emission angle points from the particle to the centre, the way editors preview it.
        p.angle += p.angularSpeed * dt;
        p.radius += p.radiusDelta * dt;
        p.position = p.centre - Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
               p.color.a + p.colorDelta.a * dt};
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.spin += p.spinDelta * dt;
}

void ParticleSystem::update(float dt) {
    if (dt <= 0) return;

    // Age and move the living; the dead leave by swapping with the last, which keeps the pool
    // dense without shifting and stays deterministic.
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            stepParticle(p, dt);
            ++i;
        } else {
            p = m_particles.back();
            m_particles.pop_back();
        }
    }

    if (!m_active) return;
    const bool endless = m_config.duration < 0;
    // Emission counts only up to the end of the duration, even when a step overshoots it.
    const double duration = m_config.duration;
    m_emitClock += endless ? dt : std::clamp(duration - m_elapsed, 0.0, static_cast<double>(dt));
    m_elapsed += dt;
    if (m_emissionRate > 0) {
        // The rate is capped, so this stays far below 2^63 for any run; the guard keeps the
        // conversion defined whatever the clock says.
        constexpr double kMaxDue = 9.2e18;
        const double dueExact = std::floor(m_emitClock * m_emissionRate + 1e-6);
        const auto due = static_cast<std::uint64_t>(std::clamp(dueExact, 0.0, kMaxDue));
        if (due > m_born) {
            // Births that find the pool full are dropped all at once, however many fell due.
            const auto capacity = static_cast<std::size_t>(m_config.maxParticles);
            const std::size_t room = capacity > m_particles.size() ? capacity - m_particles.size() : 0;
            const std::uint64_t births = std::min<std::uint64_t>(due - m_born, room);
            for (std::uint64_t i = 0; i < births; ++i) addParticle();
            m_born = due;
        }
    }
    if (!endless && m_elapsed >= duration - kTimeSlack) m_active = false;
}

Vec2 ParticleSystem::particlePositionInParent(const Particle& p) const {
    const Affine toParent = nodeToParentTransform();
    // The system's current shape (scale, rotation) applied about the particle's birth place.
    return toParent.apply(p.position) - position() + p.origin;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld, float alpha) const {
    if (!m_texture || m_particles.empty()) return;
    const Affine toParent = nodeToParentTransform();
    if (!toParent.invertible()) return;
    const Affine parentToLocal = toParent.inverse();
    Canvas& canvas = renderer.canvas();
    const Texture& texture = *m_texture;
    const Rect texRect(0, 0, static_cast<float>(texture.pixelsWide()), static_cast<float>(texture.pixelsHigh()));
    const BlendMode blend = m_config.blendDestination == 1 ? BlendMode::add : BlendMode::over;
    const float fade = alpha * (opacity() / 255.0f);
    for (const Particle& p : m_particles) {
        if (p.size <= 0) continue;
        // Back from the parent's space into ours, so our transform draws it where it was born.
        const Vec2 local = parentToLocal.apply(particlePositionInParent(p));
        const Affine quad = toWorld * Affine::translation(local.x, local.y) * Affine::rotation(p.spin) *
                            Affine::translation(-p.size / 2, -p.size / 2);
        Paint paint;
        paint.tint = {toByte(p.color.r), toByte(p.color.g), toByte(p.color.b)};
        paint.opacity = toByte(p.color.a * fade);
        paint.blend = blend;
        if (paint.opacity == 0) continue;
        canvas.drawTexture(texture, texRect, {p.size, p.size}, quad, paint);
    }
}

}  // namespace eng
