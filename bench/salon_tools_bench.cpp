// The hair salon's tools, one handled move each, over Egypt's hair (289 front and 78 back
// strands) in a launched game on the 768x1024 design frame, and a towel move among 2,000
// shampoo bubbles. Pictures are small fixtures written to a scratch folder, strands 20 x 160
// as in the tests. Cutting tools shorten the hair as they go: a pass stands for a move over
// hair in whatever state the earlier moves left it, as in play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "app/Entry.hpp"
#include "base/AutoreleasePool.hpp"
#include "base/Log.hpp"
#include "base/Time.hpp"
#include "common/GirlId.hpp"
#include "common/Globals.hpp"
#include "director/Director.hpp"
#include "platform/FileSystem.hpp"
#include "render/Image.hpp"
#include "render/Sprite.hpp"
#include "render/SpriteBatch.hpp"
#include "salon/HairSalon.hpp"
#include "scene/Scene.hpp"

namespace {

using namespace lumesca;

void LaunchOnce() {
    static const bool launched = [] {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lumesca_salon_tools_bench";
        std::filesystem::create_directories(dir);
        eng::setWritableDirectory(dir);
        eng::setAssetDirectory(dir);
        eng::setLogToStderr(false);
        for (const char* name : {"Straight_Hair_1.png", "Straight_Hair_2.png", "Curl_Hair_1.png",
                                 "Soft_Curl_Hair_1.png", "HairParticleImage.png"})
            static_cast<void>(eng::Image(20, 160, {90, 60, 30, 255}).savePng((dir / name).string()));
        entry::nativeInit(768, 1024);
        eng::Director::instance().startAnimation();
        return true;
    }();
    static_cast<void>(launched);
}

HairSalon* RunEgyptSalon() {
    LaunchOnce();
    SelectedGirl = static_cast<int>(GirlId::Egypt);
    eng::Director& director = eng::Director::instance();
    director.runWithScene(HairSalon::scene());
    director.step(static_cast<float>(eng::kFrameSeconds));
    return dynamic_cast<HairSalon*>(director.runningScene()->children().front());
}

using ToolMethod = void (HairSalon::*)(eng::Vec2);
constexpr ToolMethod kTools[] = {
    &HairSalon::Shampoo_Method, &HairSalon::Towel_Method,   &HairSalon::Shower_Method, &HairSalon::HairOilMethod,
    &HairSalon::CombMethod,     &HairSalon::DryerMethod,    &HairSalon::SccisorMethod, &HairSalon::TrimmerMethod,
    &HairSalon::StraightMethod, &HairSalon::SoftCurlMethod, &HairSalon::CurlMethod,    &HairSalon::RazorMethod,
    &HairSalon::ColorMethod,
};
constexpr const char* kToolNames[] = {"shampoo", "towel",        "shower",    "oil",  "comb",  "dryer", "scissor",
                                      "trimmer", "straightener", "soft curl", "curl", "razor", "colour"};

void BM_ToolMove(benchmark::State& state) {
    HairSalon* salon = RunEgyptSalon();
    const auto tool = static_cast<std::size_t>(state.range(0));
    state.SetLabel(kToolNames[tool]);
    salon->strokeStartPoint = {300, 700};
    salon->selectedColour = {251, 81, 0};
    bool left = false;
    for (auto _ : state) {
        // Back and forth across the crown, as a finger rubs.
        (salon->*kTools[tool])(left ? eng::Vec2{300, 720} : eng::Vec2{460, 760});
        left = !left;
        state.PauseTiming();
        // Bubbles, pieces and sprays pile up in play too, but each pass should measure one move.
        salon->bubbleBatch->removeAllChildren();
        eng::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
}

void BM_TowelAmongBubbles(benchmark::State& state) {
    HairSalon* salon = RunEgyptSalon();
    for (int i = 0; i < 2000; ++i) {
        eng::Sprite* bubble = salon->bubbleBatch->createSprite();
        bubble->setPosition({static_cast<float>(20 + i % 700), 40.0f + static_cast<float>(i % 30)});
        salon->bubbleBatch->addChild(bubble, 0, salon->bubbleTag++);
    }
    salon->strokeStartPoint = {300, 700};
    for (auto _ : state) salon->Towel_Method({384, 760});
    state.counters["bubbles"] = static_cast<double>(salon->bubbleBatch->children().size());
}

BENCHMARK(BM_ToolMove)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TowelAmongBubbles)->Unit(benchmark::kMicrosecond);

}  // namespace
