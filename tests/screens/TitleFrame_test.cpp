// The title's picture at one fixed frame, reduced to a hash of its RGBA bytes and compared with
// a constant: any change in what the renderer, the actions or the easing compute, between
// compilers, flags or machines, shows up here as a different hash. The fixture pictures carry
// gradients and partial transparency so that scaling and blending reach the bytes.
//
// When a change to what the title shows is meant, the failure message gives the new hash and
// the frame it came from is written beside the test (TitleFrame_actual.png) to be looked at
// before the constant is replaced.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "ScreensFixture.hpp"
#include "director/Director.hpp"
#include "director/Screen.hpp"
#include "platform/Format.hpp"
#include "render/Image.hpp"
#include "render/TextureCache.hpp"

namespace lumesca::testing {
namespace {

// FNV-1a, 64 bits: fixed by its definition, the same on every compiler and machine.
std::uint64_t fnv1a64(const std::uint8_t* bytes, std::size_t size) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::uint64_t hashOf(const eng::Image& image) {
    static_assert(sizeof(eng::Pixel) == 4);
    return fnv1a64(reinterpret_cast<const std::uint8_t*>(image.data()),
                   static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 4);
}

TEST(Fnv1a64Test, MatchesTheReferenceValues) {
    struct Case {
        const char* text;
        std::uint64_t hash;
    };
    const Case cases[] = {
        {"", 0xcbf29ce484222325u},
        {"a", 0xaf63dc4c8601ec8cu},
        {"foobar", 0x85944171f73967e8u},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        EXPECT_EQ(fnv1a64(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), c.hash) << text;
    }
}

struct Picture {
    const char* name;
    int width;
    int height;
    eng::Pixel tint;  // the colour at the picture's bottom-right corner; a = 255: opaque
};

// Every picture the title draws, at a size of its own and in a colour of its own.
constexpr Picture kTitlePictures[] = {
    {"Main_bg.png", 768, 1024, {40, 70, 160, 255}},
    {"Main_Bg_Border.png", 768, 60, {250, 220, 90, 200}},
    {"Main_character_main.png", 300, 520, {240, 170, 150, 230}},
    {"Main_earring.png", 24, 40, {255, 240, 60, 255}},
    {"Main_eyeanimation.png", 90, 30, {30, 30, 30, 255}},
    {"Main_charhair.png", 320, 360, {120, 60, 20, 180}},
    {"Main_playbutton.png", 200, 100, {60, 200, 80, 220}},
    {"Main_soundon.png", 80, 80, {230, 80, 200, 220}},
    {"Main_soundoff.png", 80, 80, {120, 120, 120, 220}},
    {"Main_name_panel.png", 600, 200, {250, 120, 40, 200}},
};

// 3.05 s in: the play button has just grown, the sound button is on its way in with the back
// easing overshooting, the girl breathes, the title panel has settled.
constexpr int kFrame = 183;
constexpr std::uint64_t kTitleFrameHash = 0x573c90620410f04du;

class TitleFrameTest : public ScreensFixture {
protected:
    // A gradient from a quarter of the tint at the top-left corner to the tint at the bottom
    // right, with a lighter diagonal stripe; translucent pictures fade towards their left edge.
    // Neighbouring texels differ, so a sampling or blending step that moves shows in the bytes.
    void writePattern(const Picture& p) {
        eng::Image image(p.width, p.height);
        const auto shade = [](int full, int num, int den) { return static_cast<std::uint8_t>(full * num / den); };
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const int den = 4 * (p.width + p.height);
                const int num = p.width + p.height + 3 * (x + y);
                const bool stripe = (x + y) % 16 < 3;
                eng::Pixel& px = image.at(x, y);
                px.r =
                    stripe ? static_cast<std::uint8_t>(255 - shade(255 - p.tint.r, 1, 2)) : shade(p.tint.r, num, den);
                px.g =
                    stripe ? static_cast<std::uint8_t>(255 - shade(255 - p.tint.g, 1, 2)) : shade(p.tint.g, num, den);
                px.b =
                    stripe ? static_cast<std::uint8_t>(255 - shade(255 - p.tint.b, 1, 2)) : shade(p.tint.b, num, den);
                px.a = p.tint.a == 255 ? 255 : shade(p.tint.a, p.width + 3 * x, 4 * p.width);
            }
        }
        ASSERT_TRUE(image.savePng((dataDir() / p.name).string())) << p.name;
        eng::TextureCache::instance().removeTexture(p.name);
    }
};

TEST_F(TitleFrameTest, TitleAtAFixedFrameDrawsTheSameBytesEverywhere) {
    for (const Picture& p : kTitlePictures) writePattern(p);
    launch();
    frames(kFrame);
    ASSERT_EQ(runningClass(), "HelloWorld");

    const eng::Image frame = eng::captureScreen();
    ASSERT_EQ(frame.width(), 768);
    ASSERT_EQ(frame.height(), 1024);
    const std::uint64_t hash = hashOf(frame);
    if (hash != kTitleFrameHash) {
        const std::filesystem::path out = std::filesystem::current_path() / "TitleFrame_actual.png";
        EXPECT_TRUE(frame.savePng(out.string()));
        ADD_FAILURE() << eng::format("the title's frame %d hashes to 0x%016llx, not 0x%016llx; it is in %s", kFrame,
                                     static_cast<unsigned long long>(hash),
                                     static_cast<unsigned long long>(kTitleFrameHash), out.string().c_str());
    }
}

}  // namespace
}  // namespace lumesca::testing
