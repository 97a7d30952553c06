// Touch dispatch cost: one finger going down and up through a full house of handlers.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/AutoreleasePool.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "input/TouchDispatcher.hpp"
#include "scene/Layer.hpp"

namespace {

using namespace eng;

// Claims every finger without swallowing, so every handler hears every phase.
class Listener : public Layer {
public:
    // The pool owns the new layer, so a caller that keeps it past the next drain must retain it.
    static Listener* create() {
        auto* l = new Listener();
        l->autorelease();
        return l;
    }
    // Returning true claims the finger, which is what lets touchEnded follow.
    bool touchBegan(Touch* t) override {
        m_sum += t->location().x;
        return true;
    }
    void touchEnded(Touch* t) override { m_sum += t->location().y; }
    void touchesBegan(const TouchSet& s) override { m_sum += static_cast<float>(s.size()); }
    void touchesEnded(const TouchSet& s) override { m_sum += static_cast<float>(s.size()); }
    float sum() const { return m_sum; }

private:
    float m_sum = 0;
};

// Times one press and release per iteration, through handlers that are all single or all multi.
// Frame and design sizes are equal, so touches map without scaling.
void dispatchThrough(benchmark::State& state, bool single) {
    Director::instance().reset();
    View::shared().setFrameSize({768, 1024});
    View::shared().setDesignResolution({768, 1024}, ResolutionPolicy::ExactFit);
    TouchDispatcher& d = TouchDispatcher::instance();
    const int count = static_cast<int>(state.range(0));
    std::vector<Listener*> layers;
    for (int i = 0; i < count; ++i) {
        Listener* l = Listener::create();
        l->retain();
        layers.push_back(l);
        // Single handlers get priorities -2 to 2 in turn (i = 0 gives -2, i = 4 gives 2, i = 5
        // gives -2 again), so they are not added in priority order; 50 handlers put ten on each.
        if (single)
            d.addSingleHandler(l, i % 5 - 2, false);
        else
            d.addMultiHandler(l, 0);
    }
    const std::vector<TouchPoint> points{{1, {300, 400}}};
    // The finger is lifted within each iteration, so the next Began with id 1 starts a new touch.
    for (auto _ : state) {
        d.dispatch(TouchPhase::Began, points);
        d.dispatch(TouchPhase::Ended, points);
    }
    float sum = 0;
    for (Listener* l : layers) sum += l->sum();
    benchmark::DoNotOptimize(sum);
    // The dispatcher lets go of the layers first, then the benchmark drops its own references,
    // then the pool.
    d.clear();
    for (Listener* l : layers) l->release();
    AutoreleasePool::instance().drain();
    Director::instance().reset();
}

void BM_TouchThroughSingleHandlers(benchmark::State& state) { dispatchThrough(state, true); }
void BM_TouchThroughMultiHandlers(benchmark::State& state) { dispatchThrough(state, false); }

BENCHMARK(BM_TouchThroughSingleHandlers)->Arg(50);
BENCHMARK(BM_TouchThroughMultiHandlers)->Arg(50);

}  // namespace
