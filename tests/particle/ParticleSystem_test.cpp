#include "particle/ParticleSystem.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ParticleFixtures.hpp"
#include "platform/FileSystem.hpp"
#include "render/Canvas.hpp"
#include "render/Renderer.hpp"
#include "render/TextureCache.hpp"
#include "support/EngineFixture.hpp"
#include "support/PngFixtures.hpp"
#include "support/ScratchDir.hpp"
#include "support/Watchdog.hpp"

namespace eng {
namespace {

// A plain stream: no variance anywhere, so every particle's path is known.
ParticleConfig stream(int maxParticles, float life) {
    // With no duration set the default of -1 applies and emission goes on without end. The rate
    // follows from the two arguments as maxParticles / life.
    ParticleConfig c;
    c.maxParticles = maxParticles;
    c.life = life;
    c.startSize = 10;
    c.endSize = 10;
    return c;
}

// The asset directory and the texture cache are shared by the whole process, so they are set
// before each test and restored after it. Otherwise a picture cached under the same name by an
// earlier test could be found in place of the one just written.
class ParticleSystemTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The old directory must be read before it is replaced, as TearDown has no other way to
        // bring it back.
        m_previousAssets = assetDirectory();
        setAssetDirectory(m_dir.path());
        TextureCache::instance().removeAll();
        m_scene = runScene();
    }
    void TearDown() override {
        TextureCache::instance().removeAll();
        setAssetDirectory(m_previousAssets);
        EngineFixture::TearDown();
    }
    void writeAsset(const std::string& name, const std::string& text) {
        std::ofstream(m_dir.path() / name, std::ios::binary) << text;
    }
    // A system for `config` in the running scene.
    ParticleSystem* add(const ParticleConfig& config, Texture* texture = nullptr) {
        // The fixed seed makes each run repeatable; without it, systems get differing seeds. The
        // scene holds the system from addChild on, so the returned pointer is only borrowed, and a
        // test that takes the node out and still needs it must retain it first.
        ParticleSystem* s = ParticleSystem::createWithConfig(config, texture);
        s->setRandomSeed(7);
        m_scene->addChild(s);
        return s;
    }

    testing::ScratchDir m_dir;
    std::filesystem::path m_previousAssets;
    Scene* m_scene = nullptr;
};

TEST_F(ParticleSystemTest, LoadsADescriptionFileWithItsEmbeddedPicture) {
    const std::string picture = testing::encodeBase64(testing::deflateBytes(testing::smallPicture().encodePng(), true));
    writeAsset("magic.plist", testing::emitterPlist({{"maxParticles", 20},
                                                     {"particleLifespan", 2},
                                                     {"startParticleSize", 16},
                                                     {"finishParticleSize", 4},
                                                     {"sourcePositionx", 100},
                                                     {"sourcePositiony", 50}},
                                                    "<key>textureFileName</key><string>magic.png</string>"
                                                    "<key>textureImageData</key><string>" +
                                                        picture + "</string>"));
    // The system is checked without being added to the scene, so these values come from loading
    // alone. The node takes its position from the source position in the file, and the rate is 20
    // / 2 = 10.
    ParticleSystem* s = ParticleSystem::create("magic.plist");
    ASSERT_TRUE(s);
    EXPECT_STREQ(s->kind(), "ParticleSystem");
    EXPECT_EQ(s->plistFile(), "magic.plist");
    EXPECT_TRUE(s->isActive());
    EXPECT_EQ(s->position(), Vec2(100, 50));
    EXPECT_EQ(s->startSize(), 16);
    EXPECT_EQ(s->endSize(), 4);
    EXPECT_FLOAT_EQ(s->emissionRate(), 10);
    ASSERT_TRUE(s->texture());
    EXPECT_FALSE(s->texture()->isPlaceholder());
    EXPECT_EQ(s->texture()->image().at(0, 0), (Pixel{255, 0, 0, 255}));
    // The cache shares the decoded picture with the next system from the same file.
    EXPECT_EQ(TextureCache::instance().findTexture("magic.png"), s->texture());
    // The second system finds the picture under the name given in the file, so both point to one
    // Texture and not to two equal copies.
    EXPECT_EQ(ParticleSystem::create("magic.plist")->texture(), s->texture());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(ParticleSystemTest, AnEmbeddedPictureOverThePixelCapShowsThePlaceholderWithOneLogLine) {
    // 16384 x 16384 is sixteen times the allowed number of pixels, about 1 GiB at four bytes each.
    // A single-colour PNG of that size compresses well, so a small file can ask for that much
    // memory.
    const std::string huge = testing::encodeBase64(testing::blackPng(16384, 16384));
    for (const char* fileName : {"", "stars.png"}) {
        SCOPED_TRACE(fileName);
        clearLog();
        // Emptying the cache makes the second round meet the picture afresh, so the log line is
        // due again.
        TextureCache::instance().removeAll();
        writeAsset("huge.plist",
                   testing::emitterPlist({{"maxParticles", 4}, {"particleLifespan", 1}},
                                         std::string("<key>textureFileName</key><string>") + fileName +
                                             "</string><key>textureImageData</key><string>" + huge + "</string>"));
        ParticleSystem* s = ParticleSystem::create("huge.plist");
        ASSERT_TRUE(s->texture());
        EXPECT_TRUE(s->texture()->isPlaceholder());
        EXPECT_TRUE(s->isActive());
        EXPECT_EQ(logLines(), std::vector<std::string>{
                                  "particle: refusing the picture in \"huge.plist\": over 4096 x 4096 pixels"});
    }
}

TEST_F(ParticleSystemTest, AMissingOrBrokenFileGivesAnEmptyLiveNodeAndOneLogLine) {
    // The first 120 characters end inside the DOCTYPE line, before the dictionary begins, so this
    // file fails in parsing. The array file parses but has the wrong root. Together with the
    // absent file, three different failures must lead to the same message.
    writeAsset("broken.plist", testing::emitterPlist({{"maxParticles", 20}, {"particleLifespan", 1}}).substr(0, 120));
    writeAsset("array.plist", testing::plistDocument("<array/>"));
    for (const char* name : {"nothere.plist", "broken.plist", "array.plist"}) {
        clearLog();
        ParticleSystem* s = ParticleSystem::create(name);
        ASSERT_TRUE(s);
        m_scene->addChild(s);
        frames(60);
        EXPECT_EQ(s->particleCount(), 0u) << name;
        EXPECT_FALSE(s->isActive()) << name;
        EXPECT_EQ(s->plistFile(), name);
        EXPECT_EQ(s->parent(), m_scene);
        ASSERT_EQ(logLines().size(), 1u) << name;
        EXPECT_EQ(logLines()[0], std::string("particle: cannot read \"") + name + "\"");
        // A reset normally starts emission again. Here the system has no usable description, so it
        // must stay empty even then.
        s->resetSystem();
        frames(10);
        EXPECT_EQ(s->particleCount(), 0u) << name;
    }
}

TEST_F(ParticleSystemTest, AFileOverTheSizeCapIsRefusedUnreadWithOneLogLine) {
    writeAsset("padded.plist", testing::emitterPlist({{"maxParticles", 20}, {"particleLifespan", 1}}));
    std::filesystem::resize_file(m_dir.path() / "padded.plist", ParticleSystem::kMaxFileBytes + 1);
    ParticleSystem* s = ParticleSystem::create("padded.plist");
    m_scene->addChild(s);
    frames(30);
    EXPECT_EQ(s->particleCount(), 0u);
    EXPECT_FALSE(s->isActive());
    EXPECT_EQ(logLines(), std::vector<std::string>{"particle: refusing \"padded.plist\": over 8 MiB"});
}

TEST_F(ParticleSystemTest, EmitsFloorOfElapsedTimesRate) {
    // 20 particles over a 2 s life: 10 per second, none dies within the test.
    ParticleSystem* s = add(stream(20, 2));
    ASSERT_FLOAT_EQ(s->emissionRate(), 10);
    for (int frame = 1; frame <= 90; ++frame) {
        frames(1);
        // At 10 births per second and 60 frames per second one particle is due every 6 frames:
        // none after frame 5, one after frame 6, fifteen after frame 90. The tiny addition keeps a
        // quotient that should be whole from being floored one too low.
        ASSERT_EQ(s->particleCount(), static_cast<std::size_t>(std::floor(frame / 6.0 + 1e-9))) << frame;
    }
    // Time stands still while the node is out of the running scene, and goes on when it is back.
    s->retain();
    s->removeFromParent();
    frames(30);
    EXPECT_EQ(s->particleCount(), 15u);
    m_scene->addChild(s);
    s->release();
    // The 30 frames outside the scene would have brought five births. Only these 6 count, which
    // takes the total from 15 to 16.
    frames(6);
    EXPECT_EQ(s->particleCount(), 16u);
}

TEST_F(ParticleSystemTest, AFullPoolDropsBirthsInsteadOfCatchingUp) {
    ParticleSystem* s = add(stream(3, 0.5f));
    s->setEmissionRate(600);  // ten births due on the first frame; three fit
    frames(1);
    EXPECT_EQ(s->particleCount(), 3u);
    s->setEmissionRate(6);  // then one every ten frames, all dropped while the pool is full
    int frame = 0;
    // The limit of 60 frames ends the loop even if the particles never die, and the checks below
    // then fail instead of the test hanging.
    while (s->particleCount() == 3 && frame < 60) {
        frames(1);
        ++frame;
    }
    // All three die together; the births that found the pool full are not made up for.
    EXPECT_LE(s->particleCount(), 1u);
    // A life of 0.5 s is 30 frames; the bound leaves one frame for rounding. The check above
    // allows one particle because a birth may fall due in the very frame that empties the pool.
    EXPECT_GE(frame, 29);
}

// Damaged files that used to hang a step (a full pool looped once per birth due) or convert an
// infinite count to an integer: each plays, clamped, with one log line, and every step returns.
TEST_F(ParticleSystemTest, DamagedFilesPlayClampedAndEveryStepReturns) {
    const struct {
        const char* name;
        std::map<std::string, double> numbers;
        const char* reported;
    } cases[] = {
        {"tiny_life.plist", {{"maxParticles", 1}, {"particleLifespan", 1e-15}}, "particleLifespan"},
        {"subnormal_life.plist", {{"maxParticles", 1}, {"particleLifespan", 1e-39}}, "particleLifespan"},
        {"huge_pool.plist", {{"maxParticles", 1e12}, {"particleLifespan", 100}}, "maxParticles"},
        {"negative_life.plist", {{"maxParticles", 5}, {"particleLifespan", -3}}, "particleLifespan"},
        {"huge_sizes.plist",
         {{"maxParticles", 100000},
          {"particleLifespan", 1},
          {"startParticleSize", 3000},
          {"startParticleSizeVariance", 3000},
          {"finishParticleSize", 3000},
          {"finishParticleSizeVariance", 3000}},
         "startParticleSize, startParticleSizeVariance, finishParticleSize, finishParticleSizeVariance"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAsset(c.name, testing::emitterPlist(c.numbers));
        clearLog();
        ParticleSystem* s = ParticleSystem::create(c.name);
        m_scene->addChild(s);
        {
            testing::Watchdog watchdog(std::string("stepping ") + c.name);
            for (int frame = 0; frame < 252; ++frame) {
                frames(1);
                ASSERT_LE(s->particleCount(), static_cast<std::size_t>(s->config().maxParticles));
                // Sizes step in floats, so one may pass its end by a rounding.
                for (const ParticleSystem::Particle& p : s->particles())
                    ASSERT_LE(p.size, 2 * ParticleConfig::kMaxSize * 1.001f) << "frame " << frame;
            }
        }
        EXPECT_TRUE(std::isfinite(s->emissionRate()));
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_EQ(logLines()[0],
                  std::string("particle: out-of-range values clamped in \"") + c.name + "\": " + c.reported);
        s->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, AFullPoolSkipsAnyNumberOfDueBirthsInOneStep) {
    // Two particles over 1e-12 s would mean 2e12 births per second, or more than 3e10 per frame. A
    // step that looped over each of them would not finish in reasonable time.
    ParticleSystem* s = add(stream(2, 1e-12f));  // a rate far past the cap
    EXPECT_EQ(s->emissionRate(), ParticleConfig::kMaxEmissionRate);
    testing::Watchdog watchdog("a full pool at the highest rate");
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        // Every particle dies within a step; each step refills the pool from that step's births.
        ASSERT_EQ(s->particleCount(), 2u);
    }
    // The setter applies the same cap as the division of pool by lifespan, so code that sets a
    // rate by hand cannot get past it.
    s->setEmissionRate(1e30f);
    EXPECT_EQ(s->emissionRate(), ParticleConfig::kMaxEmissionRate);
    frames(1);
    EXPECT_EQ(s->particleCount(), 2u);
}

TEST_F(ParticleSystemTest, DurationEndsEmissionButTheNodeStays) {
    ParticleConfig c = stream(20, 0.5f);  // 40 per second
    c.duration = 0.25f;
    ParticleSystem* s = add(c);
    // 15 frames are 0.25 s, the whole duration, and at 40 per second that makes 10 births. None
    // has died yet, since each lives 30 frames.
    frames(15);
    EXPECT_FALSE(s->isActive());
    EXPECT_EQ(s->particleCount(), 10u);
    // The last birth falls on frame 15 and lasts 30 frames; the extra frame allows for rounding.
    // Finished means that emission has ended and no particle is left, yet the node keeps its
    // parent and goes on running.
    frames(31);
    EXPECT_EQ(s->particleCount(), 0u);
    EXPECT_TRUE(s->isFinished());
    EXPECT_EQ(s->parent(), m_scene);
    EXPECT_TRUE(s->isRunning());

    // A restart plays the whole effect again, identically.
    s->resetSystem();
    EXPECT_TRUE(s->isActive());
    frames(15);
    EXPECT_EQ(s->particleCount(), 10u);
    EXPECT_FALSE(s->isActive());
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndResetReplaysTheSamePattern) {
    ParticleConfig c = stream(50, 1);
    c.speed = 60;
    c.speedVariance = 30;
    c.angleVariance = 180;
    c.startSizeVariance = 5;
    ParticleSystem* s = add(c);
    frames(30);
    const std::size_t before = s->particleCount();
    ASSERT_GT(before, 0u);
    // auto without a reference makes a copy. It has to be one, because the reset below clears the
    // system's own list before the second run is compared with the first.
    const auto firstRun = s->particles();

    s->stopSystem();
    EXPECT_FALSE(s->isActive());
    // No particle is older than 30 of its 60 frames here, so an unchanged count shows that
    // stopping neither kills particles nor lets new ones in.
    frames(1);
    EXPECT_EQ(s->particleCount(), before);
    frames(60);
    EXPECT_EQ(s->particleCount(), 0u);

    s->resetSystem();
    EXPECT_EQ(s->particleCount(), 0u);
    frames(30);
    ASSERT_EQ(s->particleCount(), firstRun.size());
    for (std::size_t i = 0; i < firstRun.size(); ++i) {
        // The comparison is exact, with no tolerance: the reset must restart the random sequence
        // from its seed as well as the clock, so the same draws go to the same particles.
        EXPECT_EQ(s->particles()[i].position, firstRun[i].position) << i;
        EXPECT_EQ(s->particles()[i].size, firstRun[i].size) << i;
    }
}

TEST_F(ParticleSystemTest, EachSystemHasItsOwnSeededRandomness) {
    ParticleConfig c = stream(50, 1);
    c.speed = 60;
    c.angleVariance = 180;
    ParticleSystem* a = ParticleSystem::createWithConfig(c);
    ParticleSystem* b = ParticleSystem::createWithConfig(c);
    EXPECT_NE(a->randomSeed(), b->randomSeed());
    m_scene->addChild(a);
    m_scene->addChild(b);
    frames(30);
    EXPECT_NE(a->particles()[0].velocity, b->particles()[0].velocity);

    // Setting the seed alone does not change particles already born, so both systems are reset and
    // start over from the same seed.
    b->setRandomSeed(a->randomSeed());
    a->resetSystem();
    b->resetSystem();
    frames(30);
    ASSERT_EQ(a->particleCount(), b->particleCount());
    for (std::size_t i = 0; i < a->particleCount(); ++i)
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
}

TEST_F(ParticleSystemTest, GravityModeAcceleratesAlongTheConfiguredForces) {
    struct Case {
        const char* what;
        float radial, tangential;
        Vec2 gravity;
        Vec2 expected;  // after 1 s
        // The allowance has to cover the overshoot of the stepping. For a gravity of -60 it is 60
        // * 1 * (1/60) / 2 = 0.5, so y ends near -30.5 and not at -30, within the 0.6 given.
        float tolerance;
    };
    // Velocity (100, 0) from the birth place. Semi-implicit steps overshoot a·t²/2 by a·t·dt/2.
    const Case cases[] = {
        {"straight", 0, 0, {0, 0}, {100, 0}, 0.01f},
        {"gravity", 0, 0, {0, -60}, {100, -30}, 0.6f},
        // Radial pushes away from the birth place: further along +x.
        {"radial", 60, 0, {0, 0}, {130, 0}, 1.0f},
    };
    for (const Case& k : cases) {
        ParticleConfig c = stream(1, 5);
        c.speed = 100;
        c.gravity = k.gravity;
        c.radialAcceleration = k.radial;
        c.tangentialAcceleration = k.tangential;
        ParticleSystem* s = add(c);
        s->setEmissionRate(60);  // the one particle is born on the first frame
        s->setPosition(200, 300);
        frames(1);
        ASSERT_EQ(s->particleCount(), 1u);
        // Equality is exact because the newborn particle has not been moved in its first frame.
        // The next 60 frames therefore make exactly one second of motion.
        EXPECT_EQ(s->particlePositionInParent(s->particles()[0]), Vec2(200, 300)) << k.what;
        frames(60);
        const Vec2 p = s->particlePositionInParent(s->particles()[0]) - Vec2(200, 300);
        EXPECT_NEAR(p.x, k.expected.x, k.tolerance) << k.what;
        EXPECT_NEAR(p.y, k.expected.y, k.tolerance) << k.what;
        s->removeFromParent();
    }

    // Tangential turns counter-clockwise: a particle heading right curves upwards.
    ParticleConfig c = stream(1, 5);
    c.speed = 100;
    c.tangentialAcceleration = 100;
    ParticleSystem* s = add(c);
    s->setEmissionRate(60);
    // 30 of these frames move the particle, 0.5 s in all, which lifts it by roughly 100 * 0.25 / 2
    // = 12.5. The bound of 5 is loose, as only the direction of the turn matters.
    frames(31);
    EXPECT_GT(s->particles()[0].position.y, 5);
}

TEST_F(ParticleSystemTest, RadiusModeSpiralsFromMaxToMinRadius) {
    ParticleConfig c = stream(1, 2);
    c.mode = ParticleConfig::Mode::Radius;
    // The radius shrinks from 50 to 10 over the 2 s life, 20 per second, while the angle grows by
    // 90 degrees per second. After one second they are 30 and 90 degrees, and the opposite point
    // is -30 * (cos 90, sin 90) = (0, -30).
    c.maxRadius = 50;
    c.minRadius = 10;
    c.rotatePerSecond = 90;
    c.angle = 0;
    c.gravity = {0, -1000};  // gravity belongs to the other mode
    ParticleSystem* s = add(c);
    s->setEmissionRate(60);
    frames(1);
    ASSERT_EQ(s->particleCount(), 1u);
    // The particle stands opposite its angle, maxRadius away from the centre.
    EXPECT_NEAR(s->particles()[0].position.x, -50, 1e-3);
    EXPECT_NEAR(s->particles()[0].position.y, 0, 1e-3);
    frames(60);
    // One second later: a quarter turn counter-clockwise, halfway from 50 to 10.
    const Vec2 p = s->particles()[0].position;
    EXPECT_NEAR(p.x, 0, 0.05);
    EXPECT_NEAR(p.y, -30, 0.05);
}

TEST_F(ParticleSystemTest, ParticlesStayWhereTheyWereBornButFollowTheSystemsShape) {
    ParticleConfig c = stream(2, 10);
    c.speed = 10;
    ParticleSystem* s = add(c);
    s->setEmissionRate(60);
    s->setPosition(100, 100);
    frames(1);
    // Stopping the births before the move keeps a second particle from appearing at the new place;
    // the pool would have room for it.
    s->setEmissionRate(0);
    s->setPosition(500, 500);
    frames(60);
    ASSERT_EQ(s->particleCount(), 1u);
    const Vec2 p = s->particlePositionInParent(s->particles()[0]);
    EXPECT_NEAR(p.x, 110, 0.01);
    EXPECT_NEAR(p.y, 100, 0.01);

    // Scale stretches the offset from the birth place; rotation turns it (clockwise).
    s->setScaleX(2);
    s->setScaleY(3);
    EXPECT_NEAR(s->particlePositionInParent(s->particles()[0]).x, 120, 0.01);
    s->setScale(1);
    // The scale is back at 1, so only the turn acts: 90 degrees clockwise take the offset (10, 0)
    // to (0, -10), which puts the particle at (100, 90).
    s->setRotation(90);
    const Vec2 turned = s->particlePositionInParent(s->particles()[0]);
    EXPECT_NEAR(turned.x, 100, 0.01);
    EXPECT_NEAR(turned.y, 90, 0.01);
}

TEST_F(ParticleSystemTest, SizeSettersShapeTheNextParticles) {
    ParticleConfig c = stream(10, 1);
    ParticleSystem* s = add(c);
    s->setStartSize(40);
    s->setStartSizeVariance(0);
    // With this marker a particle keeps its starting size for life, and the end variance of 3 must
    // have no effect. That is why each size below has to be 40 at any age.
    s->setEndSize(ParticleConfig::kSameAsStart);
    s->setEndSizeVariance(3);
    EXPECT_EQ(s->startSize(), 40);
    EXPECT_EQ(s->startSizeVariance(), 0);
    EXPECT_EQ(s->endSize(), ParticleConfig::kSameAsStart);
    EXPECT_EQ(s->endSizeVariance(), 3);
    s->setEmissionRate(60);
    frames(31);
    for (const auto& p : s->particles()) EXPECT_FLOAT_EQ(p.size, 40);

    s->setEndSize(0);
    s->setEndSizeVariance(0);
    // Particles born under the old settings keep their constant size, so the reset removes them
    // before the shrinking ones are measured.
    s->resetSystem();
    frames(31);
    // The oldest has lived half of its second: halfway from 40 to 0.
    float largestShrink = 0;
    for (const auto& p : s->particles()) largestShrink = std::max(largestShrink, 40 - p.size);
    EXPECT_NEAR(largestShrink, 20, 0.5);
}

TEST_F(ParticleSystemTest, DrawsTintedParticlesWithItsTextureWhereTheyAre) {
    // A white picture leaves the tint unchanged, so the red seen below comes from the particle's
    // colour alone.
    Image white(8, 8, Pixel{255, 255, 255, 255});
    Texture* tex = TextureCache::instance().addTexture("white", white);
    ParticleConfig c = stream(1, 5);
    c.startSize = c.endSize = 20;
    c.startColor = c.endColor = {1, 0, 0, 1};
    ParticleSystem* s = add(c, tex);
    EXPECT_EQ(s->texture(), tex);
    s->setEmissionRate(60);
    s->setPosition(50, 50);
    frames(1);
    s->setPosition(200, 200);  // the particle stays at (50, 50)

    Canvas canvas(256, 256);
    Renderer renderer(canvas);
    // No frame runs between the move and the drawing, so the picture shows whether rendering uses
    // the birth place or the node's current position.
    renderer.render(*m_scene);
    // Design (50, 50) is row 256 - 50 from the top.
    EXPECT_EQ(canvas.pixelAt(50, 205), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(canvas.pixelAt(200, 55), (Pixel{0, 0, 0, 255}));
    // A particle of size 20 reaches 10 pixels to each side of row 206, so row 180 must still be
    // background. This catches one that is drawn too large.
    EXPECT_EQ(canvas.pixelAt(50, 180), (Pixel{0, 0, 0, 255}));

    // A new texture replaces the old one and is retained by the system.
    Texture* blue = TextureCache::instance().addTexture("blue", Image(8, 8, Pixel{0, 0, 255, 255}));
    // The count is taken after the cache has its own hold on the texture, so the difference of one
    // below belongs to the system.
    const auto refs = blue->refCount();
    s->setTexture(blue);
    EXPECT_EQ(blue->refCount(), refs + 1);
    canvas.clear();
    renderer.render(*m_scene);
    EXPECT_EQ(canvas.pixelAt(50, 205), (Pixel{0, 0, 0, 255}));  // red tint times blue picture
    // Passing null is allowed and gives up the reference, which returns the count to its earlier
    // value.
    s->setTexture(nullptr);
    EXPECT_EQ(blue->refCount(), refs);
}

}  // namespace
}  // namespace eng
