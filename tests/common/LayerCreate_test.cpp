/*
 * Checks how LayerCreate builds a layer, alone or inside a scene: memory zeroed, constructor run,
 * init called, and the layer destroyed if init fails. Probe reports what it saw through static
 * members, which can still be read after the instance is gone. SetUp puts them back before each
 * test, because they carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "base/AutoreleasePool.hpp"
#include "common/LayerCreate.hpp"
#include "director/Director.hpp"
#include "scene/Layer.hpp"
#include "support/EngineFixture.hpp"

namespace lumesca {
namespace {

class Probe : public eng::Layer {
    LUMESCA_GAME_CLASS(Probe)

    ~Probe() override { ++destroyed; }
    // Runs after construction and notes whether the members arrived zeroed; the first and last
    // elements stand for the whole table. The result is set by the test, so the failure path can
    // be taken on purpose.
    bool init() {
        sawZeroes = count == 0 && ratio == 0 && other == nullptr && touchPoint == eng::Vec2() && !flag &&
                    table[0] == 0 && table[7] == 0;
        return succeed;
    }

    // No initialisers on purpose: LayerCreate is what zeroes them.
    int count;
    float ratio;
    eng::Node* other;
    eng::Vec2 touchPoint;
    bool flag;
    int table[8];

    static inline bool succeed = true;
    static inline int destroyed = 0;
    static inline bool sawZeroes = false;
};

class LayerCreateTest : public eng::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Probe::succeed = true;
        Probe::destroyed = 0;
        Probe::sawZeroes = false;
        // Leave garbage where the next layer is likely to be allocated.
        void* dirty = ::operator new(sizeof(Probe));
        // Fresh memory may happen to be zero already, and then the check in init would pass even
        // if nothing had zeroed it.
        std::memset(dirty, 0xAB, sizeof(Probe));
        ::operator delete(dirty);
    }
};

TEST_F(LayerCreateTest, SceneHoldsTheLayerAtZeroWithEveryMemberZeroedBeforeInit) {
    eng::Scene* scene = LayerCreate<Probe>::scene();
    EXPECT_TRUE(Probe::sawZeroes);
    ASSERT_EQ(scene->children().size(), 1u);
    const eng::Node* layer = scene->children().front();
    EXPECT_EQ(layer->zOrder(), 0);
    EXPECT_STREQ(layer->className(), "Probe");
    EXPECT_STREQ(scene->className(), "Probe");
    EXPECT_EQ(layer->contentSize(), eng::Size(768, 1024));  // the base layer's constructor ran

    eng::Director::instance().runWithScene(scene);
    frames(1);
    EXPECT_EQ(Probe::destroyed, 0);  // the scene owns it
    // The destructor count is read only after both the reset and the drain, so that neither the
    // director nor the pool still holds a reference.
    eng::Director::instance().reset(true);
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::destroyed, 1);
}

TEST_F(LayerCreateTest, FailedInitDestroysTheLayerAndLeavesTheSceneEmpty) {
    Probe::succeed = false;
    eng::Scene* scene = LayerCreate<Probe>::scene();
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_TRUE(scene->children().empty());
    // The scene takes its class name from the layer, so without a layer the name stays empty.
    EXPECT_STREQ(scene->className(), "");
    EXPECT_EQ(LayerCreate<Probe>::layer(), nullptr);
    EXPECT_EQ(Probe::destroyed, 2);
}

TEST_F(LayerCreateTest, WidgetLayerIsAutoreleasedForItsCarrierToAdd) {
    Probe* widget = LayerCreate<Probe>::layer();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(eng::AutoreleasePool::instance().contains(widget));
    eng::Scene* scene = runScene();
    scene->addChild(widget, 999);
    frames(1);  // the pool's reference is gone; the parent's keeps it
    EXPECT_EQ(Probe::destroyed, 0);
    // The one reference left is the parent's, taken by addChild before the step drained the pool.
    EXPECT_EQ(widget->refCount(), 1u);
    LayerCreate<Probe>::layer();  // nobody takes this one
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::destroyed, 1);
}

}  // namespace
}  // namespace lumesca
