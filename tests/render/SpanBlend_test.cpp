// Every wide blend target and the scalar reference must paint the same bytes, and those bytes
// must be the ones the canvas has always painted (the hashes below were taken from the
// per-pixel code before any wide path or stepping shortcut existed).
#include "render/SpanBlend.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "render/Canvas.hpp"
#include "render/Texture.hpp"
#include "support/EngineFixture.hpp"
#include "support/ScratchDir.hpp"

namespace eng {
namespace {

// Straight-alpha pictures with clear, soft and opaque parts, so every blend branch is taken.
RefPtr<Texture> discTexture() {
    Image disc(37, 29);
    for (int y = 0; y < disc.height(); ++y)
        for (int x = 0; x < disc.width(); ++x) {
            // Distance from the middle texel (18, 14). Alpha is full up to 10 texels out and falls
            // to zero at 15: a distance of 12.5 gives 0.5, stored as 127. Clear texels keep their
            // colour values, so a blend that ignored alpha would show them.
            const float d = std::hypot(x - 18.0f, y - 14.0f);
            const float a = std::clamp((15 - d) / 5, 0.0f, 1.0f);
            disc.at(x, y) = {std::uint8_t(200 + x), std::uint8_t(7 * y), std::uint8_t(x ^ y), std::uint8_t(a * 255)};
        }
    return RefPtr<Texture>(Texture::create("disc", disc));
}
// Alpha is 255 throughout, while red follows the column and green the row, so a sample taken from
// the wrong texel changes the colour. The largest values, 22 * 11 = 242 and 16 * 15 = 240, still
// fit a byte.
RefPtr<Texture> opaqueTexture() {
    Image tile(23, 17);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) tile.at(x, y) = {std::uint8_t(x * 11), std::uint8_t(y * 15), 90, 255};
    return RefPtr<Texture>(Texture::create("tile", tile));
}

// One drawing and the hash its frame must have. The hash covers every pixel, so changing any
// number in a drawing that alters the frame calls for a new hash as well.
struct Scene {
    const char* name;
    std::uint64_t hash;  // FNV-1a of the premultiplied frame
    std::function<void(Canvas&, const Texture& disc, const Texture& tile)> draw;
};

// Derives a repeatable paint from a loop index, so each run draws the same frame. Every third
// index gets a colour tint and the others stay white.
Paint paintOf(int i) {
    Paint p;
    // The product and remainder are worked out before the subtraction, which keeps opacity within
    // 56..255: i = 22 gives 255 - 198 = 57, and i = 23 wraps round to 255 - 7 = 248.
    p.opacity = std::uint8_t(255 - i * 9 % 200);
    p.tint = i % 3 ? Color3{255, 255, 255} : Color3{std::uint8_t(90 + i), 255, std::uint8_t(200 - i)};
    return p;
}

const std::vector<Scene>& scenes() {
    // Built on the first call and shared by later ones. The drawings capture nothing and take the
    // canvas and both textures as arguments, so they can run again for each blend target.
    static const std::vector<Scene> table = {
        {"sprites, tint and opacity", 0x99fb22b48f9cb30aull,
         [](Canvas& c, const Texture& disc, const Texture& tile) {
             c.drawTexture(tile, Rect(0, 0, 23, 17), {131, 97}, Affine::identity());
             for (int i = 0; i < 40; ++i)
                 c.drawTexture(disc, Affine::translation(float(i * 29 % 110) - 9, float(i * 17 % 90) - 7), paintOf(i));
         }},
        {"flips", 0xc0ba6c805a142a5bull,
         [](Canvas& c, const Texture& disc, const Texture& tile) {
             for (int i = 0; i < 24; ++i) {
                 Paint p = paintOf(i);
                 // Four indexes in a row go through every flip combination: 0 has none, 1 flips x,
                 // 2 flips y, 3 flips both.
                 p.flipX = i % 2 == 1;
                 p.flipY = i % 4 >= 2;
                 c.drawTexture(i % 5 ? disc : tile, Affine::translation(float(i * 13 % 100), float(i * 7 % 80)), p);
             }
         }},
        {"rotation and scale", 0x6176247d776f29fcull,
         [](Canvas& c, const Texture& disc, const Texture& tile) {
             for (int i = 0; i < 30; ++i) {
                 // The x scale runs from 0.6 to 2.4 and the y scale from 0.8 to 2.0, so pictures
                 // are both shrunk and enlarged, mostly unevenly. Past i = 0 no angle is a
                 // multiple of 90.
                 const Affine at = Affine::translation(float(i * 23 % 120), float(i * 19 % 90)) *
                                   Affine::rotation(float(i) * 12.7f) *
                                   Affine::scaling(0.6f + float(i % 5) * 0.45f, 0.8f + float(i % 3) * 0.6f);
                 c.drawTexture(i % 4 ? disc : tile, at, paintOf(i));
             }
             c.drawTextureCentered(disc, Rect(3, 2, 30, 25), {60, 50}, {70, 40}, 33, {255, 180, 90, 200});
         }},
        {"stretched sub-rectangles", 0x64dcf311283edef7ull,
         [](Canvas& c, const Texture& disc, const Texture& tile) {
             // Fractional texel rectangles sampled far past their edges, so the walks clamp.
             for (int i = 0; i < 16; ++i) {
                 Paint p = paintOf(i);
                 p.flipX = i % 2 == 0;
                 p.flipY = i % 3 == 0;
                 const Rect texels = i % 2 ? Rect(2.3f, 1.7f, 11.4f, 9.9f) : Rect(0.5f, 0.25f, 20.75f, 16.5f);
                 // Mixes exact multiples of 90 with angles a hair off them: i = 3 gives 270, i = 1
                 // gives 90.01. The target size below goes from 9 by 70 to 84 by 10, so each axis
                 // is stretched by very different amounts.
                 const Affine at = Affine::translation(float(i * 37 % 110) - 10, float(i * 23 % 80) - 5) *
                                   Affine::rotation(float(i % 4) * 90 + float(i % 3) * 0.01f);
                 c.drawTexture(i % 3 ? disc : tile, texels, {float(9 + i * 5), float(70 - i * 4)}, at, p);
             }
         }},
        {"clipping", 0xece323aafda49d26ull,
         [](Canvas& c, const Texture& disc, const Texture& tile) {
             // The clip edges fall inside pixels rather than between them. Each push in this
             // drawing has its pop at the end.
             c.pushClip(Rect(10.5f, 7.25f, 93, 61));
             for (int i = 0; i < 20; ++i)
                 c.drawTexture(i % 3 ? disc : tile,
                               Affine::translation(float(i * 31 % 130) - 20, float(i * 11 % 100) - 15) *
                                   Affine::rotation(float(i % 2) * 41),
                               paintOf(i));
             // Reaches to 240 by 230, past both the canvas and the outer clip, which ends at 103.5
             // by 68.25.
             c.pushClip(Rect(40, 30, 200, 200));
             c.fillQuad({60, 40}, Affine::translation(30, 20) * Affine::rotation(19), {250, 20, 90, 140});
             c.popClip();
             c.popClip();
         }},
        {"blend modes", 0x8650cfcb830cf338ull,
         [](Canvas& c, const Texture& disc, const Texture& tile) {
             // Starts from full transparency, unlike the other drawings, so blending onto a
             // destination with alpha below 255 is covered too.
             c.clear({0, 0, 0, 0});
             for (int i = 0; i < 24; ++i) {
                 Paint p = paintOf(i);
                 p.blend = i % 2 ? BlendMode::add : BlendMode::over;
                 c.drawTexture(i % 3 ? disc : tile, Affine::translation(float(i * 17 % 110), float(i * 13 % 85)), p);
             }
             c.fillRect(Rect(5, 5, 90, 30), {10, 200, 60, 255}, BlendMode::add);
             c.fillRect(Rect(20, 40, 71, 33), {255, 255, 0, 120});
             c.fillRect(Rect(70, 10, 50, 70), {0, 40, 255, 255});
             // Same size as the target canvas, and transparent outside the disc. It is composited
             // twice, at full and at partial opacity, so both cases are part of the hash.
             Canvas other(c.width(), c.height());
             other.clear({0, 0, 0, 0});
             other.drawTexture(disc, Affine::translation(40, 30) * Affine::scaling(2, 2), paintOf(3));
             c.composite(other, 255);
             c.composite(other, 100);
         }},
    };
    return table;
}

std::vector<Pixel> render(const Scene& scene, const Texture& disc, const Texture& tile) {
    Canvas canvas(133, 101);  // an odd width, so every span ends in a partial vector
    canvas.clear({30, 60, 90, 255});
    scene.draw(canvas, disc, tile);
    // The blended bytes are compared as stored, before any conversion back to straight alpha could
    // round them. The return builds a vector from the pointer range, a copy that outlives the
    // local canvas.
    const Image& frame = canvas.premultiplied();
    return {frame.data(), frame.data() + std::size_t(frame.width()) * std::size_t(frame.height())};
}

std::uint64_t fnv1a(const std::vector<Pixel>& pixels) {
    std::uint64_t h = 1469598103934665603ull;
    // Channels go in one by one as r, g, b, a, so the result does not depend on how a pixel lies
    // in memory, but does depend on pixel order. The product wraps modulo 2^64, which unsigned
    // arithmetic defines.
    for (const Pixel& p : pixels)
        for (std::uint8_t b : {p.r, p.g, p.b, p.a}) h = (h ^ b) * 1099511628211ull;
    return h;
}

void savePicture(const std::vector<Pixel>& pixels, const std::string& label) {
    testing::ScratchDir dir("lumesca_blend_");
    dir.keep();
    // Must match the canvas size in render(), because the copy below writes as many pixels as the
    // vector holds. The pixels stay premultiplied, so translucent parts look darker in the saved
    // picture.
    Image image(133, 101);
    std::copy(pixels.begin(), pixels.end(), image.data());
    const std::filesystem::path file = dir.path() / (label + ".png");
    if (image.savePng(file.string())) ADD_FAILURE() << "frame saved to " << file.string();
}

// The forced blend path and the thread count are process-wide, so TearDown sets both again for
// whatever test runs next.
class SpanBlendTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Canvas::setThreads(1);
    }
    void TearDown() override {
        span_blend::force(span_blend::kBest);
        Canvas::setThreads(0);
        EngineFixture::TearDown();
    }
};

TEST_F(SpanBlendTest, TheForcedPathIsTheOneThatRuns) {
    // Scalar is checked by itself, whether or not targets() lists it.
    span_blend::force(span_blend::kScalar);
    EXPECT_EQ(span_blend::running(), span_blend::kScalar);
    for (std::int64_t target : span_blend::targets()) {
        span_blend::force(target);
        EXPECT_EQ(span_blend::running(), target) << span_blend::name(target);
    }
}

TEST_F(SpanBlendTest, EveryTargetPaintsTheReferenceBytes) {
    const RefPtr<Texture> disc = discTexture(), tile = opaqueTexture();
    for (const Scene& scene : scenes()) {
        SCOPED_TRACE(scene.name);
        // Needed for each scene, since the loop below leaves the last target of the previous scene
        // forced.
        span_blend::force(span_blend::kScalar);
        const std::vector<Pixel> reference = render(scene, *disc, *tile);
        // A wrong hash does not stop the test. The targets are still compared with this reference,
        // which tells a change common to all paths from one that differs in a single path.
        if (fnv1a(reference) != scene.hash) {
            ADD_FAILURE() << "the scalar reference no longer paints the bytes it always has";
            savePicture(reference, "scalar");
        }
        for (std::int64_t target : span_blend::targets()) {
            span_blend::force(target);
            const std::vector<Pixel> got = render(scene, *disc, *tile);
            // Compares the frames byte for byte with no tolerance; a rounding difference of one in
            // a single channel fails.
            if (got != reference) {
                ADD_FAILURE() << span_blend::name(target) << " differs from the scalar reference";
                savePicture(got, span_blend::name(target));
                savePicture(reference, "scalar");
            }
        }
    }
}

}  // namespace
}  // namespace eng
