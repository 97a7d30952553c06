// The GL executor against the software canvas: one recording, carried out by both, on Mesa's
// software rasteriser with no display. Skipped (with the reason) where no EGL context can be had.
#include "render/GlPainter.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/AutoreleasePool.hpp"
#include "base/Ref.hpp"
#include "render/Canvas.hpp"
#include "render/Texture.hpp"
#include "render/TextureCache.hpp"
#include "support/EglContext.hpp"
#include "support/EngineFixture.hpp"
#include "support/FrameCompare.hpp"

namespace eng {
namespace {

using testing::compareFrames;
using testing::EglContext;
using testing::FrameDifference;

// A picture whose every texel differs from its neighbours, so a texel off by one shows.
Image patternImage(int w, int h, bool clearColumn) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.at(x, y) = {std::uint8_t(x * 37 + y * 11), std::uint8_t(y * 53 + x * 5), std::uint8_t((x ^ y) * 29),
                              std::uint8_t(clearColumn && x == 0 ? 0 : 140 + (x * 7 + y * 13) % 116)};
    return image;
}

class GlPainterTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_picture = Texture::create("pattern", patternImage(12, 9, true));
        m_opaque = Texture::create("opaque", patternImage(7, 5, false));
        AutoreleasePool::instance().drain();
    }

    // A context whose framebuffer is w x h, made current; the painter starts afresh in it,
    // as after a native-init.
    std::unique_ptr<EglContext> context(int w, int h) {
        auto c = std::make_unique<EglContext>(w, h);
        if (c->ok()) GlPainter::instance().invalidate();
        return c;
    }

    // Draws `calls` with GL into a w x h framebuffer and reads it back.
    static Image drawWithGl(const Canvas& canvas, int w, int h) {
        GlPainter::instance().draw(canvas.recording(), {float(canvas.width()), float(canvas.height())}, w, h);
        return GlPainter::readPixels(w, h);
    }

    RefPtr<Texture> m_picture;
    RefPtr<Texture> m_opaque;
};

#define REQUIRE_GL(context)                                                                   \
    do {                                                                                      \
        if (!(context)->ok()) GTEST_SKIP() << "no OpenGL ES context here: " << (context)->why(); \
    } while (0)

struct DrawingCase {
    const char* name;
    int targetWidth;  // pixels of the GL framebuffer; the canvas is 160 x 120
    int targetHeight;
    std::function<void(Canvas&, const Texture& picture, const Texture& opaque)> draw;
};

void background(Canvas& canvas, const Texture& opaque) {
    canvas.clear({30, 40, 50, 255});
    canvas.drawTexture(opaque, Rect(0, 0, 7, 5), {160, 120}, Affine::identity());
}

// A turned picture half outside a clip: the stretch moves its edges, the clip's and the texels'.
void clippedTurnedPicture(Canvas& c, const Texture& p, const Texture& o) {
    background(c, o);
    c.pushClip(Rect(20, 20, 100, 70));
    c.drawTexture(p, Rect(0, 0, 12, 9), {48, 36}, Affine::translation(30, 30) * Affine::rotation(15));
    c.popClip();
}

// Every kind of call the canvas has, a few at a time; each case sets the two executors apart
// if one of them gets its part wrong.
const std::vector<DrawingCase>& drawingCases() {
    static const std::vector<DrawingCase> cases = {
        {"tint and opacity", 160, 120,
         [](Canvas& c, const Texture& p, const Texture& o) {
             background(c, o);
             for (int i = 0; i < 6; ++i) {
                 Paint paint;
                 paint.tint = {255, std::uint8_t(60 + i * 30), std::uint8_t(250 - i * 40)};
                 paint.opacity = std::uint8_t(70 + i * 37);
                 c.drawTexture(p, Affine::translation(float(5 + i * 25), float(10 + i * 15)), paint);
             }
         }},
        {"flips", 160, 120,
         [](Canvas& c, const Texture& p, const Texture& o) {
             background(c, o);
             for (int i = 0; i < 4; ++i) {
                 Paint paint;
                 paint.flipX = i & 1;
                 paint.flipY = i & 2;
                 c.drawTexture(p, Rect(0, 0, 12, 9), {36, 27}, Affine::translation(float(8 + i * 38), 40), paint);
             }
         }},
        {"rotation and scale", 160, 120,
         [](Canvas& c, const Texture& p, const Texture& o) {
             background(c, o);
             for (int i = 0; i < 5; ++i)
                 c.drawTexture(p, Rect(0, 0, 12, 9), {24, 18},
                               Affine::translation(float(20 + i * 28), float(30 + i * 14)) *
                                   Affine::rotation(float(i * 33 + 10)) * Affine::scaling(1.0f + float(i) * 0.4f, 1.3f));
             c.drawTextureCentered(p, Rect(0, 0, 12, 9), {80, 60}, {40, 30}, 71, {255, 200, 150, 230});
         }},
        {"sub-rectangles", 160, 120,
         [](Canvas& c, const Texture& p, const Texture& o) {
             background(c, o);
             c.drawTexture(p, Rect(3, 2, 5, 4), {30, 24}, Affine::translation(10, 10));
             c.drawTexture(p, Rect(6, 0, 6, 9), {6, 9}, Affine::translation(60, 70));
             c.drawTexture(p, Rect(1, 5, 10, 4), {50, 20}, Affine::translation(90, 20) * Affine::rotation(-20));
         }},
        {"every blend mode the particles use", 160, 120,
         [](Canvas& c, const Texture& p, const Texture& o) {
             background(c, o);
             for (int i = 0; i < 30; ++i)
                 c.drawTextureCentered(p, Rect(0, 0, 12, 9), {float(10 + i * 5), float(20 + (i * 37) % 80)},
                                       {16, 12}, float(i * 23),
                                       {255, std::uint8_t(128 + i * 4), 64, std::uint8_t(60 + i * 6)},
                                       i % 2 ? BlendMode::add : BlendMode::over);
             c.fillRect(Rect(40, 40, 60, 30), {200, 50, 20, 120}, BlendMode::add);
         }},
        {"nested clips", 160, 120,
         [](Canvas& c, const Texture& p, const Texture& o) {
             background(c, o);
             c.pushClip(Rect(10.5f, 12.25f, 120, 90));
             c.drawTexture(p, Rect(0, 0, 12, 9), {160, 120}, Affine::identity());
             c.pushClip(Rect(40, 30, 200, 40));
             c.fillQuad({100, 60}, Affine::translation(20, 10) * Affine::rotation(25), {20, 220, 90, 200});
             c.popClip();
             c.fillRect(Rect(0, 0, 30, 120), {250, 250, 0, 100});
             c.popClip();
             c.fillRect(Rect(140, 0, 20, 20), {0, 0, 255, 255});
         }},
        {"a cross-fade layer", 160, 120,
         [](Canvas& c, const Texture& p, const Texture& o) {
             background(c, o);
             Canvas layer(c.width(), c.height(), c.mode());
             layer.clear({0, 0, 0, 0});
             layer.drawTexture(p, Rect(0, 0, 12, 9), {80, 60}, Affine::translation(30, 30));
             layer.fillRect(Rect(100, 10, 40, 40), {255, 255, 255, 180});
             c.pushClip(Rect(0, 20, 160, 80));
             c.composite(std::move(layer), 150);
             c.popClip();
         }},
        {"stretched onto a tall surface", 120, 300, clippedTurnedPicture},
        {"stretched onto a wide surface", 400, 90, clippedTurnedPicture},
    };
    return cases;
}

TEST_F(GlPainterTest, EveryKindOfCallMatchesTheSoftwareCanvasWithinTheTolerance) {
    // The tolerance. Same size: GPU rounding (up to 3 levels) anywhere, and at most 0.5% of the
    // pixels further off, a neighbour's colour on edges the two rasterisers share out
    // differently. Stretched: texel boundaries move by up to a pixel, so at most 5%. Either
    // way at most 0.2% may match none of the 3 x 3 canvas pixels around their own.
    for (const DrawingCase& drawing : drawingCases()) {
        SCOPED_TRACE(drawing.name);
        const auto gl = context(drawing.targetWidth, drawing.targetHeight);
        REQUIRE_GL(gl);
        Canvas canvas(160, 120, Canvas::Mode::record);
        drawing.draw(canvas, *m_picture, *m_opaque);
        const Image drawn = drawWithGl(canvas, drawing.targetWidth, drawing.targetHeight);
        const Image& software = canvas.premultiplied();
        const FrameDifference d = compareFrames(drawn, software);
        const bool stretched = drawing.targetWidth != 160 || drawing.targetHeight != 120;
        std::cout << "[ " << drawing.name << " ] " << d << "\n";
        EXPECT_LE(d.differing, stretched ? 0.05 : 0.005) << d;
        EXPECT_LE(d.unmatched, 0.002) << d;
        testing::saveFramesOnFailure(drawing.name, drawn, software);
    }
}

TEST_F(GlPainterTest, PicturesAreUploadedOnceAndFreedWhenTheTextureGoes) {
    const auto gl = context(160, 120);
    REQUIRE_GL(gl);
    GlPainter& painter = GlPainter::instance();
    RefPtr<Texture> passing(Texture::create("passing", patternImage(5, 5, false)));
    AutoreleasePool::instance().drain();
    auto frame = [&] {
        Canvas canvas(160, 120, Canvas::Mode::record);
        background(canvas, *m_opaque);
        canvas.drawTexture(*m_picture, Affine::translation(10, 10));
        if (passing) canvas.drawTexture(*passing, Affine::translation(50, 50));
        canvas.drawTexture(*m_picture, Affine::translation(90, 10));
        static_cast<void>(drawWithGl(canvas, 160, 120));
    };
    const std::uint64_t before = painter.uploads();
    frame();
    EXPECT_EQ(painter.uploads() - before, 3u);
    EXPECT_EQ(painter.uploadedTextures(), 3u);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(painter.uploads() - before, 3u) << "a frame at rest uploads nothing";
    passing.reset();  // its last holder lets go: the GL texture goes on the next draw
    EXPECT_EQ(painter.uploadedTextures(), 2u);
    frame();
    EXPECT_EQ(painter.uploads() - before, 3u);
}

TEST_F(GlPainterTest, EmptyingTheCacheKeepsTheUploadOfAPictureOnScreenAndFreesOneNobodyShows) {
    const auto gl = context(160, 120);
    REQUIRE_GL(gl);
    GlPainter& painter = GlPainter::instance();
    TextureCache& cache = TextureCache::instance();
    const RefPtr<Texture> shown(cache.addTexture("shown", patternImage(6, 6, false)));  // a sprite holds it
    cache.addTexture("cached only", patternImage(5, 5, false));
    AutoreleasePool::instance().drain();
    auto frame = [&](bool withCachedOnly) {
        Canvas canvas(160, 120, Canvas::Mode::record);
        background(canvas, *m_opaque);
        canvas.drawTexture(*shown, Affine::translation(10, 10));
        if (withCachedOnly) canvas.drawTexture(*cache.findTexture("cached only"), Affine::translation(60, 10));
        static_cast<void>(drawWithGl(canvas, 160, 120));
    };
    const std::uint64_t before = painter.uploads();
    frame(true);
    EXPECT_EQ(painter.uploadedTextures(), 3u);
    cache.removeAll();  // as before the share capture
    EXPECT_EQ(painter.uploadedTextures(), 2u) << "the picture only the cache held is gone, and its upload";
    EXPECT_EQ(cache.textureForFile("shown"), shown.get()) << "a picture on screen is handed out again";
    frame(false);
    frame(false);
    EXPECT_EQ(painter.uploads() - before, 3u) << "nothing is uploaded again";
    cache.removeAll();
}

TEST_F(GlPainterTest, ConsecutiveCallsWithOnePictureBlendAndClipAreOneDraw) {
    const auto gl = context(160, 120);
    REQUIRE_GL(gl);
    Canvas canvas(160, 120, Canvas::Mode::record);
    canvas.clear();
    for (int i = 0; i < 50; ++i) canvas.drawTexture(*m_picture, Affine::translation(float(i), float(i)));
    for (int i = 0; i < 50; ++i)
        canvas.drawTextureCentered(*m_picture, Rect(0, 0, 12, 9), {80, 60}, {10, 10}, float(i), {255, 255, 255, 200},
                                   BlendMode::add);
    canvas.fillRect(Rect(0, 0, 10, 10), {255, 0, 0, 255});
    static_cast<void>(drawWithGl(canvas, 160, 120));
    EXPECT_EQ(GlPainter::instance().lastDrawCalls(), 3);
}

TEST_F(GlPainterTest, ALostContextComesBackFromThePixelsInMemory) {
    auto gl = context(160, 120);
    REQUIRE_GL(gl);
    auto record = [&] {
        auto canvas = std::make_unique<Canvas>(160, 120, Canvas::Mode::record);
        drawingCases()[4].draw(*canvas, *m_picture, *m_opaque);
        return canvas;
    };
    const Image first = drawWithGl(*record(), 160, 120);
    const std::uint64_t before = GlPainter::instance().uploads();
    gl->destroy();
    gl.reset();
    const auto again = context(160, 120);
    ASSERT_TRUE(again->ok()) << again->why();
    const Image second = drawWithGl(*record(), 160, 120);
    EXPECT_EQ(compareFrames(second, first).largest, 0);
    EXPECT_EQ(GlPainter::instance().uploads() - before, 2u) << "both pictures again, from memory";
}

TEST_F(GlPainterTest, AShaderThatFailsIsToldOnceAndTheFrameStillClears) {
    const auto gl = context(32, 32);
    REQUIRE_GL(gl);
    GlPainter& painter = GlPainter::instance();
    painter.setShaderSources("", "this is not a shader");
    painter.invalidate();
    for (int i = 0; i < 3; ++i) {
        Canvas canvas(32, 32, Canvas::Mode::record);
        canvas.clear({0, 0, 255, 255});
        canvas.drawTexture(*m_picture, Affine::identity());
        const Image drawn = drawWithGl(canvas, 32, 32);
        EXPECT_EQ(drawn.at(20, 20), (Pixel{0, 0, 255, 255}));
    }
    painter.setShaderSources("", "");
    painter.invalidate();
    EXPECT_EQ(countLog("gl: cannot compile the fragment shader"), 1);
    EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(GlPainterTest, APictureOverTheMaximumTextureSizeIsToldOnceAndTheRestIsDrawn) {
    const auto gl = context(32, 32);
    REQUIRE_GL(gl);
    {
        Canvas first(32, 32, Canvas::Mode::record);
        first.clear();
        static_cast<void>(drawWithGl(first, 32, 32));
    }
    const int most = GlPainter::instance().maxTextureSize();
    ASSERT_GT(most, 0);
    RefPtr<Texture> huge(Texture::create("huge.png", Image(most + 1, 1, {255, 0, 0, 255})));
    AutoreleasePool::instance().drain();
    for (int i = 0; i < 2; ++i) {
        Canvas canvas(32, 32, Canvas::Mode::record);
        canvas.clear({0, 0, 0, 255});
        canvas.drawTexture(*huge, Rect(0, 0, float(most + 1), 1), {32, 32}, Affine::identity());
        canvas.fillRect(Rect(0, 0, 16, 32), {0, 255, 0, 255});
        const Image drawn = drawWithGl(canvas, 32, 32);
        EXPECT_EQ(drawn.at(4, 4), (Pixel{0, 255, 0, 255}));
        EXPECT_EQ(drawn.at(28, 4), (Pixel{0, 0, 0, 255}));
    }
    EXPECT_EQ(countLog("gl: \"huge.png\" is"), 1);
}

}  // namespace
}  // namespace eng
