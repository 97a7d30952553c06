// The tables here are laid out by hand, one entry to a row.
// clang-format off
#include "render/Canvas.hpp"

#include <gtest/gtest.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "RenderTestSupport.hpp"
#include "render/Texture.hpp"
#include "support/EngineFixture.hpp"

namespace eng {
namespace {

using testing::designPixel;
using testing::expectProbes;
using testing::Probe;
using testing::kBlack, testing::kBlue, testing::kGreen, testing::kRed, testing::kWhite;

// Four different colours in a 2x2 picture make any flip or turn visible from single pixels, while
// the 1x1 white one stretches into a solid area of any size.
class CanvasTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Top row red, green; bottom row blue, white.
        Image quad(2, 2);
        quad.at(0, 0) = kRed;
        quad.at(1, 0) = kGreen;
        quad.at(0, 1) = kBlue;
        quad.at(1, 1) = kWhite;
        m_quad = RefPtr<Texture>(Texture::create("quad", quad));
        m_white = RefPtr<Texture>(Texture::create("white", Image(1, 1, kWhite)));
    }
    RefPtr<Texture> m_quad;
    RefPtr<Texture> m_white;
};

TEST_F(CanvasTest, PicturesLandRightWayUpAndFollowFlipAndRotation) {
    struct Case {
        const char* name;
        Affine toWorld;
        Paint paint;
        // Design pixels (10,21) (11,21) (10,20) (11,20) for the unturned cases, the 2x2 block
        // with lower-left (10,18) for the turned one.
        Pixel topLeft, topRight, bottomLeft, bottomRight;
        // The rotation is about the picture's lower-left corner, so a clockwise quarter turn
        // swings it below that point: it covers rows 18 and 19 instead of 20 and 21.
        int bottomY;
    };
    Paint flipX;
    flipX.flipX = true;
    Paint flipY;
    flipY.flipY = true;
    const std::vector<Case> cases = {
        {"plain", Affine::translation(10, 20), {}, kRed, kGreen, kBlue, kWhite, 20},
        {"flip x", Affine::translation(10, 20), flipX, kGreen, kRed, kWhite, kBlue, 20},
        {"flip y", Affine::translation(10, 20), flipY, kBlue, kWhite, kRed, kGreen, 20},
        // A quarter turn clockwise takes the picture's top-left corner to the top right.
        {"turned 90", Affine::translation(10, 20) * Affine::rotation(90), {}, kBlue, kRed, kWhite, kGreen, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(32, 32);
        canvas.drawTexture(*m_quad, c.toWorld, c.paint);
        const int y = c.bottomY;
        // Besides the four covered pixels, one pixel beyond each side must stay black, which
        // catches a picture drawn too large or shifted by one.
        expectProbes(canvas, {{10, y + 1, c.topLeft}, {11, y + 1, c.topRight}, {10, y, c.bottomLeft},
                              {11, y, c.bottomRight}, {9, y, kBlack}, {12, y, kBlack}, {10, y + 2, kBlack},
                              {10, y - 1, kBlack}});
    }
    // Design y = 0 is the bottom row of the frame.
    Canvas canvas(32, 32);
    canvas.drawTexture(*m_white, Affine::identity());
    // pixelAt counts rows from the top, unlike the design coordinates of the probes, so the bottom
    // row of 32 is row 31.
    EXPECT_EQ(canvas.pixelAt(0, 31), kWhite);
    EXPECT_EQ(canvas.pixelAt(0, 30), kBlack);
}

TEST_F(CanvasTest, ScalingAndSubRectanglesSampleTheNearestTexel) {
    Canvas canvas(32, 32);
    // Each texel becomes a 3x3 block, so the colour must change sharply between x = 2 and 3 and
    // between y = 2 and 3, with no blended pixels.
    canvas.drawTexture(*m_quad, Affine::scaling(3, 3));
    // Only the green texel of the top row, stretched over a 2x1 quad at (20, 0).
    canvas.drawTexture(*m_quad, Rect(1, 0, 1, 1), Size(2, 1), Affine::translation(20, 0));
    expectProbes(canvas, {{0, 5, kRed}, {2, 3, kRed}, {3, 3, kGreen}, {5, 5, kGreen}, {2, 2, kBlue},
                          {3, 0, kWhite}, {6, 5, kBlack}, {0, 6, kBlack}, {20, 0, kGreen}, {21, 0, kGreen},
                          {22, 0, kBlack}, {20, 1, kBlack}});
}

TEST_F(CanvasTest, TintOpacityAndBlendingUseExactIntegerArithmetic) {
    Paint semi;
    semi.opacity = 128;
    Paint orange;
    orange.tint = {255, 128, 0};
    Paint fadedOrange = orange;
    fadedOrange.opacity = 128;
    Paint added = fadedOrange;
    added.blend = BlendMode::add;
    Paint invisible;
    invisible.opacity = 0;
    struct Case {
        const char* name;
        Pixel texel;
        Paint paint;
        Pixel expected;  // over an opaque blue frame
    };
    // Worked through for the faded orange: opacity 128 scales the tint (255, 128, 0) to (128, 64,
    // 0), and the blue frame keeps 255 - 128 = 127, giving (128, 64, 127). The additive case
    // leaves the frame unscaled, so blue stays at 255.
    const std::vector<Case> cases = {
        {"opaque", kWhite, {}, kWhite},
        {"tinted", kWhite, orange, {255, 128, 0, 255}},
        {"half opacity", kWhite, semi, {128, 128, 255, 255}},
        {"tinted and faded", kWhite, fadedOrange, {128, 64, 127, 255}},
        {"half transparent texel", {255, 0, 0, 128}, {}, {128, 0, 127, 255}},
        {"additive", kWhite, added, {128, 64, 255, 255}},
        {"opacity zero", kWhite, invisible, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(10, 8);
        canvas.clear({0, 0, 255, 255});
        // Five columns: the blender takes pixels four at a time, then one by one; both must agree.
        RefPtr<Texture> t(Texture::create("texel", Image(5, 1, c.texel)));
        canvas.drawTexture(*t, Rect(0, 0, 5, 1), Size(5, 4), Affine::translation(2, 2), c.paint);
        // The quad covers x 2 to 6: x = 5 is the last pixel of the group of four and x = 6 the one
        // left over. The probes at 1 and 7 lie just outside.
        expectProbes(canvas, {{2, 2, c.expected}, {5, 5, c.expected}, {6, 5, c.expected}, {1, 2, kBlue}, {7, 2, kBlue}});
    }
}

TEST_F(CanvasTest, QuadsSharingAnEdgePaintEveryPixelExactlyOnce) {
    // The uneven offset, turn and scale send the shared edge across pixels at all sorts of
    // positions, where a wrong tie or rounding rule would leave gaps or overlaps.
    const Affine turned = Affine::translation(100.3f, 90.6f) * Affine::rotation(30) * Affine::scaling(1.1f, 0.9f);
    Canvas canvas(256, 256);
    canvas.clear({0, 0, 0, 0});
    // Added onto an empty frame, the red value counts the coats: 0 means missed, 100 painted once,
    // 200 painted twice.
    const Color4 dose{100, 0, 0, 255};
    canvas.fillQuad(Size(50, 40), turned, dose, BlendMode::add);
    // Moved by 50 in local units, this quad starts exactly where the first one ends, so together
    // they form a 100 x 40 area.
    canvas.fillQuad(Size(50, 40), turned * Affine::translation(50, 0), dose, BlendMode::add);

    const Affine toLocal = turned.inverse();
    // Pixel centres this close to the outer edge may fall either way through float rounding. They
    // are not judged as in or out, but must still not be painted twice.
    constexpr float eps = 0.01f;
    int inside = 0;
    for (int row = 0; row < canvas.height(); ++row) {
        for (int col = 0; col < canvas.width(); ++col) {
            // Takes the pixel's centre back into the quads' own coordinates. Rows count from the
            // top and y from the bottom, so row 0 of 256 has its centre at y = 255.5.
            const Vec2 local = toLocal.apply({col + 0.5f, canvas.height() - row - 0.5f});
            const int r = canvas.pixelAt(col, row).r;
            ASSERT_NE(r, 200) << "painted twice at " << col << ", " << row;
            const bool surelyIn = local.x > eps && local.x < 100 - eps && local.y > eps && local.y < 40 - eps;
            const bool surelyOut = local.x < -eps || local.x > 100 + eps || local.y < -eps || local.y > 40 + eps;
            if (surelyIn) {
                ASSERT_EQ(r, 100) << "missed at " << col << ", " << row;
            }
            if (surelyOut) {
                ASSERT_EQ(r, 0) << "painted outside at " << col << ", " << row;
            }
            inside += r == 100;
        }
    }
    // The scaling gives an area of 4000 * 1.1 * 0.9 = 3960, and the count of painted pixels may
    // differ from it by the 40 allowed, about one percent.
    EXPECT_NEAR(inside, 100 * 40 * 1.1 * 0.9, 40);
}

TEST_F(CanvasTest, ClipRectanglesNestAndPopBack) {
    Canvas canvas(64, 64);
    canvas.pushClip(Rect(10, 10, 20, 20));
    canvas.pushClip(Rect(20, 0, 100, 100));  // narrows to x in [20, 30), y in [10, 30)
    EXPECT_EQ(canvas.clipDepth(), 2u);
    canvas.fillRect(Rect(0, 0, 64, 64), {255, 0, 0, 255});
    // Covers the red fill exactly under the same clips, so red left showing would mean that
    // pictures and rectangles are clipped differently.
    canvas.drawTexture(*m_white, Affine::scaling(64, 64), {});
    canvas.popClip();
    // Only the outer clip is left. At alpha 128, white keeps 127 in red and blue while green
    // returns to 255; black gains 128 green.
    canvas.fillRect(Rect(0, 0, 64, 64), {0, 255, 0, 128});
    canvas.popClip();
    // With both clips popped, the strip must reach the frame's full width, beyond either
    // rectangle.
    canvas.fillRect(Rect(0, 60, 64, 4), {0, 0, 255, 255});
    // White where both clips held, then half green over everything inside the outer clip.
    const Pixel greenOverWhite{127, 255, 127, 255};
    const Pixel greenOverBlack{0, 128, 0, 255};
    expectProbes(canvas, {{20, 10, greenOverWhite}, {29, 29, greenOverWhite}, {19, 10, greenOverBlack},
                          {10, 10, greenOverBlack}, {30, 29, kBlack}, {20, 9, kBlack}, {29, 30, kBlack},
                          {9, 10, kBlack}, {0, 63, kBlue}, {63, 60, kBlue}});
}

TEST_F(CanvasTest, ParticleQuadsTurnAboutTheirCentre) {
    Canvas canvas(100, 100);
    // Centred on (50, 50) with side 4, the quad covers 48 to 51 on both axes; the last four probes
    // sit one pixel outside each side.
    canvas.drawTextureCentered(*m_quad, Rect(0, 0, 2, 2), Vec2(50, 50), Size(4, 4), 180, {255, 255, 255, 255});
    // Upside down: the red top-left texel now covers the bottom-right 2x2 block.
    expectProbes(canvas, {{50, 48, kRed}, {51, 49, kRed}, {48, 48, kGreen}, {48, 51, kWhite}, {51, 51, kBlue},
                          {47, 48, kBlack}, {52, 48, kBlack}, {50, 47, kBlack}, {50, 52, kBlack}});
}

TEST_F(CanvasTest, CompositeLaysAFrameOverAnotherAndReadsBackStraightAlpha) {
    Canvas base(8, 8);
    base.clear({255, 0, 0, 255});
    Canvas layer(8, 8);
    layer.clear({0, 0, 0, 0});
    layer.fillRect(Rect(0, 0, 4, 8), {0, 0, 255, 255});
    layer.fillRect(Rect(4, 0, 4, 8), {0, 0, 255, 128});
    // The frame stores colour multiplied by alpha, here 128 for the blue, and reading must divide
    // it out again to give 255.
    EXPECT_EQ(designPixel(layer, 5, 0), (Pixel{0, 0, 255, 128}));
    EXPECT_EQ(layer.snapshot().at(5, 0), (Pixel{0, 0, 255, 128}));
    // The layer's own alpha is scaled by the given opacity: opaque blue counts as 128 and leaves
    // 127 red, while the half-transparent part counts as 128 * 128 / 255 = 64 and leaves 191.
    base.composite(layer, 128);
    EXPECT_EQ(designPixel(base, 0, 0), (Pixel{127, 0, 128, 255}));
    EXPECT_EQ(designPixel(base, 5, 0), (Pixel{191, 0, 64, 255}));
}

TEST_F(CanvasTest, TheSameDrawingGivesTheSameBytes) {
    auto paint = [&](Canvas& canvas) {
        for (int i = 0; i < 40; ++i) {
            Paint p;
            p.tint = {std::uint8_t(i * 6), 200, std::uint8_t(255 - i)};
            p.opacity = std::uint8_t(100 + i);
            p.flipX = i % 2 == 0;
            // The later quads start beyond the right edge of the frame, at up to x = 284.7, so
            // clipping at the border is part of what must repeat.
            canvas.drawTexture(*m_quad, Rect(0, 0, 2, 2), Size(30, 20),
                               Affine::translation(i * 7.3f, i * 5.1f) * Affine::rotation(i * 13.0f), p);
        }
    };
    Canvas a(200, 200);
    Canvas b(200, 200);
    paint(a);
    paint(b);
    // Compares the stored premultiplied pixels, so a difference that reading back as straight
    // alpha might round away still shows.
    EXPECT_TRUE(std::equal(a.premultiplied().data(), a.premultiplied().data() + 200 * 200, b.premultiplied().data()));
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A busy scene touching every path of the canvas: a stretched background, tinted, faded,
// flipped, turned and additive pictures, solid quads, a clip, a read in the middle and a
// cross-fade of a second canvas.
std::vector<Pixel> drawBusyScene(Canvas::Mode mode = Canvas::Mode::draw) {
    Image pattern(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            pattern.at(x, y) = {std::uint8_t(x * 4), std::uint8_t(y * 5), std::uint8_t((x ^ y) * 3),
                                std::uint8_t(x < 8 ? 0 : 128 + (x + y) % 128)};
    const RefPtr<Texture> picture(Texture::create("pattern", pattern));
    const RefPtr<Texture> opaque(Texture::create("opaque", Image(16, 16, {40, 90, 200, 255})));

    auto draw = [&](Canvas& canvas, float turn) {
        canvas.clear({20, 30, 40, 255});
        canvas.drawTexture(*picture, Rect(0, 0, 64, 48), {301, 517}, Affine::identity());
        for (int i = 0; i < 60; ++i) {
            Paint paint;
            paint.opacity = std::uint8_t(90 + i * 2);
            paint.tint = {255, std::uint8_t(120 + i), std::uint8_t(255 - i)};
            paint.flipX = i % 3 == 0;
            paint.flipY = i % 5 == 0;
            paint.blend = i % 7 == 0 ? BlendMode::add : BlendMode::over;
            const Affine at = Affine::translation(float(i * 37 % 280), float(i * 53 % 500)) *
                              Affine::rotation(turn * float(i)) * Affine::scaling(1 + float(i % 4) * 0.37f, 1);
            canvas.drawTexture(i % 2 ? *picture : *opaque, at, paint);
        }
        canvas.pushClip(Rect(30.5f, 60.25f, 200, 300));
        canvas.fillQuad({150, 90}, Affine::translation(40, 100) * Affine::rotation(17), {250, 20, 90, 140});
        canvas.fillRect(Rect(0, 0, 301, 517), {10, 60, 10, 255}, BlendMode::add);
        canvas.popClip();
    };
    Canvas canvas(301, 517, mode);
    draw(canvas, 0);
    static_cast<void>(canvas.pixelAt(150, 250));  // carried out here, then drawn on
    Canvas other(301, 517, mode);
    draw(other, 11.5f);
    canvas.pushClip(Rect(0, 100, 301, 300));
    canvas.composite(other, 128);
    canvas.popClip();
    canvas.fillQuad({80, 80}, Affine::translation(200, 400) * Affine::rotation(-33), {255, 255, 0, 200});
    const Image& frame = canvas.premultiplied();
    return {frame.data(), frame.data() + std::size_t(frame.width()) * std::size_t(frame.height())};
}

// The standard library's core count comes from glibc's get_nprocs, which reads /sys on every
// call; this stand-in counts the calls and answers what glibc would.
std::atomic<int> g_coreQueries{0};

TEST_F(CanvasTest, TheDefaultThreadSettingAsksForTheMachinesCoresAtMostOnce) {
    Canvas::setThreads(0);
    const int cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    g_coreQueries = 0;
    Canvas canvas(200, 200);
    for (int i = 0; i < 50; ++i) {
        canvas.fillRect(Rect(float(i), float(i), 20, 20), {200, 10, 10, 128});
        EXPECT_EQ(Canvas::threads(), cores);
    }
    EXPECT_EQ(canvas.pixelAt(30, 169).a, 255);
    EXPECT_LE(g_coreQueries.load(), 1);
}

TEST_F(CanvasTest, RowBandsGiveTheSameBytesForAnyNumberOfThreads) {
    // One thread gives the reference. The frame's 517 rows divide evenly by none of 2, 3 and 8, so
    // the bands cannot all be the same height.
    Canvas::setThreads(1);
    const std::vector<Pixel> reference = drawBusyScene();
    for (int threads : {2, 3, 8}) {
        SCOPED_TRACE(threads);
        Canvas::setThreads(threads);
        EXPECT_EQ(drawBusyScene(), reference);
    }
    // The thread count is a static setting that outlives the test; without this, 8 would stay in
    // force for later ones.
    Canvas::setThreads(0);
}

TEST_F(CanvasTest, ARecordingCarriedOutByTheCanvasGivesTheBytesOfCallsDrawnAtOnce) {
    Canvas::setThreads(1);
    const std::vector<Pixel> reference = drawBusyScene();
    EXPECT_EQ(drawBusyScene(Canvas::Mode::record), reference);
    Canvas::setThreads(0);
}

TEST_F(CanvasTest, ATakenRecordingHoldsTheCallsInOrderWithTheirClipsAndLeavesThePixels) {
    const RefPtr<Texture> picture(Texture::create("picture", Image(4, 4, {255, 0, 0, 255})));
    Canvas canvas(20, 10, Canvas::Mode::record);
    canvas.clear({0, 0, 255, 255});
    canvas.pushClip(Rect(2, 1, 6, 5));
    canvas.fillRect(Rect(0, 0, 20, 10), {0, 255, 0, 255});
    Canvas layer(20, 10, Canvas::Mode::record);
    layer.drawTexture(*picture, Affine::translation(3, 3));
    canvas.composite(std::move(layer), 200);
    canvas.popClip();
    canvas.drawTexture(*picture, Affine::identity());
    const std::vector<Canvas::Command> calls = canvas.takeRecording();
    using Op = Canvas::Command::Op;
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, Op::clear);
    EXPECT_EQ(calls[1].op, Op::quad);
    EXPECT_EQ(calls[2].op, Op::composite);
    EXPECT_EQ(calls[3].op, Op::texture);
    // Rows count down from the top: design y 1-6 is rows 4-9.
    for (int i : {1, 2}) {
        EXPECT_EQ(calls[size_t(i)].clip.x0, 2);
        EXPECT_EQ(calls[size_t(i)].clip.x1, 8);
        EXPECT_EQ(calls[size_t(i)].clip.y0, 4);
        EXPECT_EQ(calls[size_t(i)].clip.y1, 9);
    }
    ASSERT_TRUE(calls[2].layer);
    EXPECT_EQ(calls[2].layer->recording().size(), 1u);
    EXPECT_EQ(calls[2].color.a, 200);
    EXPECT_EQ(calls[3].clip.x1, 20);
    EXPECT_EQ(calls[3].texture.get(), picture.get());
    EXPECT_TRUE(canvas.recording().empty());
    EXPECT_EQ(canvas.pixelAt(5, 5), kBlack);  // nothing was carried out here
}

}  // namespace
}  // namespace eng

extern "C" int get_nprocs() noexcept {
    ++eng::g_coreQueries;
    return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}
// clang-format on
