// Render and save costs of a typical busy frame: a full-screen background under 200
// alpha-blended 128x128 sprites on the 768x1024 design frame.
#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "base/AutoreleasePool.hpp"
#include "base/Ref.hpp"
#include "render/Canvas.hpp"
#include "render/Image.hpp"
#include "render/SpanBlend.hpp"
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
            const Affine at =
                Affine::translation(p.x, p.y) * Affine::rotation(rotation * float(i)) * Affine::translation(-64, -64);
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
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame with every sprite turned by a different angle (the general sampling path).
void BM_RenderFrameRotated(benchmark::State& state) {
    Canvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        frame().draw(canvas, 7.3f);
        benchmark::DoNotOptimize(canvas.premultiplied().data());
    }
}
BENCHMARK(BM_RenderFrameRotated)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame at the default thread setting (threads 0, as the game runs) and on one thread,
// through the wide blend the CPU runs best (path 1) and through the forced scalar reference
// (path 0), unrotated (0) and rotated (1), in repetitions whose medians are reported; add
// --benchmark_enable_random_interleaving=true so a noisy machine's slow spells fall on every
// path alike. Real time: at the default setting the render threads do the drawing.
void BM_RenderFramePath(benchmark::State& state) {
    const bool rotated = state.range(0) != 0;
    const bool wide = state.range(1) != 0;
    Canvas::setThreads(int(state.range(2)));
    span_blend::force(wide ? span_blend::kBest : span_blend::kScalar);
    state.SetLabel(span_blend::name(span_blend::running()));
    Canvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        frame().draw(canvas, rotated ? 7.3f : 0);
        benchmark::DoNotOptimize(canvas.premultiplied().data());
    }
    span_blend::force(span_blend::kBest);
    Canvas::setThreads(0);
}
BENCHMARK(BM_RenderFramePath)
    ->ArgNames({"rotated", "wide", "threads"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The frame in row bands over 1, 4 and 8 render threads (the same bytes each time), and at
// the default setting (0): it should be as fast as the best count.
void BM_RenderFrameBands(benchmark::State& state) {
    Canvas::setThreads(int(state.range(0)));
    Canvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        frame().draw(canvas, 0);
        benchmark::DoNotOptimize(canvas.premultiplied().data());
    }
    Canvas::setThreads(0);
}
BENCHMARK(BM_RenderFrameBands)->Arg(0)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderFrameRotatedBands(benchmark::State& state) {
    Canvas::setThreads(int(state.range(0)));
    Canvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        frame().draw(canvas, 7.3f);
        benchmark::DoNotOptimize(canvas.premultiplied().data());
    }
    Canvas::setThreads(0);
}
BENCHMARK(BM_RenderFrameRotatedBands)->Arg(0)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// libpng writing `image` as RGB; `level` -1 and `upOnly` false are libpng's own defaults
// (zlib's level 6, a filter chosen per row), level 1 with Up alone is how frames were written
// before our own writer.
std::vector<std::uint8_t> encodeWithLibpng(const Image& image, int level, bool upOnly) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* v = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            v->insert(v->end(), data, data + n);
        },
        nullptr);
    if (level >= 0) png_set_compression_level(png, level);
    if (upOnly) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    std::vector<png_bytep> rows(size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) rows[size_t(y)] = (png_bytep)(&image.at(0, y));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

const Image& drawnFrame() {
    static const Image picture = [] {
        Canvas canvas(kWidth, kHeight);
        frame().draw(canvas, 0);
        return canvas.snapshot();
    }();
    return picture;
}

// Encoding alone, ours against libpng's, on the drawn frame. The three run side by side so their
// ratio holds within one run of a noisy machine.
void BM_EncodePng(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) bytes = drawnFrame().encodePng().size();
    state.counters["file_KiB"] = double(bytes) / 1024;
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

void BM_EncodePngLibpngDefaults(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) bytes = encodeWithLibpng(drawnFrame(), -1, false).size();
    state.counters["file_KiB"] = double(bytes) / 1024;
}
BENCHMARK(BM_EncodePngLibpngDefaults)->Unit(benchmark::kMillisecond);

void BM_EncodePngLibpngFastestUp(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) bytes = encodeWithLibpng(drawnFrame(), 1, true).size();
    state.counters["file_KiB"] = double(bytes) / 1024;
}
BENCHMARK(BM_EncodePngLibpngFastestUp)->Unit(benchmark::kMillisecond);

// libpng reading a PNG from memory into RGBA rows, the way pictures were read before the
// common ones went through libdeflate.
std::vector<Pixel> decodeWithLibpng(const std::vector<std::uint8_t>& file) {
    struct Reader {
        const std::vector<std::uint8_t>* file;
        std::size_t at;
    } reader{&file, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<Pixel> pixels;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return {};
    }
    png_set_read_fn(png, &reader, [](png_structp p, png_bytep out, png_size_t n) {
        auto* r = static_cast<Reader*>(png_get_io_ptr(p));
        std::memcpy(out, r->file->data() + r->at, n);
        r->at += n;
    });
    png_read_info(png, info);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    pixels.resize(std::size_t(w) * h);
    std::vector<png_bytep> rows(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(pixels.data() + std::size_t(y) * w);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return pixels;
}

// Reading the drawn frame back, as the texture cache reads a picture: ours (libdeflate's
// inflate) against libpng's, on the file libpng writes by default (the kind art comes as).
void BM_DecodePng(benchmark::State& state) {
    const std::vector<std::uint8_t> file = encodeWithLibpng(drawnFrame(), -1, false);
    for (auto _ : state) benchmark::DoNotOptimize(Image::decodePng(file.data(), file.size()));
}
BENCHMARK(BM_DecodePng)->Unit(benchmark::kMillisecond);

void BM_DecodePngLibpng(benchmark::State& state) {
    const std::vector<std::uint8_t> file = encodeWithLibpng(drawnFrame(), -1, false);
    for (auto _ : state) benchmark::DoNotOptimize(decodeWithLibpng(file));
}
BENCHMARK(BM_DecodePngLibpng)->Unit(benchmark::kMillisecond);

// The share capture end to end: draw the frame, back to straight alpha, encode, write, rename.
void BM_ShareCapture(benchmark::State& state) {
    Canvas canvas(kWidth, kHeight);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "lumesca_share_bench.png";
    for (auto _ : state) {
        frame().draw(canvas, 0);
        if (!canvas.snapshot().savePng(path.string())) state.SkipWithError("cannot save");
    }
    state.counters["file_KiB"] = double(std::filesystem::file_size(path)) / 1024;
    std::filesystem::remove(path);
}
BENCHMARK(BM_ShareCapture)->Unit(benchmark::kMillisecond);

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
