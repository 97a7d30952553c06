// The GL path against the software canvas, CPU time per frame, interleaved in one run so both
// see the same machine: each pass draws the frame once each way (which goes first alternates),
// and the process CPU time of each is added up on its own: the caller's thread, the canvas's
// render threads and Mesa's rasteriser threads alike (llvmpipe, a GL with no GPU, so this
// is the worst case for GL). A GL frame is complete when glFinish returns.
//   reference: the render benchmark's busy frame, a full-screen background under 200
//              alpha-blended 128x128 sprites on the 768x1024 design frame;
//   salon:     the first salon's heaviest frame, girl 1 half-way through a shampoo stroke
//              (bubbles over the strands), as the render entry draws it.
// Counters: gl_cpu_ms and software_cpu_ms per frame; gl_caller_cpu_ms, the part of a GL frame
// spent on the calling thread (recording the frame and handing it to GL: what the game's own
// thread pays where a GPU does the rest); uploads_per_frame, the pictures uploaded
// per GL frame once the first frame has uploaded them (at rest it must be 0). Nine
// repetitions, medians reported.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <vector>

#include "SalonLaunch.hpp"
#include "base/AutoreleasePool.hpp"
#include "base/Ref.hpp"
#include "base/Time.hpp"
#include "common/Globals.hpp"
#include "director/Director.hpp"
#include "director/Screen.hpp"
#include "render/Canvas.hpp"
#include "render/GlPainter.hpp"
#include "render/Image.hpp"
#include "render/Texture.hpp"
#include "salon/HairSalon.hpp"
#include "scene/Scene.hpp"
#include "support/EglContext.hpp"

namespace {

using namespace lumesca;

constexpr int kWidth = 768;
constexpr int kHeight = 1024;

double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The render benchmark's reference frame (bench/render_bench.cpp), drawn the same way.
struct ReferenceFrame {
    eng::RefPtr<eng::Texture> background;
    eng::RefPtr<eng::Texture> sprite;
    std::vector<eng::Vec2> positions;

    ReferenceFrame() {
        eng::Image bg(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                bg.at(x, y) = {std::uint8_t(x / 3), std::uint8_t(y / 4), std::uint8_t((x + y) / 7), 255};
        eng::Image disc(128, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const float d = std::hypot(float(x) - 63.5f, float(y) - 63.5f);
                const float a = std::clamp((64 - d) / 16, 0.0f, 1.0f);
                disc.at(x, y) = {std::uint8_t(200 + x / 3), std::uint8_t(100 + y), 60, std::uint8_t(a * 255)};
            }
        background = eng::Texture::create("background", std::move(bg));
        sprite = eng::Texture::create("disc", std::move(disc));
        eng::AutoreleasePool::instance().drain();
        std::uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) & 0xFFFF;
        };
        for (int i = 0; i < 200; ++i)
            positions.push_back({float(next() % (kWidth - 64)), float(next() % (kHeight - 64))});
    }

    void draw(eng::Canvas& canvas) const {
        canvas.drawTexture(*background, eng::Affine::identity());
        for (int i = 0; i < 200; ++i) {
            const eng::Vec2 p = positions[std::size_t(i)];
            eng::Paint paint;
            paint.opacity = std::uint8_t(155 + i % 100);
            paint.tint = {255, std::uint8_t(200 + i % 55), 255};
            canvas.drawTexture(*sprite, eng::Affine::translation(p.x, p.y) * eng::Affine::translation(-64, -64), paint);
        }
    }
};

// Runs the two ways of drawing one frame in turns and reports each one's CPU time.
void Interleave(benchmark::State& state, const std::function<void()>& gl, const std::function<void()>& software) {
    eng::GlPainter& painter = eng::GlPainter::instance();
    gl();  // the first frame uploads the pictures
    software();
    const std::uint64_t uploads = painter.uploads();
    double glSeconds = 0, glCallerSeconds = 0, softwareSeconds = 0;
    bool glFirst = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool doGl = (turn == 0) == glFirst;
            const double start = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            const double callerStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            (doGl ? gl : software)();
            (doGl ? glSeconds : softwareSeconds) += cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start;
            if (doGl) glCallerSeconds += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - callerStart;
        }
        glFirst = !glFirst;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["gl_cpu_ms"] = glSeconds * 1000 / frames;
    state.counters["gl_caller_cpu_ms"] = glCallerSeconds * 1000 / frames;
    state.counters["software_cpu_ms"] = softwareSeconds * 1000 / frames;
    state.counters["uploads_per_frame"] = static_cast<double>(painter.uploads() - uploads) / frames;
}

eng::testing::EglContext* Context() {
    static eng::testing::EglContext* context = new eng::testing::EglContext(kWidth, kHeight);
    return context;
}

void BM_ReferenceFrame(benchmark::State& state) {
    if (!Context()->ok()) {
        state.SkipWithError(("no OpenGL ES context: " + Context()->why()).c_str());
        return;
    }
    static const ReferenceFrame frame;
    eng::Canvas recorder(kWidth, kHeight, eng::Canvas::Mode::record);
    eng::Canvas canvas(kWidth, kHeight);
    Interleave(
        state,
        [&] {
            frame.draw(recorder);
            const std::vector<eng::Canvas::Command> calls = recorder.takeRecording();
            eng::GlPainter::instance().draw(calls, {float(kWidth), float(kHeight)}, kWidth, kHeight);
            glFinish();
        },
        [&] {
            frame.draw(canvas);
            benchmark::DoNotOptimize(canvas.premultiplied().data());
        });
}

void BM_SalonHeaviestFrame(benchmark::State& state) {
    if (!Context()->ok()) {
        state.SkipWithError(("no OpenGL ES context: " + Context()->why()).c_str());
        return;
    }
    static const bool launched = [] {
        bench::LaunchSalonGame("lumesca_gl_bench");
        SelectedGirl = 1;
        eng::Director& director = eng::Director::instance();
        director.runWithScene(HairSalon::scene());
        director.step(static_cast<float>(eng::kFrameSeconds));
        auto* salon = dynamic_cast<HairSalon*>(director.runningScene()->children().front());
        if (!salon) return false;
        for (int i = 0; i < 30; ++i) {
            salon->Shampoo_Method({330.0f + float(i) * 4, 760.0f - float(i) * 6});
            director.step(static_cast<float>(eng::kFrameSeconds));
        }
        return true;
    }();
    if (!launched) {
        state.SkipWithError("no salon");
        return;
    }
    eng::Canvas canvas(kWidth, kHeight);
    Interleave(
        state,
        [] {
            static_cast<void>(eng::presentScreen());
            glFinish();
        },
        [&] {
            eng::drawScreen(canvas);
            benchmark::DoNotOptimize(canvas.premultiplied().data());
        });
}

BENCHMARK(BM_ReferenceFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SalonHeaviestFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
