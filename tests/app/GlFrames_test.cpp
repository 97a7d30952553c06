// The game's frames on a GL surface: a launched game whose render entry runs with an OpenGL ES
// context current (Mesa's software rasteriser, no display), as the phone's renderer calls it.
// Every frame is drawn into the surface; the last one is read back and set against the share
// capture's software frame of the same moment. Skipped (with the reason) where no EGL context
// can be had.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.hpp"
#include "app/Entry.hpp"
#include "common/Globals.hpp"
#include "common/ScreenRegistry.hpp"
#include "director/Director.hpp"
#include "director/Screen.hpp"
#include "director/View.hpp"
#include "particle/ParticleFixtures.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/GlPainter.hpp"
#include "render/TextureCache.hpp"
#include "salon/HairSalon.hpp"
#include "scene/Scene.hpp"
#include "second_salon/phase1_indianHairSaloon.hpp"
#include "support/EglContext.hpp"
#include "support/FrameCompare.hpp"

namespace lumesca::testing {
namespace {

using eng::testing::compareFrames;
using eng::testing::EglContext;
using eng::testing::FrameDifference;

class GlFramesTest : public AppFixture {
public:
    using AppFixture::dataDir;
    using AppFixture::frames;

    // A surface of w x h pixels with its context current, then the first native-init on it.
    bool start(int w, int h) {
        m_gl = std::make_unique<EglContext>(w, h);
        if (!m_gl->ok()) return false;
        eng::GlPainter::instance().invalidate();
        launch(w, h);
        return true;
    }

    void wait(double seconds) { frames(static_cast<int>(std::ceil(seconds * 60 - 1e-9))); }
    void finger(eng::TouchPhase phase, float x, float y) {
        entry::touches(phase, {eng::TouchPoint{1, eng::View::shared().designToView({x, y})}});
    }
    void tap(float x, float y) {
        finger(eng::TouchPhase::Began, x, y);
        finger(eng::TouchPhase::Ended, x, y);
    }
    void open(const char* className, int girl) {
        SelectedGirl = girl;
        const ScreenEntry* screen = findScreen(className);
        ASSERT_NE(screen, nullptr) << className;
        eng::Director::instance().runWithScene(screen->scene());
    }
    template <class T>
    T* running() const {
        eng::Scene* scene = eng::Director::instance().runningScene();
        if (!scene) return nullptr;
        for (eng::Node* child : scene->children())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    void writeAsset(const std::string& name, const std::string& bytes) const {
        std::ofstream(dataDir() / name, std::ios::binary) << bytes;
    }

    // The surface as the last frame left it, and the frame the share capture draws now.
    void expectLikeTheSoftwareFrame(const std::string& name) {
        const eng::Size frame = eng::View::shared().frameSize();
        const int w = int(frame.width), h = int(frame.height);
        const eng::Image drawn = eng::GlPainter::readPixels(w, h);
        const eng::Image software = eng::captureScreen();
        const FrameDifference d = compareFrames(drawn, software);
        std::cout << "[ " << name << " " << w << "x" << h << " ] " << d << "\n";
        // The design frame on a surface of its own size: GPU rounding, and a neighbour's colour on
        // edges the two rasterisers share out differently. Stretched: texel boundaries move by up
        // to a pixel. Either way no pixel may be further from every canvas pixel around it.
        const bool stretched = w != 768 || h != 1024;
        EXPECT_LE(d.differing, stretched ? 0.05 : 0.005) << d;
        EXPECT_LE(d.unmatched, 0.002) << d;
        eng::testing::saveFramesOnFailure(name, drawn, software);
    }

protected:
    std::unique_ptr<EglContext> m_gl;
};

#define START_GL(w, h)                                                                       \
    do {                                                                                     \
        if (!start(w, h)) GTEST_SKIP() << "no OpenGL ES context here: " << m_gl->why();      \
    } while (0)

struct GameFrame {
    const char* name;
    int width;
    int height;
    std::function<void(GlFramesTest&)> reach;
    bool atRest = true;  // nothing new comes on screen in the next frames
};

void PrintTo(const GameFrame& frame, std::ostream* out) { *out << frame.name; }

void title(GlFramesTest& t) { t.wait(4.2); }
void characterChoice(GlFramesTest& t) {
    title(t);
    t.tap(389, 201);
    t.wait(3.2);
}

const GameFrame kFrames[] = {
    {"title", 768, 1024, title},
    {"character_choice", 768, 1024, characterChoice},
    {"makeup_with_a_list_open", 768, 1024,
     [](GlFramesTest& t) {
         t.open("Phase6_US", 1);
         t.wait(2.8);
         t.tap(214, 165);
         t.wait(1.6);
     }},
    {"first_salon_mid_stroke_with_the_dryer", 768, 1024,
     [](GlFramesTest& t) {
         // The dryer blows sparks of a picture of its own, added over the hair.
         static_cast<void>(eng::Image(8, 8, {255, 230, 120, 200}).savePng((t.dataDir() / "spark.png").string()));
         t.writeAsset("drier.plist", eng::testing::emitterPlist({{"maxParticles", 80},
                                                                 {"particleLifespan", 0.8},
                                                                 {"duration", -1},
                                                                 {"speed", 120},
                                                                 {"angleVariance", 180},
                                                                 {"startParticleSize", 24},
                                                                 {"finishParticleSize", 6},
                                                                 {"rotatePerSecond", 90},
                                                                 {"startColorRed", 1},
                                                                 {"startColorGreen", 0.8},
                                                                 {"startColorBlue", 0.4},
                                                                 {"startColorAlpha", 0.8},
                                                                 {"blendFuncSource", 1},
                                                                 {"blendFuncDestination", 1}},
                                                                "\t<key>textureFileName</key>\n\t<string>spark.png</string>\n"));
         t.open("HairSalon", 1);
         t.wait(1.6);
         t.tap(736, 199);  // the strip's second page, with the dryer
         t.wait(0.4);
         t.finger(eng::TouchPhase::Began, 250, 500);
         t.frames(1);
         for (int step = 1; step <= 6; ++step) {
             t.finger(eng::TouchPhase::Moved, 250.0f + float(step) * 25, 500.0f + float(step) * 10);
             t.frames(2);
         }
         const HairSalon* salon = t.running<HairSalon>();
         ASSERT_NE(salon, nullptr);
         EXPECT_GT(salon->dryerParticle->particleCount(), 10u) << "the dryer is blowing";
     },
     false},
    {"second_salon_with_the_palette_open", 768, 1024,
     [](GlFramesTest& t) {
         t.open("phase1_indianHairSaloon", 1);
         t.wait(2.2);
         phase1_indianHairSaloon* salon = t.running<phase1_indianHairSaloon>();
         ASSERT_NE(salon, nullptr);
         salon->Button_Action(salon->colorItem);
         t.wait(2.0);
         EXPECT_TRUE(salon->paletteOpen);
     }},
    {"title_on_a_tall_surface", 600, 1280, title},
    {"character_choice_on_a_wide_surface", 1280, 720, characterChoice},
};

class GlFrameTest : public GlFramesTest, public ::testing::WithParamInterface<GameFrame> {};

TEST_P(GlFrameTest, DrawnOnTheSurfaceLikeTheSoftwareFrame) {
    const GameFrame& frame = GetParam();
#ifdef LUMESCA_EMULATED_CPU
    GTEST_SKIP() << "hundreds of GL frames take minutes on an emulated CPU; the painter's own tests run here";
#endif
    START_GL(frame.width, frame.height);
    frame.reach(*this);
    expectLikeTheSoftwareFrame(frame.name);
    const eng::GlPainter& painter = eng::GlPainter::instance();
    EXPECT_GT(painter.uploadedTextures(), 0u);
    if (!frame.atRest) return;
    const std::uint64_t uploads = painter.uploads();
    frames(3);
    EXPECT_EQ(painter.uploads(), uploads) << "a screen at rest uploads no picture";
}

TEST_F(GlFramesTest, ALostContextComesBackOnTheNextFrameWithoutReadingAFile) {
    // Real pictures for the title, gone from the disk once they are in memory: a file read
    // again would fail, be logged and show as the placeholder.
    const char* pictures[] = {"Main_character_main.png", "Main_name_panel.png", "Main_playbutton.png"};
    for (const char* name : pictures) {
        eng::Image picture(120, 90);
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x) picture.at(x, y) = {std::uint8_t(x * 2), std::uint8_t(y * 2), 90, 255};
        ASSERT_TRUE(picture.savePng((dataDir() / name).string()));
    }
    START_GL(768, 1024);
    wait(4.2);
    expectLikeTheSoftwareFrame("title_before_the_loss");
    for (const char* name : pictures) std::filesystem::remove(dataDir() / name);
    eng::Scene* scene = eng::Director::instance().runningScene();
    const std::uint64_t uploads = eng::GlPainter::instance().uploads();
    const std::size_t textures = eng::GlPainter::instance().uploadedTextures();
    const std::size_t logged = logLines().size();

    // The surface is lost and re-created with a new context: native-init again, then frames.
    m_gl->destroy();
    m_gl = std::make_unique<EglContext>(768, 1024);
    ASSERT_TRUE(m_gl->ok()) << m_gl->why();
    entry::nativeInit(768, 1024);
    frames(1);
    expectLikeTheSoftwareFrame("title_after_the_loss");
    EXPECT_EQ(eng::Director::instance().runningScene(), scene);
    EXPECT_EQ(eng::GlPainter::instance().uploads() - uploads, textures) << "every picture again, from memory";
    for (const char* name : pictures) {
        const eng::Texture* texture = eng::TextureCache::instance().findTexture(name);
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_FALSE(texture->isPlaceholder()) << name;
    }
    for (std::size_t i = logged; i < logLines().size(); ++i)
        EXPECT_EQ(logLines()[i].find("texture:"), std::string::npos) << logLines()[i];
}

INSTANTIATE_TEST_SUITE_P(Screens, GlFrameTest, ::testing::ValuesIn(kFrames),
                         [](const ::testing::TestParamInfo<GameFrame>& frame) { return std::string(frame.param.name); });

}  // namespace
}  // namespace lumesca::testing
