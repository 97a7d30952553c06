#include "particle/ParticleConfig.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ParticleFixtures.hpp"
#include "particle/Plist.hpp"

namespace eng {
namespace {

using testing::emitterPlist;

// Both kinds of failure, text that does not parse and a tree that fromPlist refuses, come back as
// nullopt. A test that expects a refusal from fromPlist must therefore supply well-formed XML, or
// it passes for the wrong reason.
std::optional<ParticleConfig> configOf(const std::string& xml) {
    const auto root = parsePlist(xml);
    if (!root) return std::nullopt;
    return ParticleConfig::fromPlist(*root);
}

// Both strings are pasted into the XML without escaping, so they must not contain markup
// characters such as < or &. Line breaks inside the base64 text are fine, as the decoder skips
// them.
std::string textureEntries(const std::string& name, const std::string& base64) {
    return "\t<key>textureFileName</key>\n\t<string>" + name + "</string>\n\t<key>textureImageData</key>\n\t<string>" +
           base64 + "</string>\n";
}

TEST(ParticleConfig, MapsEveryStandardKeyOfARealFile) {
    // Each key gets a distinct value, so a key read into the wrong field shows.
    const struct {
        const char* key;
        double value;
        float ParticleConfig::*field;
    } floats[] = {
        {"duration", 2.5, &ParticleConfig::duration},
        {"particleLifespan", 1.25, &ParticleConfig::life},
        {"particleLifespanVariance", 0.3, &ParticleConfig::lifeVariance},
        {"angle", 90, &ParticleConfig::angle},
        {"angleVariance", 15, &ParticleConfig::angleVariance},
        {"speed", 120, &ParticleConfig::speed},
        {"speedVariance", 21, &ParticleConfig::speedVariance},
        {"startParticleSize", 32, &ParticleConfig::startSize},
        {"startParticleSizeVariance", 4, &ParticleConfig::startSizeVariance},
        {"finishParticleSize", 8, &ParticleConfig::endSize},
        {"finishParticleSizeVariance", 2, &ParticleConfig::endSizeVariance},
        {"rotationStart", 10, &ParticleConfig::startSpin},
        {"rotationStartVariance", 11, &ParticleConfig::startSpinVariance},
        {"rotationEnd", 12, &ParticleConfig::endSpin},
        {"rotationEndVariance", 13, &ParticleConfig::endSpinVariance},
        {"radialAcceleration", -14, &ParticleConfig::radialAcceleration},
        {"radialAccelVariance", 15, &ParticleConfig::radialAccelerationVariance},
        {"tangentialAcceleration", 16, &ParticleConfig::tangentialAcceleration},
        {"tangentialAccelVariance", 17, &ParticleConfig::tangentialAccelerationVariance},
        {"maxRadius", 18, &ParticleConfig::maxRadius},
        {"maxRadiusVariance", 19, &ParticleConfig::maxRadiusVariance},
        {"minRadius", 20, &ParticleConfig::minRadius},
        {"minRadiusVariance", 21.5, &ParticleConfig::minRadiusVariance},
        {"rotatePerSecond", 22, &ParticleConfig::rotatePerSecond},
        {"rotatePerSecondVariance", 23, &ParticleConfig::rotatePerSecondVariance},
    };
    // The four channels are written as base, base + 0.01, base + 0.02 and base + 0.03, so swapped
    // channels show up. For finishColor that is 0.3, 0.31, 0.32 and 0.33.
    const struct {
        const char* prefix;
        ColorF ParticleConfig::*field;
        float base;
    } colors[] = {
        {"startColor", &ParticleConfig::startColor, 0.1f},
        {"startColorVariance", &ParticleConfig::startColorVariance, 0.2f},
        {"finishColor", &ParticleConfig::endColor, 0.3f},
        {"finishColorVariance", &ParticleConfig::endColorVariance, 0.4f},
    };
    // These keys feed integers, the mode or one half of a Vec2, which a pointer to a float member
    // cannot reach, so each is checked by hand further down. The map also sorts the keys, so the
    // file's order differs from that of the tables.
    std::map<std::string, double> keys = {
        {"maxParticles", 150},
        {"emitterType", 1},
        {"gravityx", 3},
        {"gravityy", -98},
        {"sourcePositionx", 160},
        {"sourcePositiony", 240},
        {"sourcePositionVariancex", 7},
        {"sourcePositionVariancey", 9},
        {"blendFuncSource", 1},
        {"blendFuncDestination", 1},
    };
    for (const auto& f : floats) keys[f.key] = f.value;
    for (const auto& c : colors) {
        keys[std::string(c.prefix) + "Red"] = c.base;
        keys[std::string(c.prefix) + "Green"] = c.base + 0.01;
        keys[std::string(c.prefix) + "Blue"] = c.base + 0.02;
        keys[std::string(c.prefix) + "Alpha"] = c.base + 0.03;
    }
    // The picture as editors embed it: PNG, gzipped, base64 with line breaks.
    const Image picture = testing::smallPicture();
    std::string base64 = testing::encodeBase64(testing::deflateBytes(picture.encodePng(), true));
    // The step is 65 because each inserted break shifts the rest by one: breaks land at 64, 129,
    // 194 and so on, leaving lines of 64 characters. A step of 64 would shorten the second and
    // later lines to 63.
    for (std::size_t i = 64; i < base64.size(); i += 65) base64.insert(i, "\n");
    const auto config = configOf(emitterPlist(keys, textureEntries("spark.png", base64)));
    ASSERT_TRUE(config);

    for (const auto& f : floats) EXPECT_FLOAT_EQ((*config).*f.field, static_cast<float>(f.value)) << f.key;
    for (const auto& c : colors) {
        const ColorF got = (*config).*c.field;
        EXPECT_FLOAT_EQ(got.r, c.base) << c.prefix;
        EXPECT_FLOAT_EQ(got.g, c.base + 0.01f) << c.prefix;
        EXPECT_FLOAT_EQ(got.b, c.base + 0.02f) << c.prefix;
        EXPECT_FLOAT_EQ(got.a, c.base + 0.03f) << c.prefix;
    }
    EXPECT_EQ(config->maxParticles, 150);
    EXPECT_EQ(config->mode, ParticleConfig::Mode::Radius);
    EXPECT_EQ(config->gravity, Vec2(3, -98));
    EXPECT_EQ(config->sourcePosition, Vec2(160, 240));
    EXPECT_EQ(config->sourcePositionVariance, Vec2(7, 9));
    EXPECT_EQ(config->blendSource, 1);
    EXPECT_EQ(config->blendDestination, 1);
    EXPECT_EQ(config->textureFileName, "spark.png");
    // The rate spreads the pool over one lifespan: 150 / 1.25 = 120 births per second.
    EXPECT_FLOAT_EQ(config->emissionRate(), 150 / 1.25f);

    // textureImage already holds the PNG bytes with base64 and gzip removed, so it goes straight
    // into the PNG decoder. The two corners checked lie in the red and the white half of the
    // fixture picture.
    const auto decoded = Image::decodePng(config->textureImage.data(), config->textureImage.size());
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width(), 4);
    EXPECT_EQ(decoded->at(0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(decoded->at(3, 3), (Pixel{255, 255, 255, 255}));
}

TEST(ParticleConfig, EmbeddedPictureMayBeGzipZlibOrPlain) {
    const auto png = testing::smallPicture().encodePng();
    const struct {
        const char* what;
        std::vector<std::uint8_t> stored;
    } cases[] = {
        {"gzip", testing::deflateBytes(png, true)},
        {"zlib", testing::deflateBytes(png, false)},
        {"plain", png},
    };
    for (const auto& c : cases) {
        const auto config =
            configOf(emitterPlist({{"maxParticles", 1}}, textureEntries("a.png", testing::encodeBase64(c.stored))));
        ASSERT_TRUE(config) << c.what;
        // The same PNG bytes must come out however they were stored, so code that uses the config
        // needs no knowledge of the wrapper.
        EXPECT_EQ(config->textureImage, png) << c.what;
    }
}

TEST(ParticleConfig, MissingKeysKeepTheirDefaults) {
    const auto config = configOf(emitterPlist({{"maxParticles", 30}, {"speed", 5}}));
    ASSERT_TRUE(config);
    // A default-constructed config supplies the expected lifespan and sizes, so those checks
    // follow a change of default. The literals below pin their defaults and must be edited along
    // with them.
    ParticleConfig expected;
    expected.maxParticles = 30;
    expected.speed = 5;
    // Compare field by field through the parts that matter for emission and look.
    EXPECT_EQ(config->duration, -1.0f);
    EXPECT_EQ(config->mode, ParticleConfig::Mode::Gravity);
    EXPECT_EQ(config->life, expected.life);
    EXPECT_EQ(config->startSize, expected.startSize);
    EXPECT_EQ(config->endSize, expected.endSize);
    EXPECT_EQ(config->startColor, (ColorF{1, 1, 1, 1}));
    EXPECT_EQ(config->endColorVariance, (ColorF{0, 0, 0, 0}));
    EXPECT_EQ(config->gravity, Vec2());
    EXPECT_EQ(config->blendSource, 770);
    EXPECT_EQ(config->blendDestination, 771);
    EXPECT_TRUE(config->textureFileName.empty());
    EXPECT_TRUE(config->textureImage.empty());
    // No lifespan: nothing to spread the pool over, so nothing is emitted.
    EXPECT_EQ(config->emissionRate(), 0);
}

TEST(ParticleConfig, OddNumbersAreTamed) {
    // The speed is written as a string element on purpose: numeric text there still counts as a
    // number. The extra text is used for it because emitterPlist's map can only write integer and
    // real elements.
    const auto config = configOf(emitterPlist({{"maxParticles", -5}, {"particleLifespan", -1}},
                                              "<key>speed</key><string>12.5</string>"
                                              "<key>angle</key><real>nan</real>"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->maxParticles, 0);
    EXPECT_EQ(config->life, 0);
    EXPECT_EQ(config->speed, 12.5f);
    EXPECT_EQ(config->angle, 0);  // a NaN is treated as missing
}

// What a damaged file says, what the config holds instead, and which key is reported.
TEST(ParticleConfig, NonsensicalValuesAreClampedAndReported) {
    // Sizes are held to a few window widths: a pool of particles 3000 units wide made one
    // frame capture take seconds.
    constexpr float kMaxSize = ParticleConfig::kMaxSize;
    const struct {
        const char* key;
        const char* text;  // the <real> element's text
        float ParticleConfig::*field;
        float expected;
        bool reported = true;
    } cases[] = {
        {"particleLifespan", "-2", &ParticleConfig::life, 0},
        {"particleLifespan", "nan", &ParticleConfig::life, 0},
        {"particleLifespan", "inf", &ParticleConfig::life, 0},
        {"angle", "-inf", &ParticleConfig::angle, 0},
        {"speed", "1e300", &ParticleConfig::speed, std::numeric_limits<float>::max()},
        {"gravityx", "-1e300", nullptr, 0},
        {"duration", "nan", &ParticleConfig::duration, -1},
        {"startParticleSize", "3000", &ParticleConfig::startSize, kMaxSize},
        {"startParticleSize", "-1e30", &ParticleConfig::startSize, -kMaxSize},
        {"startParticleSize", "2048", &ParticleConfig::startSize, 2048, false},
        {"startParticleSize", "64", &ParticleConfig::startSize, 64, false},
        {"startParticleSizeVariance", "5000", &ParticleConfig::startSizeVariance, kMaxSize},
        {"finishParticleSize", "1e38", &ParticleConfig::endSize, kMaxSize},
        {"finishParticleSize", "-1", &ParticleConfig::endSize, ParticleConfig::kSameAsStart, false},
        {"finishParticleSizeVariance", "-5000", &ParticleConfig::endSizeVariance, -kMaxSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        const auto root = parsePlist(
            emitterPlist({{"maxParticles", 4}}, std::string("<key>") + c.key + "</key><real>" + c.text + "</real>"));
        ASSERT_TRUE(root);
        std::vector<std::string> adjusted;
        const auto config = ParticleConfig::fromPlist(*root, &adjusted);
        ASSERT_TRUE(config);
        if (c.field) {
            EXPECT_EQ((*config).*(c.field), c.expected);
        }
        EXPECT_EQ(adjusted, c.reported ? std::vector<std::string>{c.key} : std::vector<std::string>{});
    }
}

// Every integer-valued key goes through a range check before its conversion; the sanitizer
// build catches a conversion that is out of range.
TEST(ParticleConfig, WholeNumbersAreClampedWithNaNAsZero) {
    // Fractions are cut off without a report: 771.9 gives 771 and 2.7 gives 2. Values out of range
    // go to the nearer end, 0 or the upper limit, and are reported. A nan differs from a missing
    // key here: blendFuncSource becomes 0, not its default of 770.
    const struct {
        const char* key;
        const char* text;
        int ParticleConfig::*field;
        int expected;
        bool reported;
    } cases[] = {
        {"blendFuncSource", "1e30", &ParticleConfig::blendSource, 0xFFFF, true},
        {"blendFuncSource", "-1e30", &ParticleConfig::blendSource, 0, true},
        {"blendFuncSource", "nan", &ParticleConfig::blendSource, 0, true},
        {"blendFuncDestination", "inf", &ParticleConfig::blendDestination, 0xFFFF, true},
        {"blendFuncDestination", "-inf", &ParticleConfig::blendDestination, 0, true},
        {"blendFuncDestination", "nan", &ParticleConfig::blendDestination, 0, true},
        {"blendFuncDestination", "1", &ParticleConfig::blendDestination, 1, false},
        {"blendFuncDestination", "771.9", &ParticleConfig::blendDestination, 771, false},
        {"maxParticles", "1e30", &ParticleConfig::maxParticles, ParticleConfig::kMaxPool, true},
        {"maxParticles", "-inf", &ParticleConfig::maxParticles, 0, true},
        {"maxParticles", "nan", &ParticleConfig::maxParticles, 0, true},
        {"maxParticles", "2.7", &ParticleConfig::maxParticles, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        // The dictionary holds just the key under test. With the maxParticles entry used in the
        // test above, the maxParticles rows would contain that key twice.
        const auto root = parsePlist(
            testing::plistDocument(std::string("<dict><key>") + c.key + "</key><real>" + c.text + "</real></dict>"));
        ASSERT_TRUE(root);
        std::vector<std::string> adjusted;
        const auto config = ParticleConfig::fromPlist(*root, &adjusted);
        ASSERT_TRUE(config);
        EXPECT_EQ((*config).*(c.field), c.expected);
        EXPECT_EQ(adjusted.size(), c.reported ? 1u : 0u);
    }
}

TEST(ParticleConfig, ALifespanTooShortForItsPoolCapsTheRate) {
    // The uncapped rate is 1000 / life. For 1e-15 that is 1e18, past the cap; for 1e-39, which a
    // float can hold only as a subnormal, it is 1e42 and would overflow a float to infinity. For
    // 1e-3 it is 1000000, still allowed.
    const struct {
        double life;
        bool capped;
    } cases[] = {{1e-15, true}, {1e-39, true}, {1e-3, false}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        const auto root = parsePlist(emitterPlist({{"maxParticles", 1000}, {"particleLifespan", c.life}}));
        ASSERT_TRUE(root);
        std::vector<std::string> adjusted;
        const auto config = ParticleConfig::fromPlist(*root, &adjusted);
        ASSERT_TRUE(config);
        // Only the rate is limited. The lifespan must stay above zero, since a config with no
        // lifespan emits nothing at all.
        EXPECT_GT(config->life, 0);
        EXPECT_TRUE(std::isfinite(config->emissionRate()));
        EXPECT_LE(config->emissionRate(), ParticleConfig::kMaxEmissionRate);
        if (!c.capped) {
            EXPECT_FLOAT_EQ(config->emissionRate(), 1000 / static_cast<float>(c.life));
        }
        // The report names the lifespan, the key in the file that caused the excessive rate, as
        // the rate itself has no key.
        EXPECT_EQ(adjusted, c.capped ? std::vector<std::string>{"particleLifespan"} : std::vector<std::string>{});
    }
}

TEST(ParticleConfig, RejectsABrokenEmbeddedPictureOrARootThatIsNoDictionary) {
    const auto gz = testing::deflateBytes(testing::smallPicture().encodePng(), true);
    // Half of the gzip stream is encoded afresh, so the base64 is valid and the failure has to
    // come from unpacking.
    const std::string truncatedGzip = testing::encodeBase64({gz.begin(), gz.begin() + gz.size() / 2});
    for (const std::string& data : {std::string("not*base64!"), std::string("H4sI"), truncatedGzip}) {
        EXPECT_FALSE(configOf(emitterPlist({{"maxParticles", 1}}, textureEntries("a.png", data)))) << data;
    }
    // This text parses well, so the refusal comes from fromPlist finding an array where it needs a
    // dictionary.
    EXPECT_FALSE(configOf(testing::plistDocument("<array><integer>1</integer></array>")));
}

}  // namespace
}  // namespace eng
