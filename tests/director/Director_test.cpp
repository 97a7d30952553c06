/*
 * Exercises the director's step from outside: queued input, actions, updates, timers, the scene
 * switch and the pool drain, in that order. Helper layers write what they hear into logs or
 * counters owned by the test, which then compares them with the expected sequence. Scene changes
 * requested with replaceScene wait for the end of a step, and during a transition for its end,
 * while runWithScene acts at once. Frames last a sixtieth of a second, so the frame counts below
 * stand for exact times.
 */
#include "director/Director.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "action/CallFunc.hpp"
#include "base/Make.hpp"
#include "director/Transition.hpp"
#include "director/View.hpp"
#include "input/TouchDispatcher.hpp"
#include "scene/Layer.hpp"
#include "scene/Scene.hpp"
#include "support/EngineFixture.hpp"

namespace eng {
namespace {

// Counts back key presses in a counter owned by the test and scheduled ticks in itself. The
// counter is held by plain pointer and must outlive the layer.
class BackKeyLayer : public Layer {
    friend class eng::Making;

public:
    static BackKeyLayer* create(int* presses) { return eng::make<BackKeyLayer>(presses); }
    explicit BackKeyLayer(int* presses) : m_presses(presses) { setBackKeyEnabled(true); }
    void backKeyPressed() override { ++*m_presses; }
    void tick(float) { ++ticks; }
    int ticks = 0;

private:
    int* m_presses;
};

// Multi-touch: writes down every phase it hears, and what one step does, in order.
class Recorder : public Layer {
    friend class eng::Making;

public:
    static Recorder* create(std::vector<std::string>* log) { return eng::make<Recorder>(log); }
    explicit Recorder(std::vector<std::string>* log) : m_log(log) { setTouchEnabled(true); }
    void touchesBegan(const TouchSet& s) override { note("began", s); }
    void touchesMoved(const TouchSet& s) override { note("moved", s); }
    void touchesEnded(const TouchSet& s) override { note("ended", s); }
    void touchesCancelled(const TouchSet& s) override { note("cancelled", s); }
    void update(float) override { m_log->push_back("update"); }
    // Asks for a new scene from within the timer phase, so that the log can show the switch coming
    // after the timers of the same step.
    void timer(float) {
        m_log->push_back("timer");
        Director::instance().replaceScene(Scene::create());
    }
    // Optional hook that runs inside the delivery of a began touch, letting a test act in the
    // middle of the input phase.
    std::function<void()> onBegan;

private:
    // Logs the phase with the id of the first touch only, so tests send one touch at a time. The
    // line is written before the hook runs, which keeps it ahead of anything the hook logs.
    void note(const char* phase, const TouchSet& s) {
        m_log->push_back(std::string(phase) + " " + std::to_string(s.front()->id()));
        if (onBegan && std::string(phase) == "began") onBegan();
    }
    std::vector<std::string>* m_log;
};

// Says when it is freed, to see where in the step the pool drains.
class Dropped : public Node {
public:
    explicit Dropped(std::vector<std::string>* log) : m_log(log) {}
    ~Dropped() override { m_log->push_back("drain"); }

private:
    std::vector<std::string>* m_log;
};

class DirectorTest : public testing::EngineFixture {
protected:
    Director& director = Director::instance();
    int presses = 0;
    // Builds a scene whose layer ticks on each step, the interval being 0. The layer is handed out
    // only on request, and the scene owns it.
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
    // Clears the design resolution that the base fixture has set, so that the bare frame size can
    // be seen.
    director.reset();
    View::shared().setFrameSize({640, 1136});
    director.setView(&View::shared());
    EXPECT_EQ(director.windowSize(), Size(640, 1136));
    View::shared().setDesignResolution({768, 1024}, ResolutionPolicy::ExactFit);
    EXPECT_EQ(director.windowSize(), Size(768, 1024));
    // Exact fit: both axes stretched independently; view y grows downwards.
    const Vec2 p = director.viewToDesign({320, 0});
    // Half of the 640 pixel width is half of 768, and view y 0 is the top edge, which is 1024 in
    // design units.
    EXPECT_FLOAT_EQ(p.x, 384);
    EXPECT_FLOAT_EQ(p.y, 1024);
}

TEST_F(DirectorTest, NewLayersAndScenesTakeTheWindowSizeAsTheViewChanges) {
    director.reset();
    EXPECT_EQ(Layer::create()->contentSize(), Size(0, 0));
    View::shared().setFrameSize({640, 1136});
    EXPECT_EQ(Layer::create()->contentSize(), Size(640, 1136));
    View::shared().setDesignResolution({768, 1024}, ResolutionPolicy::ExactFit);
    EXPECT_EQ(Layer::create()->contentSize(), Size(768, 1024));
    EXPECT_EQ(Scene::create()->contentSize(), Size(768, 1024));
    director.reset();
    EXPECT_EQ(Scene::create()->contentSize(), Size(0, 0));
}

TEST_F(DirectorTest, TouchesReachTheHandlersInDesignUnitsOfTheViewAtDelivery) {
    std::vector<Vec2> seen;
    struct Where : Layer {
        std::vector<Vec2>* seen = nullptr;
        void touchesBegan(const TouchSet& s) override { seen->push_back(s.front()->location()); }
    };
    auto* layer = make<Where>();
    layer->seen = &seen;
    layer->setTouchEnabled(true);
    runScene()->addChild(layer);
    View::shared().setFrameSize({384, 512});  // half the design size in pixels
    // One pixel is two design units here: x is 100 * 2 = 200, and y is (512 - 12) * 2 = 1000.
    director.queueTouches(TouchPhase::Began, {{1, {100, 12}}});
    frames(1);
    // Indexing an empty vector would be undefined, so a lost touch stops the test here.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], Vec2(200, 1000));  // y up, from the bottom
}

// Caller mistakes assert where assertions are on (every test build); without them they are
// ignored, and either way nothing changes.
TEST_F(DirectorTest, ANullSceneIsRefusedAndTheRunningOneStays) {
    // In this style the death test runs the binary anew for each statement instead of going on
    // from a fork, which matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Scene* running = runScene();
    EXPECT_DEBUG_DEATH(director.replaceScene(static_cast<Scene*>(nullptr)), "replaceScene: null scene");
    EXPECT_DEBUG_DEATH(director.replaceScene(static_cast<Transition*>(nullptr)), "replaceScene: null transition");
    EXPECT_DEBUG_DEATH(director.runWithScene(nullptr), "runWithScene: null scene");
    EXPECT_FALSE(director.hasPendingScene());
    // A scene queued by mistake would take over at the end of this step.
    frames(1);
    EXPECT_EQ(director.runningScene(), running);
}

TEST_F(DirectorTest, ANonFiniteStepIsRefusedAndNoClockMoves) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    runScene();
    frames(2);
    // NaN fails every ordered comparison and would slip past a plain range check, so it is tried
    // along with both infinities.
    for (const float dt : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()}) {
        EXPECT_DEBUG_DEATH(director.step(dt), "step: dt must be finite");
    }
    EXPECT_EQ(director.frameCount(), 2u);
    // Checked besides the frame count, because one non-finite step added to the elapsed time would
    // spoil it for good.
    EXPECT_DOUBLE_EQ(director.elapsed(), 2 * testing::kFrame);
}

TEST_F(DirectorTest, LastReplacementWinsAndEachRequestedSceneWasBuilt) {
    runScene();
    Scene* a = Scene::create();
    Scene* b = Scene::create();
    // Keeps the losing scene alive past the step, so that its state and reference count can still
    // be read below.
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
    // This step ends with the switch, so the transition's own time starts with the next one.
    // Thirty more frames then make half of its one second.
    frames(1);
    ASSERT_NE(director.transition(), nullptr);
    EXPECT_EQ(director.runningScene(), next);
    // Read after the switch, since the old layer still ticks in the step that brings the
    // transition in.
    const int frozenTicks = oldLayer->ticks;
    // Sent while both scenes exist. Neither layer may count it, and it must not turn up later
    // either, which the zero presses below confirm.
    director.queueBackKey();  // dropped: no key during a transition
    frames(30);
    EXPECT_EQ(oldLayer->ticks, frozenTicks);
    EXPECT_EQ(newLayer->ticks, 30);
    EXPECT_NEAR(director.transitionProgress(), 0.5f, 1e-4);
    frames(30);
    EXPECT_EQ(director.transition(), nullptr);
    EXPECT_EQ(director.outgoingScene(), nullptr);
    frames(5);
    // The observer hears of the switch once, when the transition starts, and gets no second call
    // when it ends.
    EXPECT_EQ(switches, (std::vector<std::string>{"fade"}));
    EXPECT_EQ(presses, 0);
    // Shows that keys are heard again once the transition is over.
    director.queueBackKey();
    frames(1);
    EXPECT_EQ(presses, 1);
}

TEST_F(DirectorTest, OneStepRunsInputActionsUpdatesTimersSwitchThenDrains) {
    std::vector<std::string> log;
    Scene* s = runScene();
    Recorder* layer = Recorder::create(&log);
    s->addChild(layer);
    // The pool gets the only reference, so the destructor runs, and logs, at the moment the pool
    // drains.
    layer->onBegan = [&] { (new Dropped(&log))->autorelease(); };
    // The timer, the update and the action are set up in another order than the one expected, so
    // the log reflects the step and not the order of these calls.
    layer->scheduleOnce(&Recorder::timer, 0);
    layer->scheduleUpdate();
    layer->runAction(CallFunc::create([&] { log.push_back("action"); }));
    director.setSceneObserver([&](Scene*, const Transition*) { log.push_back("switch"); });
    director.queueTouches(TouchPhase::Began, {{1, {10, 10}}});
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"began 1", "action", "update", "timer", "switch", "drain"}));
}

TEST_F(DirectorTest, NoFingerOfTheOldSceneReachesTheSceneATransitionBrings) {
    std::vector<std::string> oldLog, newLog;
    Scene* s = runScene();
    Recorder* oldLayer = Recorder::create(&oldLog);
    s->addChild(oldLayer);
    Scene* next = Scene::create();
    next->addChild(Recorder::create(&newLog));
    // Asks for the transition while the finger is still down, so its later phases fall into the
    // time of the new scene.
    oldLayer->onBegan = [&] { director.replaceScene(Transition::fade(0.5f, next)); };
    const auto send = [&](TouchPhase phase, int id) {
        director.queueTouches(phase, {{id, {10, 10}}});
        frames(1);
    };
    send(TouchPhase::Began, 0);  // starts the transition at the end of this step
    send(TouchPhase::Moved, 0);
    send(TouchPhase::Began, 1);  // a finger put down during the transition is not heard either
    send(TouchPhase::Ended, 0);
    // The three sends above have already used three frames of the half second, so this runs past
    // the transition's end.
    wait(0.5);
    ASSERT_EQ(director.transition(), nullptr);
    // Finger 1 went down during the transition and its start was dropped, so its end must not
    // reach the new scene on its own.
    send(TouchPhase::Ended, 1);
    EXPECT_EQ(oldLog, (std::vector<std::string>{"began 0"}));
    EXPECT_TRUE(newLog.empty());
    // The host reuses id 0: a plain tap, with no stale cancel of the finger lifted meanwhile.
    send(TouchPhase::Began, 0);
    send(TouchPhase::Ended, 0);
    EXPECT_EQ(newLog, (std::vector<std::string>{"began 0", "ended 0"}));
    // No touch may stay on the books, or a reused id could be taken for a finger that is still
    // down.
    EXPECT_EQ(TouchDispatcher::instance().activeTouchCount(), 0u);
}

TEST_F(DirectorTest, ReplacementDuringATransitionIsAppliedWhenItEnds) {
    runScene();
    director.replaceScene(Transition::crossFade(0.5f, Scene::create()));
    frames(1);
    Scene* last = Scene::create();
    director.replaceScene(last);
    // Half a second is thirty frames. After twenty-nine the transition still runs, and the
    // thirtieth ends it and applies the waiting scene in the same step.
    frames(29);
    EXPECT_NE(director.runningScene(), last);
    frames(1);
    EXPECT_EQ(director.runningScene(), last);
}

TEST_F(DirectorTest, RunningASceneAtOnceEndsATransitionAndDropsPendingReplacements) {
    runScene();
    director.replaceScene(Transition::fade(1.0f, Scene::create()));
    frames(10);
    ASSERT_NE(director.transition(), nullptr);
    director.replaceScene(Scene::create());  // waiting for the transition's end
    Scene* now = Scene::create();
    director.runWithScene(now);
    EXPECT_EQ(director.transition(), nullptr);
    EXPECT_EQ(director.outgoingScene(), nullptr);
    // Longer than what was left of the transition, so a replacement that had survived would have
    // taken over by now.
    frames(70);
    EXPECT_EQ(director.runningScene(), now);
}

TEST_F(DirectorTest, StoppedAnimationStepsNothingAndKeepsInput) {
    BackKeyLayer* layer = nullptr;
    director.runWithScene(sceneWithLayer(&layer));
    director.stopAnimation();
    // Queued while stopped: the key is neither delivered nor lost, and reaches the layer in the
    // first step after the restart.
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
        // Enabling the key in the constructor fixes the registration order before either layer
        // joins the scene.
        Keyed(std::vector<int>* o, int id) : order(o), me(id) { setBackKeyEnabled(true); }
        void backKeyPressed() override { order->push_back(me); }
        std::vector<int>* order;
        int me;
    };
    auto* first = new Keyed(&order, 1);
    auto* second = new Keyed(&order, 2);
    // Back keys must not depend on touch being enabled.
    first->setTouchEnabled(false);
    s->addChild(first);
    // A lower z-order than the first layer's, so delivery by drawing order would give 2, 1.
    s->addChild(second, -5);
    // Gives up the reference that came with new; the scene keeps its own, taken by addChild.
    first->release();
    second->release();
    director.queueBackKey();
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// A Java host may deliver touches on its UI thread while its render thread steps the engine.
// Whatever the interleaving, every event arrives once, in the order it was queued, on the
// stepping thread.
TEST_F(DirectorTest, InputQueuedFromAnotherThreadArrivesOnceAndInOrderOnTheSteppingThread) {
    constexpr int kTaps = 20000;
    constexpr int kTapsPerBackKey = 100;
    std::vector<std::string> log;
    Scene* s = sceneWithLayer();
    s->addChild(Recorder::create(&log));
    director.runWithScene(s);
    const std::thread::id engineThread = std::this_thread::get_id();
    bool onlyOnEngineThread = true;
    // Once false, the flag stays false, so a single step on a wrong thread is enough to fail the
    // test.
    director.setStepObserver([&](float) { onlyOnEngineThread &= std::this_thread::get_id() == engineThread; });

    // Atomic because the host thread writes it while the stepping thread polls it.
    std::atomic<bool> done = false;
    std::thread host([&] {
        for (int i = 0; i < kTaps; ++i) {
            director.queueTouches(TouchPhase::Began, {{i, {10, 10}}});
            director.queueTouches(TouchPhase::Ended, {{i, {10, 10}}});
            // True for i = 0, 100 and so on up to 19900, which makes 200 presses.
            if (i % kTapsPerBackKey == 0) director.queueBackKey();
        }
        done = true;
    });
    while (!done) frames(1);
    host.join();
    // The host may queue its last events after the final step of the loop has read the queue and
    // before the flag is seen, so one more step picks them up.
    frames(1);

    std::vector<std::string> expected;
    for (int i = 0; i < kTaps; ++i) {
        expected.push_back("began " + std::to_string(i));
        expected.push_back("ended " + std::to_string(i));
    }
    // The first difference only: the whole log is forty thousand lines.
    const auto [got, want] = std::mismatch(log.begin(), log.end(), expected.begin(), expected.end());
    // Both ends must be reached: a log that is merely a prefix of the expected one, or runs on
    // past it, has to fail too.
    EXPECT_TRUE(got == log.end() && want == expected.end())
        << "line " << (got - log.begin()) << ": got \"" << (got == log.end() ? "" : *got) << "\", want \""
        << (want == expected.end() ? "" : *want) << "\"";
    EXPECT_EQ(presses, kTaps / kTapsPerBackKey);
    EXPECT_TRUE(onlyOnEngineThread);
}

}  // namespace
}  // namespace eng
