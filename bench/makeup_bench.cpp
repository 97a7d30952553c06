// The makeup studio's costs: building each girl's scene, one frame step of a built scene at
// rest, and drawing one frame of it. Pictures are plain PNGs of typical sizes written to a
// scratch folder once; the texture cache keeps them, so builds after the first measure the
// scene itself rather than the PNG decoder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>
#include <string>

#include "base/AutoreleasePool.hpp"
#include "base/Log.hpp"
#include "base/Time.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "makeup/MakeupContent.hpp"
#include "makeup/MakeupScenes.hpp"
#include "platform/FileSystem.hpp"
#include "platform/Format.hpp"
#include "render/Canvas.hpp"
#include "render/Image.hpp"
#include "render/Renderer.hpp"

namespace {

using namespace lumesca;

void writeAssets() {
    static bool written = false;
    if (written) return;
    written = true;
    const auto dir = std::filesystem::temp_directory_path() / "lumesca_makeup_bench";
    std::filesystem::create_directories(dir);
    eng::setAssetDirectory(dir);
    eng::setLogToStderr(false);
    auto put = [&](const std::string& name, int w, int h) {
        if (std::filesystem::exists(dir / name)) return;
        static_cast<void>(eng::Image(w, h, {180, 120, 200, 255}).savePng((dir / name).string()));
    };
    for (int id = 1; id <= 6; ++id) {
        const GirlContent& girl = *MakeupContentFor(id);
        put(girl.background, 768, 1024);
        for (const SpriteDef& s : girl.sprites) put(s.picture, 300, 300);
        for (const IconDef& i : girl.icons) put(i.picture, 120, 120);
        for (const ListDef& l : girl.lists)
            for (int k = 0; k < l.count; ++k) put(eng::format(l.thumbFormat.c_str(), l.firstFile + k), 100, 100);
    }
    put("Dubai_Girl_panel.png", 150, 700);
    put("INDpanel.png", 768, 160);
    eng::View::shared().setFrameSize({768, 1024});
    eng::View::shared().setDesignResolution({768, 1024}, eng::ResolutionPolicy::ExactFit);
    eng::Director::instance().setView(&eng::View::shared());
}

// Ids run from 1 to 6, and the default case serves 6. The pool holds the new scene, so it lasts
// only until the next drain unless something retains it.
eng::Scene* build(int id) {
    switch (id) {
        case 1: return indian_girl_makeup::scene();
        case 2: return Egypt_Girl_Makeup::scene();
        case 3: return Dubai_Girl_Makeup::scene();
        case 4: return Japanease_Girl_Makeup::scene();
        case 5: return Westurn_Girl_Makeup::scene();
        default: return Phase6_US::scene();
    }
}

void BM_BuildMakeupScene(benchmark::State& state) {
    writeAssets();
    const int id = static_cast<int>(state.range(0));
    eng::AutoreleasePool::instance().drain();
    build(id);  // fills the texture cache
    eng::AutoreleasePool::instance().drain();
    for (auto _ : state) {
        benchmark::DoNotOptimize(build(id));
        // Freeing the scene is kept out of the timing, and draining every time stops built scenes
        // from piling up.
        state.PauseTiming();
        eng::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMakeupScene)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

bool runAtRest(int id) {
    eng::Director& director = eng::Director::instance();
    director.reset();
    director.setView(&eng::View::shared());
    director.runWithScene(build(id));
    for (int i = 0; i < 120; ++i)
        director.step(static_cast<float>(eng::kFrameSeconds));  // past the strip's entry and the fly-in
    const eng::Scene* running = director.runningScene();
    const auto* scene = running && !running->children().empty()
                            ? dynamic_cast<const MakeupScene*>(running->children().front())
                            : nullptr;
    return scene && scene->stripLayer->position().x == 0 && scene->CharacterContainer->numberOfRunningActions() == 1;
}

void BM_StepMakeupScene(benchmark::State& state) {
    writeAssets();
    if (!runAtRest(static_cast<int>(state.range(0)))) state.SkipWithError("the scene did not come to rest");
    for (auto _ : state) eng::Director::instance().step(static_cast<float>(eng::kFrameSeconds));
}
BENCHMARK(BM_StepMakeupScene)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

void BM_RenderMakeupScene(benchmark::State& state) {
    writeAssets();
    if (!runAtRest(static_cast<int>(state.range(0)))) state.SkipWithError("the scene did not come to rest");
    eng::Canvas canvas(768, 1024);
    for (auto _ : state) {
        canvas.clear();
        eng::Renderer renderer(canvas);
        renderer.render(*eng::Director::instance().runningScene());
        benchmark::DoNotOptimize(canvas.premultiplied().data());
    }
}
BENCHMARK(BM_RenderMakeupScene)->DenseRange(1, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
