// ParticleSystem: a node that emits, moves and draws a pool of short-lived textured quads as
// its ParticleConfig describes (gravity or radius mode). Built from a particle description
// file by name, or from a config in code.
//
// Ownership: the parent owns the system like any node; the system owns its particles and its
// copy of the config, and holds one reference to its texture (the texture cache holds its own).
//
// Time: the system only advances through its per-frame update, which the scheduler calls while
// the node is in the running scene, so a system made during construction starts when its scene
// enters; it schedules that update on every entry, so a system removed and added again goes on. Emission is exact: t
// seconds after a (re)start, floor(t x emissionRate) particles have been born (a microsecond of slack absorbs float
// steps), except births that found the pool full, which are dropped rather than caught up later. A step first ages and
// moves living particles, then adds the newborn ones at their birth state. When the duration runs out the system stops
// emitting (isActive() false), its last particles live out their lives, and the node stays in
// the tree: nothing removes a finished system.
//
// Space: particles are free. Each one remembers where the system stood in its parent when it was
// born and stays there when the system moves later; the system's scale and rotation still shape
// the whole effect (a particle's offset from its birth place, its size and its motion are in the
// system's own units). Randomness: every system has its own generator, seeded from a process-wide
// counter of systems made (or by setRandomSeed), and never touches the game's random source.
// resetSystem() rewinds that generator too, so a restart replays the same particles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.hpp"
#include "particle/ParticleConfig.hpp"
#include "render/Texture.hpp"
#include "scene/Node.hpp"

namespace eng {

class ParticleSystem : public Node {
    friend class Making;

public:
    struct Particle {
        Vec2 position;  // offset from the birth place, system units
        Vec2 origin;    // the system's position in its parent at birth
        Vec2 velocity;  // gravity mode, units / s
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        Vec2 centre;             // radius mode: the circle's centre, offset from the birth place
        float angle = 0;         // radius mode, radians; the particle stands opposite it
        float angularSpeed = 0;  // radius mode, radians / s
        float radius = 0;        // radius mode, units
        float radiusDelta = 0;   // radius mode, units / s
        ColorF color;
        ColorF colorDelta;     // per second
        float size = 0;        // units
        float sizeDelta = 0;   // units / s
        float spin = 0;        // degrees, clockwise
        float spinDelta = 0;   // degrees / s
        float timeToLive = 0;  // seconds left
    };

    // The largest description file read: the editors' files, a picture embedded, are tens of
    // kilobytes.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{8} << 20;

    // Reads the description file `plistFile` from the asset folder and starts emitting. A file
    // that is missing, larger than kMaxFileBytes (refused from its size) or not a readable
    // description gives an empty, stopped system (a valid node that never shows a particle)
    // and one log line. A readable file with values that make
    // no sense (see ParticleConfig::fromPlist) plays with them clamped, and says so in one log
    // line. Autoreleased, like every create().
    static ParticleSystem* create(const std::string& plistFile);
    // A system for a config made in code; `texture` may be null (nothing is drawn then).
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture* texture = nullptr);

    const char* kind() const override { return "ParticleSystem"; }
    // The description file's name as given to create(); empty for a config-made system.
    const std::string& plistFile() const { return m_plistFile; }
    const ParticleConfig& config() const { return m_config; }

    // ---- running
    // Back to the beginning: living particles vanish, emission time and the generator rewind.
    void resetSystem();
    // Stops emitting; particles already out live out their lives.
    void stopSystem();
    // Emitting (started and its duration not yet over).
    bool isActive() const { return m_active; }
    // Not emitting and no particle left: the effect has fully played.
    bool isFinished() const { return !m_active && m_particles.empty(); }
    std::size_t particleCount() const { return m_particles.size(); }
    const std::vector<Particle>& particles() const { return m_particles; }
    // Where a living particle is now, in the parent's space.
    Vec2 particlePositionInParent(const Particle& p) const;
    std::uint64_t randomSeed() const { return m_seed; }
    // Reseeds and rewinds the generator; takes effect for the next particle born.
    void setRandomSeed(std::uint64_t seed);

    // ---- emitter values (apply to particles born from now on)
    float startSize() const { return m_config.startSize; }
    void setStartSize(float size) { m_config.startSize = size; }
    float startSizeVariance() const { return m_config.startSizeVariance; }
    void setStartSizeVariance(float v) { m_config.startSizeVariance = v; }
    float endSize() const { return m_config.endSize; }
    void setEndSize(float size) { m_config.endSize = size; }
    float endSizeVariance() const { return m_config.endSizeVariance; }
    void setEndSizeVariance(float v) { m_config.endSizeVariance = v; }
    float duration() const { return m_config.duration; }
    void setDuration(float seconds) { m_config.duration = seconds; }
    Vec2 gravity() const { return m_config.gravity; }
    void setGravity(Vec2 g) { m_config.gravity = g; }
    float emissionRate() const { return m_emissionRate; }
    void setEmissionRate(float perSecond);

    // ---- look
    Texture* texture() const { return m_texture.get(); }
    // Replaces the texture (retained; null draws nothing).
    void setTexture(Texture* texture) { m_texture = texture; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) const override;

protected:
    ParticleSystem();
    // Adopts `config` and starts from the beginning.
    void initWithConfig(const ParticleConfig& config);

private:
    void addParticle();
    void stepParticle(Particle& p, float dt) const;
    float randomSpread();  // uniform in [-1, 1]

    std::string m_plistFile;
    ParticleConfig m_config;
    RefPtr<Texture> m_texture;
    std::vector<Particle> m_particles;
    float m_emissionRate = 0;  // particles / s
    double m_elapsed = 0;      // seconds since the (re)start
    double m_emitClock = 0;    // seconds of emission at the current rate, within the duration
    std::uint64_t m_born = 0;  // births due so far, including those dropped on a full pool
    bool m_active = false;
    std::uint64_t m_seed = 0;
    std::uint64_t m_random = 0;  // generator state
};

}  // namespace eng
