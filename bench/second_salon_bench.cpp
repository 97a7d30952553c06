// The second salon's costs for the girl with the most roots (Dubai, 279), in a launched game on
// the 768x1024 design frame: building the scene (pictures already in the texture cache), one
// frame step at rest and during a dryer stroke, one handled move of each tool over all her
// strands, one frame drawn, and a frame of the cross-fade from the first salon into this one.
// Frames are drawn as the game draws them: the screen at the default thread setting, its pixels
// read back, in real time since the render threads do the drawing. Pictures are small fixtures
// in a scratch folder, in the tests' sizes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <utility>

#include "ScreenFrames.hpp"
#include "app/Entry.hpp"
#include "base/AutoreleasePool.hpp"
#include "base/Log.hpp"
#include "base/Time.hpp"
#include "common/Globals.hpp"
#include "director/Director.hpp"
#include "director/Transition.hpp"
#include "director/View.hpp"
#include "input/Touch.hpp"
#include "platform/FileSystem.hpp"
#include "render/Image.hpp"
#include "render/Sprite.hpp"
#include "scene/Scene.hpp"
#include "salon/HairSalon.hpp"
#include "second_salon/Tool.hpp"
#include "second_salon/phase1_indianHairSaloon.hpp"

namespace {

using namespace lumesca;

constexpr int kDubai = 3;

void LaunchOnce() {
    static const bool launched = [] {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lumesca_second_salon_bench";
        std::filesystem::create_directories(dir);
        eng::setWritableDirectory(dir);
        eng::setAssetDirectory(dir);
        eng::setLogToStderr(false);
        const std::pair<const char*, std::pair<int, int>> pictures[] = {
            {"INDpanel.png", {768, 560}},         {"hide_dot.png", {4, 4}},
            {"hide_dot_large.png", {60, 60}},     {"3.DUBAI.png", {420, 320}},
            {"DUBAI_char1_face.png", {360, 440}}, {"Def_hair_stright_Gray_1.png", {6, 300}},
            {"INDface_shower.png", {200, 500}},   {"INDshampoo_bubble.png", {30, 30}},
            {"INDwater_drop_1.png", {20, 20}},
            // The first salon's hair, for the cross-fade out of it.
            {"Straight_Hair_1.png", {20, 160}},   {"Curl_Hair_1.png", {20, 160}},
            {"Soft_Curl_Hair_1.png", {20, 160}},
        };
        for (const auto& [name, size] : pictures)
            static_cast<void>(eng::Image(size.first, size.second, {90, 60, 30, 255}).savePng((dir / name).string()));
        entry::nativeInit(768, 1024);
        eng::Director::instance().startAnimation();
        return true;
    }();
    static_cast<void>(launched);
}

eng::Scene* BuildSalon() {
    SelectedGirl = kDubai;
    return phase1_indianHairSaloon::scene();
}

void Touch(eng::TouchPhase phase, eng::Vec2 at) {
    eng::Director::instance().queueTouches(phase, {{1, eng::View::shared().designToView(at)}});
}

phase1_indianHairSaloon* RunSalon() {
    eng::Director& director = eng::Director::instance();
    director.runWithScene(BuildSalon());
    for (int i = 0; i < 130; ++i) director.step(static_cast<float>(eng::kFrameSeconds));  // the strip has slid in
    return dynamic_cast<phase1_indianHairSaloon*>(director.runningScene()->children().front());
}

void BM_BuildSecondSalon(benchmark::State& state) {
    LaunchOnce();
    BuildSalon();  // fills the texture cache
    eng::AutoreleasePool::instance().drain();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildSalon());
        state.PauseTiming();
        eng::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
}

void BM_StepSecondSalonAtRest(benchmark::State& state) {
    LaunchOnce();
    RunSalon();
    eng::Director& director = eng::Director::instance();
    for (auto _ : state) director.step(static_cast<float>(eng::kFrameSeconds));
}

void BM_StepSecondSalonDryerStroke(benchmark::State& state) {
    LaunchOnce();
    RunSalon();
    second_salon::SetCurrentTool(second_salon::Tool::Dryer);
    eng::Director& director = eng::Director::instance();
    Touch(eng::TouchPhase::Began, {413, 701});
    director.step(static_cast<float>(eng::kFrameSeconds));
    float x = 380;
    for (auto _ : state) {
        x = x > 450 ? 380 : x + 1;
        Touch(eng::TouchPhase::Moved, {x, 701});
        director.step(static_cast<float>(eng::kFrameSeconds));
    }
    Touch(eng::TouchPhase::Ended, {x, 701});
    director.step(static_cast<float>(eng::kFrameSeconds));
}

// One move of the tool `state.range(0)` over the hair, each step of which handles that move.
void BM_ToolMove(benchmark::State& state) {
    LaunchOnce();
    phase1_indianHairSaloon* salon = RunSalon();
    const auto tool = static_cast<second_salon::Tool>(state.range(0));
    second_salon::SetCurrentTool(tool);
    if (tool == second_salon::Tool::Colour) salon->Color_Selection_Action(salon->colorBottles[7]);
    eng::Director& director = eng::Director::instance();
    Touch(eng::TouchPhase::Began, {413, 701});
    director.step(static_cast<float>(eng::kFrameSeconds));
    float y = 650;
    for (auto _ : state) {
        y = y > 760 ? 650 : y + 1;
        Touch(eng::TouchPhase::Moved, {413, y});
        director.step(static_cast<float>(eng::kFrameSeconds));
        state.PauseTiming();
        // The cutting tools would have nothing left to cut: give the hair back.
        for (const phase1_indianHairSaloon::Strand& strand : salon->strands) {
            strand.hair->setScaleY(strand.hair->parent() == salon ? 1.0f : 3.0f);
            strand.hair->setVisible(true);
        }
        state.ResumeTiming();
    }
    Touch(eng::TouchPhase::Ended, {413, y});
    director.step(static_cast<float>(eng::kFrameSeconds));
}

void BM_DrawSecondSalon(benchmark::State& state) {
    LaunchOnce();
    RunSalon();
    bench::DrawScreenFrames(state, state.range(0) != 0);
}

// Half-way through a one-second cross-fade from Dubai's first salon into this one: both scenes
// drawn, the new one laid over the old.
void BM_DrawCrossFadeIntoSecondSalon(benchmark::State& state) {
    LaunchOnce();
    eng::Director& director = eng::Director::instance();
    SelectedGirl = kDubai;
    director.runWithScene(HairSalon::scene());
    director.step(static_cast<float>(eng::kFrameSeconds));
    director.replaceScene(eng::Transition::crossFade(1.0f, BuildSalon()));
    for (int i = 0; i < 30; ++i) director.step(static_cast<float>(eng::kFrameSeconds));
    if (!director.transition()) {
        state.SkipWithError("the cross-fade is not running");
        return;
    }
    bench::DrawScreenFrames(state, state.range(0) != 0);
}

}  // namespace

// Through the wide blend (1) and the scalar reference (0).
BENCHMARK(BM_DrawSecondSalon)->ArgName("wide")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawCrossFadeIntoSecondSalon)
    ->ArgName("wide")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BuildSecondSalon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepSecondSalonAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepSecondSalonDryerStroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToolMove)->DenseRange(13, 20)->Arg(10)->Unit(benchmark::kMicrosecond);
