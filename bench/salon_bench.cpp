// The hair salon's costs per girl, in a launched game on the 768x1024 design frame: building
// the salon with her hair (pictures already in the texture cache), one frame step of the
// running salon and one frame drawn. Pictures are small fixtures written to a scratch folder,
// strands 20 x 160 as in the tests.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/Entry.hpp"
#include "base/AutoreleasePool.hpp"
#include "base/Log.hpp"
#include "base/Time.hpp"
#include "common/Globals.hpp"
#include "director/Director.hpp"
#include "platform/FileSystem.hpp"
#include "render/Canvas.hpp"
#include "render/Image.hpp"
#include "render/Renderer.hpp"
#include "salon/HairSalon.hpp"
#include "scene/Scene.hpp"

namespace {

using namespace lumesca;

void LaunchOnce() {
    static const bool launched = [] {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lumesca_salon_bench";
        std::filesystem::create_directories(dir);
        eng::setWritableDirectory(dir);
        eng::setAssetDirectory(dir);
        eng::setLogToStderr(false);
        for (const char* name : {"Straight_Hair_1.png", "Curl_Hair_1.png", "Soft_Curl_Hair_1.png"})
            static_cast<void>(eng::Image(20, 160, {90, 60, 30, 255}).savePng((dir / name).string()));
        entry::nativeInit(768, 1024);
        // The host's frame loop is what runs the clock; here the benchmark is the loop.
        eng::Director::instance().startAnimation();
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

void BM_DrawSalon(benchmark::State& state) {
    LaunchOnce();
    eng::Director& director = eng::Director::instance();
    director.runWithScene(BuildSalon(static_cast<int>(state.range(0))));
    director.step(static_cast<float>(eng::kFrameSeconds));
    eng::Canvas canvas(768, 1024);
    eng::Renderer renderer(canvas);
    for (auto _ : state) renderer.render(*director.runningScene());
}

BENCHMARK(BM_BuildSalon)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepSalon)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawSalon)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace
