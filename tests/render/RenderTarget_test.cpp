/*
 * Checks drawing nodes into an off-screen picture, and how the whole screen looks during scene
 * transitions. The first fixture redirects saved files to a scratch folder and registers one red
 * texture in the global cache; its tests put visits between begin and end, then read the pixels
 * back. The second steps the director frame by frame and probes the screen at chosen points of a
 * transition.
 */
#include "render/RenderTarget.hpp"

#include <gtest/gtest.h>

#include "RenderTestSupport.hpp"
#include "director/Director.hpp"
#include "director/Screen.hpp"
#include "director/Transition.hpp"
#include "platform/FileSystem.hpp"
#include "render/LayerColor.hpp"
#include "render/Sprite.hpp"
#include "render/TextureCache.hpp"
#include "scene/Scene.hpp"
#include "support/EngineFixture.hpp"

namespace eng {
namespace {

using testing::kRed;
constexpr Pixel kClear{0, 0, 0, 0};

class RenderTargetTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_previousWritable = writableDirectory();
        setWritableDirectory(m_scratch.path());
        TextureCache::instance().addTexture("red_4x2.png", Image(4, 2, kRed));
    }
    // The writable directory and the texture cache outlive a test, so both are reset here before
    // the base fixture shuts down.
    void TearDown() override {
        TextureCache::instance().removeAll();
        setWritableDirectory(m_previousWritable);
        EngineFixture::TearDown();
    }
    std::filesystem::path m_previousWritable;
    testing::ScratchDir m_scratch;
};

TEST_F(RenderTargetTest, ASubtreeIsCapturedWithItsOwnTransformOnTransparency) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    // None of this may reach the capture: with it, the solid sprite would be centred at 100 + 2 *
    // 10 = 120, outside the 32 pixel target.
    parent->setScale(2);
    Sprite* solid = Sprite::create("red_4x2.png");
    solid->setPosition(10, 10);
    parent->addChild(solid);
    Sprite* faded = Sprite::create("red_4x2.png");
    faded->setPosition(20, 10);
    faded->setOpacity(128);
    parent->addChild(faded);
    Sprite* hidden = Sprite::create("red_4x2.png");
    hidden->setVisible(false);
    hidden->setPosition(20, 20);
    parent->addChild(hidden);

    RenderTarget* target = RenderTarget::create(32, 32);
    target->begin();
    target->visit(*solid);
    target->visit(*faded);
    target->visit(*hidden);
    target->end();
    const Image img = target->image();
    ASSERT_EQ(img.width(), 32);
    // Rows top-down: design y 9..10 are rows 21..22.
    EXPECT_EQ(img.at(8, 22), kRed);
    // The 4x2 sprite centred on x 10 covers columns 8..11, so 11 is the last red one and 12 the
    // first clear one.
    EXPECT_EQ(img.at(11, 21), kRed);
    EXPECT_EQ(img.at(12, 21), kClear);
    EXPECT_EQ(img.at(8, 20), kClear);
    // The picture comes back with straight alpha: red stays 255 beside an alpha of 128.
    EXPECT_EQ(img.at(18, 22), (Pixel{255, 0, 0, 128}));
    // The hidden sprite would cover columns 18..21 and rows 11..12, so a clear pixel here proves
    // it was skipped.
    EXPECT_EQ(img.at(20, 11), kClear);

    target->beginWithClear({0, 0, 255, 255});
    target->end();
    EXPECT_EQ(target->image().at(8, 22), (Pixel{0, 0, 255, 255}));
}

TEST_F(RenderTargetTest, SavingWritesThePictureIntoTheWritableFolder) {
    RenderTarget* target = RenderTarget::create(16, 8);
    Sprite* s = Sprite::create("red_4x2.png");
    s->setPosition(2, 1);
    target->begin();
    target->visit(*s);
    target->end();
    ASSERT_TRUE(target->saveToFile("Image_Save.png"));
    const std::optional<Image> back = Image::loadPng((writableDirectory() / "Image_Save.png").string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 16);
    // Centred on (2, 1), the sprite fills x 0..3 and design y 0..1; y 0 is the last of the 8 rows,
    // row 7.
    EXPECT_EQ(back->at(0, 7), kRed);
    EXPECT_EQ(back->at(4, 7), kClear);
    EXPECT_TRUE(logLines().empty());

    EXPECT_FALSE(target->saveToFile("Image_Save.jpg"));
    EXPECT_EQ(countLog("render: cannot save \"Image_Save.jpg\""), 1);
    // A name with a folder in it is refused too, adding one log line to the one from the .jpg
    // attempt.
    EXPECT_FALSE(target->saveToFile("sub/Image_Save.png"));
    EXPECT_EQ(logLines().size(), 2u);
}

class ScreenTest : public testing::EngineFixture {
protected:
    Scene* solidScene(Color4 c) {
        Scene* s = Scene::create();
        s->addChild(LayerColor::create(c));
        return s;
    }
    void expectScreen(Pixel expected) {
        Canvas canvas(768, 1024);
        drawScreen(canvas);
        testing::expectProbes(canvas, {{0, 0, expected}, {400, 700, expected}, {767, 1023, expected}});
    }
};

TEST_F(ScreenTest, FadeAndCrossFadeShowBothScenesAsTheyProgress) {
    Director& director = Director::instance();
    director.runWithScene(solidScene({255, 0, 0, 255}));
    const Image still = captureScreen();
    EXPECT_EQ(still.width(), 768);
    EXPECT_EQ(still.height(), 1024);
    EXPECT_EQ(still.at(10, 10), kRed);

    director.replaceScene(Transition::fade(1, solidScene({0, 0, 255, 255})));
    frames(1);  // the switch happens at the end of this step
    // Twelve steps bring a one second transition to 0.2, so a step is 1/60 second; 40 % black
    // leaves 255 * 0.6 = 153.
    frames(12);
    ASSERT_NEAR(director.transitionProgress(), 0.2, 1e-4);
    expectScreen({153, 0, 0, 255});  // red under 40 % black
    frames(36);
    ASSERT_NEAR(director.transitionProgress(), 0.8, 1e-4);
    expectScreen({0, 0, 153, 255});  // blue under 40 % black
    // 48 steps of progress are done and 12 more reach the full second, so after 13 the transition
    // must be gone.
    frames(13);
    ASSERT_EQ(director.transition(), nullptr);
    expectScreen({0, 0, 255, 255});

    director.replaceScene(Transition::crossFade(1, solidScene({0, 255, 0, 255})));
    // One step for the switch plus twelve of progress: 255 * 0.2 = 51 green and 255 * 0.8 = 204
    // blue.
    frames(13);
    ASSERT_NEAR(director.transitionProgress(), 0.2, 1e-4);
    expectScreen({0, 51, 204, 255});  // green at 20 % over blue
}

}  // namespace
}  // namespace eng
