// One frame of ten particle systems holding 200 particles each: emission, motion and ageing,
// in both emitter modes. Drawing is measured separately, into a design-sized canvas.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/AutoreleasePool.hpp"
#include "base/Ref.hpp"
#include "base/Time.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Canvas.hpp"
#include "render/Renderer.hpp"
#include "render/Texture.hpp"
#include "scene/Node.hpp"

namespace {

constexpr float kFrame = static_cast<float>(eng::kFrameSeconds);

// Even indexes keep the config's default mode and odd ones use Radius, so ten systems split five
// and five; the other settings are the same for all.
eng::ParticleConfig effect(int index) {
    eng::ParticleConfig c;
    c.maxParticles = 200;
    c.life = 2;
    c.lifeVariance = 0.5f;
    c.angle = 90;
    c.angleVariance = 60;
    c.speed = 120;
    c.speedVariance = 40;
    c.gravity = {0, -80};
    c.radialAcceleration = 10;
    c.tangentialAcceleration = 20;
    c.startSize = 24;
    c.startSizeVariance = 8;
    c.endSize = 4;
    c.startColor = {1, 0.8f, 0.2f, 1};
    c.startColorVariance = {0.1f, 0.1f, 0.1f, 0};
    c.endColor = {1, 0.2f, 0.1f, 0};
    c.sourcePositionVariance = {20, 20};
    c.maxRadius = 120;
    c.minRadius = 10;
    c.rotatePerSecond = 180;
    if (index % 2 == 1) c.mode = eng::ParticleConfig::Mode::Radius;
    return c;
}

// Ten systems under one root, each with a full pool of 200 living particles.
struct Systems {
    // The root keeps the systems alive; the vector has plain pointers, valid only as long as the
    // root holds its children.
    eng::RefPtr<eng::Node> root = eng::Node::create();
    std::vector<eng::ParticleSystem*> systems;

    explicit Systems(eng::Texture* texture = nullptr) {
        for (int i = 0; i < 10; ++i) {
            auto* s = eng::ParticleSystem::createWithConfig(effect(i), texture);
            s->setPosition(80.0f + 60 * i, 500);
            root->addChild(s);
            systems.push_back(s);
            // 1000 particles a second over 0.2 s makes 200, the pool's limit. The rate then falls
            // to 100, about what replaces 200 particles living 2 s on average (200 / 2), so the
            // pool stays nearly full while it is measured.
            s->setEmissionRate(1000);
            s->update(0.2f);  // fills the pool at once
            s->setEmissionRate(100);
        }
        // Drops the pool's references now that the root has its own.
        eng::AutoreleasePool::instance().drain();
    }
};

void BM_ParticleStep10x200(benchmark::State& state) {
    Systems world;
    for (auto _ : state) {
        for (auto* s : world.systems) s->update(kFrame);
        benchmark::DoNotOptimize(world.systems.front()->particles().data());
    }
    // Counts 2000 particles per iteration, the full pools, so the reported rate is a nominal one
    // per particle.
    state.SetItemsProcessed(state.iterations() * 10 * 200);
}
BENCHMARK(BM_ParticleStep10x200);

void BM_ParticleDraw10x200(benchmark::State& state) {
    eng::RefPtr<eng::Texture> texture =
        eng::Texture::create("spark", eng::Image(16, 16, eng::Pixel{255, 255, 255, 200}));
    Systems world(texture.get());
    eng::Canvas canvas(768, 1024);
    eng::Renderer renderer(canvas);
    for (auto _ : state) {
        renderer.render(*world.root);
        benchmark::DoNotOptimize(canvas.premultiplied().data());
    }
    state.SetItemsProcessed(state.iterations() * 10 * 200);
}
// Real time: at the default thread setting the render threads do the drawing.
BENCHMARK(BM_ParticleDraw10x200)->UseRealTime();

}  // namespace
