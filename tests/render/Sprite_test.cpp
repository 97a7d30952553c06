/*
 * Checks where and how sprites, colour layers and batches are painted, and what a sprite keeps
 * when its texture is swapped. Each test builds nodes from small solid pictures in the global
 * texture cache, hangs them under the running scene, and calls draw() for a new 64x64 canvas.
 * Probes then look just inside and just outside the expected edges, in design coordinates with y
 * up, so a shift of one pixel is caught.
 */
#include "render/Sprite.hpp"

#include <gtest/gtest.h>

#include "RenderTestSupport.hpp"
#include "render/LayerColor.hpp"
#include "render/Renderer.hpp"
#include "render/SpriteBatch.hpp"
#include "render/TextureCache.hpp"
#include "scene/Scene.hpp"
#include "support/EngineFixture.hpp"

namespace eng {
namespace {

using testing::expectProbes;
using testing::kBlack, testing::kBlue, testing::kGreen, testing::kRed, testing::kWhite;

// Solid in-memory pictures registered with the cache, and a scene drawn into a small frame.
class SpriteTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Clears the shared cache first, so the names below stand for these pictures and nothing
        // registered earlier.
        TextureCache::instance().removeAll();
        TextureCache::instance().addTexture("red_4x2.png", Image(4, 2, kRed));
        TextureCache::instance().addTexture("green_2x2.png", Image(2, 2, kGreen));
        TextureCache::instance().addTexture("white_8x8.png", Image(8, 8, kWhite));
        m_scene = runScene();
    }
    void TearDown() override {
        TextureCache::instance().removeAll();
        EngineFixture::TearDown();
    }
    Canvas draw() {
        // A new canvas for each call, so an earlier drawing cannot show through. Pixels nobody
        // paints read as opaque black in the probes.
        Canvas canvas(64, 64);
        Renderer(canvas).render(*m_scene);
        return canvas;
    }
    Scene* m_scene = nullptr;
};

TEST_F(SpriteTest, ASpriteIsItsPictureCentredOnItsPosition) {
    Sprite* s = Sprite::create("red_4x2.png");
    EXPECT_EQ(s->contentSize(), Size(4, 2));
    EXPECT_EQ(s->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(s->textureRect(), Rect(0, 0, 4, 2));
    s->setPosition(20, 30);
    m_scene->addChild(s);
    // A 4x2 picture centred on (20, 30) covers x 18..21 and y 29..30. The four black probes sit
    // one pixel outside each side.
    expectProbes(
        draw(),
        {{18, 29, kRed}, {21, 30, kRed}, {17, 29, kBlack}, {22, 29, kBlack}, {18, 28, kBlack}, {18, 31, kBlack}});
}

TEST_F(SpriteTest, SwappingTheTextureKeepsSizeAndRectangle) {
    Sprite* s = Sprite::create("white_8x8.png");
    // The rectangle starts at texel 2, exactly where the 2x2 picture swapped in below ends, so
    // every sample of that picture lies beyond its edge.
    s->setTextureRect(Rect(2, 2, 4, 4));
    s->setPosition(10, 10);
    m_scene->addChild(s);
    s->setTexture("green_2x2.png");
    EXPECT_EQ(s->texture(), TextureCache::instance().findTexture("green_2x2.png"));
    EXPECT_EQ(s->contentSize(), Size(4, 4));
    EXPECT_EQ(s->textureRect(), Rect(2, 2, 4, 4));
    // Beyond the smaller picture's edge the nearest texel shows: still green, still 4x4.
    expectProbes(draw(), {{8, 8, kGreen}, {11, 11, kGreen}, {12, 11, kBlack}, {7, 8, kBlack}});

    Sprite* empty = Sprite::create();
    empty->setTexture("red_4x2.png");  // nothing to keep yet: takes the picture's size
    EXPECT_EQ(empty->contentSize(), Size(4, 2));
}

// Sets every look property to a value other than its usual default, so one reset by the swap would
// show. The null texture further down needs its cast because setTexture also takes a name, and a
// bare nullptr would not clearly pick the pointer version.
TEST_F(SpriteTest, ASwapAtItsOwnSizeShowsTheNewPictureWholeAndKeepsTheNodesLook) {
    Sprite* s = Sprite::create("white_8x8.png");
    s->setTextureRect(Rect(2, 2, 4, 4));
    s->setPosition(20, 20);
    s->setAnchorPoint({0, 0});
    s->setScale(2);
    s->setRotation(30);
    s->setFlipX(true);
    s->setColor({10, 20, 30});
    s->setOpacity(90);
    m_scene->addChild(s);
    s->setTexture("red_4x2.png", TextureFit::own);
    EXPECT_EQ(s->texture(), TextureCache::instance().findTexture("red_4x2.png"));
    EXPECT_EQ(s->contentSize(), Size(4, 2));
    EXPECT_EQ(s->textureRect(), Rect(0, 0, 4, 2));
    EXPECT_EQ(s->position(), Vec2(20, 20));
    EXPECT_EQ(s->anchorPoint(), Vec2(0, 0));
    EXPECT_EQ(s->scaleX(), 2);
    EXPECT_EQ(s->rotation(), 30);
    EXPECT_TRUE(s->isFlipX());
    EXPECT_EQ(s->color(), (Color3{10, 20, 30}));
    EXPECT_EQ(s->opacity(), 90);
    // A missing texture swaps in nothing and leaves the size alone.
    s->setTexture(static_cast<Texture*>(nullptr), TextureFit::own);
    EXPECT_EQ(s->contentSize(), Size(4, 2));
    // The default swap is still the size-keeping one.
    s->setTexture("green_2x2.png");
    s->setTexture("white_8x8.png");
    // Neither the smaller 2x2 nor the larger 8x8 picture changes the size left by the swap to 4x2.
    EXPECT_EQ(s->contentSize(), Size(4, 2));
}

// The parent covers 16..23 on both axes, and child positions count from its lower-left corner at
// (16, 16). The child at (0, 0) therefore covers 15..16 and the one at (8, 8) covers 23..24, so
// each has one part over the parent and one outside it.
TEST_F(SpriteTest, TheTreeDrawsInZOrderAndHonoursVisibilityOpacityAndTint) {
    Sprite* parent = Sprite::create("white_8x8.png");
    parent->setPosition(20, 20);
    parent->setColor({255, 0, 0});
    m_scene->addChild(parent);
    Sprite* under = Sprite::create("green_2x2.png");  // covers the parent's lower-left corner
    under->setPosition(0, 0);
    parent->addChild(under, -1);
    Sprite* over = Sprite::create("green_2x2.png");  // covers its upper-right corner, faded
    over->setPosition(8, 8);
    over->setOpacity(128);
    parent->addChild(over, 1);
    Sprite* hiddenChild = Sprite::create("green_2x2.png");
    hiddenChild->setPosition(4, 4);
    Node* hider = Node::create();
    hider->setVisible(false);
    // The hidden sprite is itself visible; only the node above it is not. It would cover (20, 20),
    // which must stay red.
    hider->addChild(hiddenChild);
    parent->addChild(hider, 2);

    // Green at opacity 128 over red: 255 - 128 = 127 of the red stays and 128 of green is added.
    // The green also shows that the parent's red tint does not reach its children, as it would
    // turn them black.
    const Pixel greenHalfOverRed{127, 128, 0, 255};
    expectProbes(draw(), {{16, 16, kRed},
                          {15, 15, kGreen},
                          {23, 23, greenHalfOverRed},
                          {24, 24, {0, 128, 0, 255}},
                          {20, 20, kRed},
                          {30, 30, kBlack}});

    // A cascading parent fades its children too; a hidden parent hides them.
    parent->setOpacity(128);
    parent->setCascadesOpacity(true);
    const Canvas faded = draw();
    // Opacities multiply down the tree: the upper child has 128 of its own, so 128 * 128 / 255
    // gives 64 over black, while the opaque lower child shows the parent's 128.
    expectProbes(faded, {{17, 17, {128, 0, 0, 255}}, {15, 15, {0, 128, 0, 255}}, {24, 24, {0, 64, 0, 255}}});
    parent->setVisible(false);
    // The first and last probes lie outside the parent's own area, so they are black only if the
    // children vanish with it.
    expectProbes(draw(), {{15, 15, kBlack}, {16, 16, kBlack}, {24, 24, kBlack}});
}

TEST_F(SpriteTest, AColourLayerFillsItsAreaWithItsColourAndOpacity) {
    LayerColor* full = LayerColor::create({0, 0, 255, 255});
    // With no size given, a layer fills the whole design area, far more than the 64x64 canvas
    // shows.
    EXPECT_EQ(full->contentSize(), Size(768, 1024));
    m_scene->addChild(full);
    LayerColor* box = LayerColor::create({255, 255, 255, 255}, 10, 5);
    // Unlike a sprite, the layer has its lower-left corner at its position: 10 by 5 from (4, 6)
    // covers x 4..13 and y 6..10.
    box->setPosition(4, 6);
    box->setOpacity(128);
    m_scene->addChild(box);
    // Opacity is reported as the alpha of the fill colour. White at 128 over blue gives 128 red
    // and green, while blue stays 255.
    EXPECT_EQ(box->fillColor(), (Color4{255, 255, 255, 128}));
    expectProbes(draw(), {{4, 6, {128, 128, 255, 255}},
                          {13, 10, {128, 128, 255, 255}},
                          {14, 10, kBlue},
                          {4, 11, kBlue},
                          {63, 63, kBlue}});
}

TEST_F(SpriteTest, ABatchHoldsSpritesOfOnePictureByTagAndGrows) {
    // Room for two at first; the five sprites added below force the batch to grow.
    SpriteBatch* batch = SpriteBatch::create("red_4x2.png", 2);
    m_scene->addChild(batch);
    EXPECT_EQ(batch->texture(), TextureCache::instance().findTexture("red_4x2.png"));
    for (int tag = 0; tag < 5; ++tag) {
        Sprite* s = batch->createSprite();
        s->setPosition(4 + tag * 10, 4);
        batch->addChild(s, 0, 100 + tag);
    }
    EXPECT_EQ(batch->children().size(), 5u);
    EXPECT_GE(batch->capacity(), 5u);
    batch->removeChildByTag(102);
    batch->removeChildByTag(999);  // not there: nothing happens
    EXPECT_EQ(batch->children().size(), 4u);
    EXPECT_EQ(batch->getChildByTag(102), nullptr);
    // Tag 102 was the third sprite, at x = 4 + 2 * 10 = 24, so only that place is black and its
    // neighbours are untouched.
    expectProbes(draw(), {{4, 4, kRed}, {14, 4, kRed}, {24, 4, kBlack}, {34, 4, kRed}, {44, 4, kRed}});
}

}  // namespace
}  // namespace eng
