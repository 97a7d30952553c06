/*
 * Asks a ParticleCommon layer for bursts and reads the result from two places: the particle
 * systems among its children, and the log of audio calls. The fixture writes the small particle
 * files and their picture first, then hangs the layer in a running scene, where frames and wait
 * move the bursts on.
 */
#include "widgets/ParticleCommon.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.hpp"
#include "audio/Audio.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"

namespace lumesca::testing {
namespace {

using eng::Vec2;

// A short burst: 0.1 s of emission, particles living 0.3 s.
std::string burstPlist() {
    // A burst is over after at most 0.1 + 0.3 = 0.4 s, so waiting one second is enough to see it
    // finished. The texture name has to match the picture written in SetUp.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
           "<key>maxParticles</key><integer>20</integer>\n"
           "<key>duration</key><real>0.1</real>\n"
           "<key>particleLifespan</key><real>0.3</real>\n"
           "<key>speed</key><real>50</real>\n"
           "<key>startParticleSize</key><real>8</real>\n"
           "<key>textureFileName</key><string>spark.png</string>\n"
           "</dict></plist>\n";
}

std::vector<eng::ParticleSystem*> bursts(const eng::Node* layer) {
    std::vector<eng::ParticleSystem*> out;
    for (eng::Node* n : layer->children())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(n)) out.push_back(p);
    return out;
}

// Looping effects are left out, so a count of 2 means two one-shot sounds.
int plays(const char* file) {
    int n = 0;
    for (const eng::AudioCall& c : eng::Audio::instance().calls())
        if (c.kind == eng::AudioCall::Kind::PlayEffect && c.file == file && !c.loop) ++n;
    return n;
}

class ParticleCommonTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // Both files hold the same burst, so the tests tell them apart by plistFile.
        writeAsset("ToolCompleteParticle.plist", burstPlist());
        writeAsset("Tavvi_end3.plist", burstPlist());
        writePicture("spark.png", 4, 4, {255, 255, 255, 255});
        eng::Scene* scene = runScene();
        helper = LayerCreate<ParticleCommon>::layer();
        ASSERT_NE(helper, nullptr);
        scene->addChild(helper, 5000);
    }

    ParticleCommon* helper = nullptr;
};

TEST_F(ParticleCommonTest, IndicationSpriteIsParkedOutOfSight) {
    const eng::Sprite* s = helper->indicationSprite;
    EXPECT_EQ(s->texture()->fileName(), "playarea_Indication.png");
    EXPECT_EQ(s->position(), Vec2(50000, 1000));
    EXPECT_EQ(s->opacity(), 0);
    EXPECT_EQ(s->zOrder(), 1000);
}

TEST_F(ParticleCommonTest, TwoBurstsInOneFrameAreTwoBurstsWithTwoSoundsAndStayWhenDone) {
    // No frame runs between the calls, so a burst that replaced or merged with the other would
    // show up as one child.
    helper->particleShow(false, {200, 300});
    helper->particleShow(false, {-20, 1030});  // off the edge: not clamped
    const auto shown = bursts(helper);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(plays("particle.mp3"), 2);
    EXPECT_EQ(shown[0]->position(), Vec2(200, 300));
    EXPECT_EQ(shown[1]->position(), Vec2(-20, 1030));
    for (const eng::ParticleSystem* p : shown) {
        EXPECT_EQ(p->plistFile(), "ToolCompleteParticle.plist");
        EXPECT_EQ(p->zOrder(), 10000);
        EXPECT_TRUE(p->isActive());
    }
    frames(6);
    EXPECT_GT(shown[0]->particleCount(), 0u);

    wait(1.0);
    // Finished bursts are still children: the layer does not remove them, so they add up with each
    // call.
    const auto after = bursts(helper);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(after[0]->isFinished());
    EXPECT_TRUE(after[1]->isFinished());
}

TEST_F(ParticleCommonTest, BigBurstSilencesTheEffectsInsteadOfPlayingOne) {
    helper->particleShow(true, {384, 512});
    const auto shown = bursts(helper);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->plistFile(), "Tavvi_end3.plist");
    EXPECT_EQ(shown[0]->zOrder(), 9990);
    EXPECT_EQ(plays("particle.mp3"), 0);
    // Calling front on an empty log would be undefined, so this has to stop the test first.
    ASSERT_FALSE(eng::Audio::instance().calls().empty());
    EXPECT_EQ(eng::Audio::instance().calls().front().kind, eng::AudioCall::Kind::StopAllEffects);
}

}  // namespace
}  // namespace lumesca::testing
