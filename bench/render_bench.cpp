// Render and save costs of a typical busy frame: a full-screen background under 200
// alpha-blended 128x128 sprites on the 768x1024 design frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/AutoreleasePool.hpp"
#include "base/Ref.hpp"
#include "render/Canvas.hpp"
#include "render/Texture.hpp"

namespace {

using namespace eng;

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr int kSprites = 200;

struct Frame {
    RefPtr<Texture> background;
    RefPtr<Texture> sprite;
    std::vector<Vec2> positions;

    Frame() {
        Image bg(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                bg.at(x, y) = {std::uint8_t(x / 3), std::uint8_t(y / 4), std::uint8_t((x + y) / 7), 255};
        // A soft disc: opaque middle, fading rim, clear corners, like a sticker or a sparkle.
        Image disc(128, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const float d = std::hypot(x - 63.5f, y - 63.5f);
                const float a = std::clamp((64 - d) / 16, 0.0f, 1.0f);
                disc.at(x, y) = {std::uint8_t(200 + x / 3), std::uint8_t(100 + y), 60, std::uint8_t(a * 255)};
            }
        background = Texture::create("background", std::move(bg));
        sprite = Texture::create("disc", std::move(disc));
        AutoreleasePool::instance().drain();
        std::uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) & 0xFFFF;
        };
        for (int i = 0; i < kSprites; ++i)
            positions.push_back({float(next() % (kWidth - 64)), float(next() % (kHeight - 64))});
    }

    void draw(Canvas& canvas, float rotation) const {
        canvas.drawTexture(*background, Affine::identity());
        for (int i = 0; i < kSprites; ++i) {
            const Vec2 p = positions[size_t(i)];
            Paint paint;
            paint.opacity = std::uint8_t(155 + i % 100);
            paint.tint = {255, std::uint8_t(200 + i % 55), 255};
            const Affine at = Affine::translation(p.x, p.y) * Affine::rotation(rotation * float(i)) *
                              Affine::translation(-64, -64);
            canvas.drawTexture(*sprite, at, paint);
        }
    }
};

const Frame& frame() {
    static const Frame f;
    return f;
}

void BM_RenderFrame(benchmark::State& state) {
    Canvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        frame().draw(canvas, 0);
        benchmark::DoNotOptimize(canvas.premultiplied().data());
    }
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// The same frame with every sprite turned by a different angle (the general sampling path).
void BM_RenderFrameRotated(benchmark::State& state) {
    Canvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        frame().draw(canvas, 7.3f);
        benchmark::DoNotOptimize(canvas.premultiplied().data());
    }
}
BENCHMARK(BM_RenderFrameRotated)->Unit(benchmark::kMillisecond);

// What a screenshot costs once the frame is drawn: back to straight alpha, encode, write, rename.
void BM_SaveFramePng(benchmark::State& state) {
    Canvas canvas(kWidth, kHeight);
    frame().draw(canvas, 0);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "lumesca_render_bench.png";
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (!canvas.snapshot().savePng(path.string())) state.SkipWithError("cannot save");
        bytes = std::filesystem::file_size(path);
    }
    state.counters["file_KiB"] = double(bytes) / 1024;
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveFramePng)->Unit(benchmark::kMillisecond);

}  // namespace
