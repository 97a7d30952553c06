// The hair salon's costs per girl, in a launched game on the 768x1024 design frame: building
// the salon with her hair (pictures already in the texture cache), one frame step of the
// running salon and one frame drawn (at rest, and in the middle of a shampoo stroke), as the
// game draws it: the screen at the default thread setting, its pixels read back, in real time
// since the render threads do the drawing. Pictures are small fixtures written to a scratch
// folder, strands 20 x 160 as in the tests.
#include <benchmark/benchmark.h>

#include <string>

#include "SalonLaunch.hpp"
#include "ScreenFrames.hpp"

#include "base/AutoreleasePool.hpp"
#include "base/Time.hpp"
#include "common/Globals.hpp"
#include "director/Director.hpp"
#include "salon/HairSalon.hpp"
#include "scene/Scene.hpp"

namespace {

using namespace lumesca;

void LaunchOnce() {
    static const bool launched = [] {
        bench::LaunchSalonGame("lumesca_salon_bench");
        return true;
    }();
    static_cast<void>(launched);
}

eng::Scene* BuildSalon(int girl) {
    SelectedGirl = girl;
    return HairSalon::scene();
}

void BM_BuildSalon(benchmark::State& state) {
    LaunchOnce();
    const int girl = static_cast<int>(state.range(0));
    BuildSalon(girl);  // fills the texture cache
    eng::AutoreleasePool::instance().drain();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildSalon(girl));
        state.PauseTiming();
        eng::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
}

void BM_StepSalon(benchmark::State& state) {
    LaunchOnce();
    eng::Director& director = eng::Director::instance();
    director.runWithScene(BuildSalon(static_cast<int>(state.range(0))));
    const std::uint64_t before = director.frameCount();
    for (auto _ : state) director.step(static_cast<float>(eng::kFrameSeconds));
    // Every timed pass really stepped a frame of the salon.
    state.counters["frames"] = static_cast<double>(director.frameCount() - before);
    state.counters["salon"] = dynamic_cast<HairSalon*>(director.runningScene()->children().front()) != nullptr;
}

HairSalon* RunSalon(int girl) {
    eng::Director& director = eng::Director::instance();
    director.runWithScene(BuildSalon(girl));
    director.step(static_cast<float>(eng::kFrameSeconds));
    return dynamic_cast<HairSalon*>(director.runningScene()->children().front());
}

void BM_DrawSalon(benchmark::State& state) {
    LaunchOnce();
    RunSalon(static_cast<int>(state.range(0)));
    bench::DrawScreenFrames(state, true);
}

// Half-way through a shampoo stroke down the hair: bubbles over the strands.
void BM_DrawSalonMidStroke(benchmark::State& state) {
    LaunchOnce();
    HairSalon* salon = RunSalon(static_cast<int>(state.range(0)));
    if (!salon) {
        state.SkipWithError("no salon");
        return;
    }
    for (int i = 0; i < 30; ++i) {
        salon->Shampoo_Method({330.0f + float(i) * 4, 760.0f - float(i) * 6});
        eng::Director::instance().step(static_cast<float>(eng::kFrameSeconds));
    }
    bench::DrawScreenFrames(state, state.range(1) != 0);
}

BENCHMARK(BM_BuildSalon)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepSalon)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawSalon)->DenseRange(1, 6)->Unit(benchmark::kMillisecond)->UseRealTime();
// Each girl, through the wide blend (1) and the scalar reference (0).
BENCHMARK(BM_DrawSalonMidStroke)
    ->ArgNames({"girl", "wide"})
    ->ArgsProduct({{1, 2, 3, 4, 5, 6}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
