#include "director/Director.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director/Transition.hpp"
#include "director/View.hpp"
#include "scene/Layer.hpp"
#include "scene/Scene.hpp"
#include "support/EngineFixture.hpp"

namespace eng {
namespace {

class BackKeyLayer : public Layer {
public:
    static BackKeyLayer* create(int* presses) {
        auto* l = new BackKeyLayer(presses);
        l->autorelease();
        return l;
    }
    explicit BackKeyLayer(int* presses) : m_presses(presses) { setBackKeyEnabled(true); }
    void backKeyPressed() override { ++*m_presses; }
    void tick(float) { ++ticks; }
    int ticks = 0;

private:
    int* m_presses;
};

class DirectorTest : public testing::EngineFixture {
protected:
    Director& director = Director::instance();
    int presses = 0;
    Scene* sceneWithLayer(BackKeyLayer** out = nullptr) {
        Scene* s = Scene::create();
        BackKeyLayer* l = BackKeyLayer::create(&presses);
        l->schedule(&BackKeyLayer::tick, 0);
        s->addChild(l);
        if (out) *out = l;
        return s;
    }
};

TEST_F(DirectorTest, WindowSizeIsTheFrameUntilADesignResolutionIsSet) {
    director.reset();
    View::shared().setFrameSize({640, 1136});
    director.setView(&View::shared());
    EXPECT_EQ(director.windowSize(), Size(640, 1136));
    View::shared().setDesignResolution({768, 1024}, ResolutionPolicy::ExactFit);
    EXPECT_EQ(director.windowSize(), Size(768, 1024));
    // Exact fit: both axes stretched independently; view y grows downwards.
    const Vec2 p = director.viewToDesign({320, 0});
    EXPECT_FLOAT_EQ(p.x, 384);
    EXPECT_FLOAT_EQ(p.y, 1024);
}

TEST_F(DirectorTest, LastReplacementWinsAndEachRequestedSceneWasBuilt) {
    runScene();
    Scene* a = Scene::create();
    Scene* b = Scene::create();
    a->retain();
    director.replaceScene(a);
    director.replaceScene(b);
    frames(1);
    EXPECT_EQ(director.runningScene(), b);
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(a->refCount(), 1u);  // only our reference is left
    a->release();
}

TEST_F(DirectorTest, TransitionFreezesTheOutgoingSceneAndFinishesOnce) {
    BackKeyLayer* oldLayer = nullptr;
    BackKeyLayer* newLayer = nullptr;
    director.runWithScene(sceneWithLayer(&oldLayer));
    Scene* next = sceneWithLayer(&newLayer);
    std::vector<std::string> switches;
    director.setSceneObserver([&](Scene*, const Transition* t) { switches.push_back(t ? t->kindName() : "plain"); });
    director.replaceScene(Transition::fade(1.0f, next));
    frames(1);
    ASSERT_NE(director.transition(), nullptr);
    EXPECT_EQ(director.runningScene(), next);
    const int frozenTicks = oldLayer->ticks;
    director.queueBackKey();  // dropped: no key during a transition
    frames(30);
    EXPECT_EQ(oldLayer->ticks, frozenTicks);
    EXPECT_EQ(newLayer->ticks, 30);
    EXPECT_NEAR(director.transitionProgress(), 0.5f, 1e-4);
    frames(30);
    EXPECT_EQ(director.transition(), nullptr);
    EXPECT_EQ(director.outgoingScene(), nullptr);
    frames(5);
    EXPECT_EQ(switches, (std::vector<std::string>{"fade"}));
    EXPECT_EQ(presses, 0);
    director.queueBackKey();
    frames(1);
    EXPECT_EQ(presses, 1);
}

TEST_F(DirectorTest, ReplacementDuringATransitionIsAppliedWhenItEnds) {
    runScene();
    director.replaceScene(Transition::crossFade(0.5f, Scene::create()));
    frames(1);
    Scene* last = Scene::create();
    director.replaceScene(last);
    frames(29);
    EXPECT_NE(director.runningScene(), last);
    frames(1);
    EXPECT_EQ(director.runningScene(), last);
}

TEST_F(DirectorTest, StoppedAnimationStepsNothingAndKeepsInput) {
    BackKeyLayer* layer = nullptr;
    director.runWithScene(sceneWithLayer(&layer));
    director.stopAnimation();
    director.queueBackKey();
    frames(10);
    EXPECT_EQ(layer->ticks, 0);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(director.frameCount(), 0u);
    director.startAnimation();
    frames(1);
    EXPECT_EQ(layer->ticks, 1);
    EXPECT_EQ(presses, 1);
}

TEST_F(DirectorTest, BackKeyReachesEveryEnabledLayerInRegistrationOrder) {
    Scene* s = runScene();
    std::vector<int> order;
    struct Keyed : Layer {
        Keyed(std::vector<int>* o, int id) : order(o), me(id) { setBackKeyEnabled(true); }
        void backKeyPressed() override { order->push_back(me); }
        std::vector<int>* order;
        int me;
    };
    auto* first = new Keyed(&order, 1);
    auto* second = new Keyed(&order, 2);
    first->setTouchEnabled(false);
    s->addChild(first);
    s->addChild(second, -5);
    first->release();
    second->release();
    director.queueBackKey();
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace eng
