/*
 * Checks the timers a node sets on itself: intervals, one-shots and every-frame updates. A Clocked
 * node under the running scene logs each callback together with its frame, and the tests compare
 * whole logs, so a missing, extra, late or misplaced call shows up. Time moves only when a test
 * steps it, at 60 frames to the second, which turns every interval into a frame number. The log
 * belongs to the fixture, and the nodes merely write through a pointer to it.
 */
#include "scheduler/Scheduler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Make.hpp"
#include "director/Director.hpp"
#include "support/EngineFixture.hpp"

namespace eng {
namespace {

// Records which of its callbacks fired on which frame.
class Clocked : public Node {
    friend class eng::Making;

public:
    static Clocked* create(std::vector<std::string>* log) { return eng::make<Clocked>(log); }
    explicit Clocked(std::vector<std::string>* log) : m_log(log) {}

    void tick(float) { note("tick"); }
    void once(float) { note("once"); }
    void other(float) { note("other"); }
    void selfUnschedule(float) {
        note("self");
        unschedule(&Clocked::selfUnschedule);
    }
    void removeSelf(float) {
        // Logs before removing itself, so the entry is there whatever the removal does to the
        // node's timers.
        note("remove");
        removeFromParent();
        setPosition(1, 1);  // still alive for the rest of the step
    }
    void replaceScene(float) {
        note("replace");
        Director::instance().replaceScene(Scene::create());
    }
    void update(float) override { note("update"); }

private:
    void note(const char* what) {
        // The director counts a step after its callbacks have run, so 1 is added to make the first
        // step read as frame 1.
        m_log->push_back(std::string(what) + "@" + std::to_string(Director::instance().frameCount() + 1));
    }
    std::vector<std::string>* m_log;
};

class SchedulerTest : public testing::EngineFixture {
protected:
    std::vector<std::string> log;
    // Borrowed: the scene's tree holds it, so the tests that remove the node or replace the scene
    // do not touch it afterwards.
    Clocked* node = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        node = Clocked::create(&log);
        runScene()->addChild(node);
    }
};

TEST_F(SchedulerTest, IntervalTicksAtMultiplesWithoutDrift) {
    node->schedule(&Clocked::tick, 0.5f);
    frames(150);
    // 0.5 s is 30 frames. Were rounding errors in 1/60 to add up, a later tick would slip to the
    // next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"tick@30", "tick@60", "tick@90", "tick@120", "tick@150"}));
}

TEST_F(SchedulerTest, IntervalShorterThanAStepFiresAsOftenAsItFellDue) {
    node->schedule(&Clocked::tick, 0.01f);
    frames(60);
    // One second holds 100 intervals of 0.01 s but just 60 frames, so some frames must fire the
    // timer twice.
    EXPECT_EQ(log.size(), 100u);
    EXPECT_EQ(log.back(), "tick@60");
    log.clear();
    // One long step: every tick it spans, but a callback that stops itself stops there.
    node->unschedule(&Clocked::tick);
    node->schedule(&Clocked::tick, 0.25f);
    node->schedule(&Clocked::selfUnschedule, 0.25f);
    // The step spans four intervals of 0.25 s. The first timer runs all four before the second
    // gets its turn, and that one drops its remaining three by unscheduling itself.
    Director::instance().step(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@61", "tick@61", "tick@61", "tick@61", "self@61"}));
}

TEST_F(SchedulerTest, ReschedulingKeepsThePhaseAndUpdatesTheInterval) {
    node->schedule(&Clocked::tick, 1.0f);
    frames(30);
    node->schedule(&Clocked::tick, 1.0f);  // same again: still due at frame 60
    frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@60"}));
    // Set at frame 60, just after a tick, the new interval of 15 frames falls due at 75. The size
    // check shows that the old entry was changed and no second one added.
    node->schedule(&Clocked::tick, 0.25f);
    frames(15);
    EXPECT_EQ(log.back(), "tick@75");
    EXPECT_EQ(Scheduler::instance().size(), 1u);
}

TEST_F(SchedulerTest, OnceFiresOnTheFirstStepReachingTheDelay) {
    // A delay of 0 still waits for the next step; nothing fires inside scheduleOnce itself.
    node->scheduleOnce(&Clocked::once, 0);
    node->scheduleOnce(&Clocked::other, 1.0f);
    frames(120);
    EXPECT_EQ(log, (std::vector<std::string>{"once@1", "other@60"}));
    EXPECT_FALSE(node->isScheduled(&Clocked::once));
}

TEST_F(SchedulerTest, TimeCountsOnlyWhileTheNodeRuns) {
    // No parent holds this node yet, so the RefPtr must keep it alive over the 60 frames outside
    // the tree.
    RefPtr<Clocked> later = Clocked::create(&log);
    later->scheduleOnce(&Clocked::once, 0.5f);
    frames(60);  // not in the tree: nothing counts
    EXPECT_TRUE(log.empty());
    node->addChild(later.get());
    frames(30);
    // The 30 frames of delay start when the node joins at frame 60, hence 90 and not 30.
    EXPECT_EQ(log, (std::vector<std::string>{"once@90"}));
}

TEST_F(SchedulerTest, EveryFrameCallbacksRunBeforeOtherTimers) {
    // Scheduled ahead of the update and due on every frame as well, yet it must run second.
    node->schedule(&Clocked::tick, 1.0f / 60);
    node->scheduleUpdate();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"update@1", "tick@1"}));
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesOrRemoveTheirNode) {
    node->schedule(&Clocked::selfUnschedule, 0.1f);
    frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"self@6"}));
    log.clear();
    node->scheduleOnce(&Clocked::removeSelf, 0);
    // An interval of 0 means every frame, which puts tick ahead of the one-shot although it was
    // scheduled later.
    node->schedule(&Clocked::tick, 0);
    frames(3);
    // The removal stops the node's time: the every-frame tick of frame 1 ran first.
    EXPECT_EQ(log, (std::vector<std::string>{"tick@31", "remove@31"}));
}

TEST_F(SchedulerTest, CallbackMayReplaceTheScene) {
    node->scheduleOnce(&Clocked::replaceScene, 0);
    // Kept for comparing addresses only, as the old scene may be gone by then.
    Scene* before = Director::instance().runningScene();
    frames(2);
    EXPECT_NE(Director::instance().runningScene(), before);
    EXPECT_EQ(log, (std::vector<std::string>{"replace@1"}));
}

TEST_F(SchedulerTest, UnschedulingWhatIsNotScheduledIsHarmless) {
    node->unschedule(&Clocked::tick);
    node->unscheduleAll();
    frames(1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace eng
