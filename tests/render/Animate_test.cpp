/*
 * Checks that an animation shows its pictures in turn, each for the given delay, and leaves the
 * last one shown when it ends or is stopped. The fixture puts three in-memory textures into the
 * shared cache, and a sprite in the scene runs the action as the tests step whole frames.
 */
#include "render/Animate.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/ActionFixture.hpp"
#include "action/Repeat.hpp"
#include "render/Image.hpp"
#include "render/Sprite.hpp"
#include "render/TextureCache.hpp"

namespace eng::testing {
namespace {

class AnimateTest : public ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        // In-memory pictures of different sizes, so a size change would show.
        TextureCache::instance().addTexture("anim_a.png", Image(4, 4));
        TextureCache::instance().addTexture("anim_b.png", Image(8, 2));
        TextureCache::instance().addTexture("anim_c.png", Image(2, 8));
        sprite = Sprite::create("anim_a.png");
        scene->addChild(sprite);
    }
    void TearDown() override {
        for (const char* name : {"anim_a.png", "anim_b.png", "anim_c.png"})
            TextureCache::instance().removeTexture(name);
        ActionFixture::TearDown();
    }
    std::string shown() const { return sprite->texture()->fileName(); }

    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndKeepsTheLast) {
    // Six steps make 0.1 s: after five the first picture still shows, and the sixth brings the
    // second.
    sprite->runAction(Animate::create({"anim_b.png", "anim_c.png", "anim_a.png"}, 0.1f));
    frames(1);
    EXPECT_EQ(shown(), "anim_b.png");
    frames(4);
    EXPECT_EQ(shown(), "anim_b.png");
    frames(1);  // 0.1 s
    EXPECT_EQ(shown(), "anim_c.png");
    frames(6);  // 0.2 s
    EXPECT_EQ(shown(), "anim_a.png");
    frames(6);
    EXPECT_EQ(shown(), "anim_a.png");
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);
    EXPECT_EQ(sprite->contentSize(), Size(4, 4));
}

TEST_F(AnimateTest, StoppedAnimationKeepsItsCurrentFrame) {
    sprite->runAction(RepeatForever::create(Animate::create({"anim_b.png", "anim_c.png"}, 0.05f)));
    frames(3);  // 0.05 s: the second frame
    EXPECT_EQ(shown(), "anim_c.png");
    frames(3);  // a new round
    EXPECT_EQ(shown(), "anim_b.png");
    frames(3);
    // Nine steps have run, so the second picture shows. Left running, the loop would show the
    // first again after ten more, which is how the check below notices a stop that failed.
    sprite->stopAllActions();
    frames(10);
    EXPECT_EQ(shown(), "anim_c.png");
}

TEST_F(AnimateTest, FramesAtTheirOwnSizeChangeTheSpritesSizeWithEachFrame) {
    sprite->setFlipX(true);
    sprite->runAction(Animate::create({"anim_b.png", "anim_c.png"}, 0.1f, TextureFit::own));
    frames(1);
    EXPECT_EQ(shown(), "anim_b.png");
    EXPECT_EQ(sprite->contentSize(), Size(8, 2));
    frames(6);
    EXPECT_EQ(shown(), "anim_c.png");
    EXPECT_EQ(sprite->contentSize(), Size(2, 8));
    // The texture rectangle must follow the new picture too, or the sprite would sample with the
    // old picture's bounds.
    EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 2, 8));
    EXPECT_TRUE(sprite->isFlipX());
}

}  // namespace
}  // namespace eng::testing
