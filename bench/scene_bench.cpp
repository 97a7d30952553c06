// Stepping a busy scene: 2,000 sprites each pulsing without end, plus 200 nodes with a
// half-second timer. One iteration is one director step of 1/60 s; the budget is 0.5 ms.
#include <benchmark/benchmark.h>

#include "action/Repeat.hpp"
#include "action/Scale.hpp"
#include "action/Sequence.hpp"
#include "base/AutoreleasePool.hpp"
#include "base/Time.hpp"
#include "director/Director.hpp"
#include "render/Sprite.hpp"
#include "scene/Scene.hpp"

namespace {

using namespace eng;

class TickingNode : public Node {
public:
    static TickingNode* create() {
        auto* n = new TickingNode();
        n->autorelease();
        return n;
    }
    void tick(float /*dt*/) { ++m_ticks; }
    int ticks() const { return m_ticks; }

private:
    int m_ticks = 0;
};

void BM_StepPulsingSceneWithTimers(benchmark::State& state) {
    Director& director = Director::instance();
    director.reset();
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    for (int i = 0; i < 2000; ++i) {
        Sprite* sprite = Sprite::create();
        scene->addChild(sprite);
        sprite->runAction(
            RepeatForever::create(Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.3f, 1.0f))));
    }
    for (int i = 0; i < 200; ++i) {
        TickingNode* node = TickingNode::create();
        scene->addChild(node);
        node->schedule(&TickingNode::tick, 0.5f);
    }
    director.step(static_cast<float>(kFrameSeconds));  // settles the autorelease pool before timing

    for (auto _ : state) director.step(static_cast<float>(kFrameSeconds));

    state.counters["nodes"] = static_cast<double>(scene->children().size());
    director.reset();
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_StepPulsingSceneWithTimers)->Unit(benchmark::kMicrosecond);

}  // namespace
