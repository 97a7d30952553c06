// Sequences: start values captured when a turn comes, left-over time carried over, instant
// actions on the boundary step, and callbacks that stop, restart or remove their own node.
#include "action/Sequence.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "action/ActionFixture.hpp"
#include "action/ActionManager.hpp"
#include "action/Actions.hpp"
#include "base/Ref.hpp"
#include "director/Director.hpp"
#include "support/CountedNode.hpp"

namespace eng::testing {
namespace {

class SequenceTest : public ActionFixture {
protected:
    // A callback that records on which frame it ran.
    CallFunc* recordFrame(std::vector<int>& into) {
        // The vector is captured by reference and must outlive the action. m_frame is read when
        // the callback runs, not when it is created.
        return CallFunc::create([this, &into] { into.push_back(m_frame); });
    }
    void countedFrames(int n) {
        for (int i = 0; i < n; ++i) {
            ++m_frame;
            frames(1);
        }
    }
    int m_frame = 0;
};

TEST_F(SequenceTest, ToActionCapturesItsStartWhenItsTurnComes) {
    node->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.5f, {100, 0})));
    // The delay lasts 30 frames, so the node is moved to 60 halfway through it.
    frames(15);
    node->setPosition(60, 0);  // moved by someone else while the delay runs
    frames(15 + 15);
    // Frame 45 is halfway through the move: 60 + (100 - 60) / 2 = 80. A start captured when the
    // sequence began would give 50.
    EXPECT_NEAR(node->position().x, 80, 1e-3f);
    frames(15);
    EXPECT_EQ(node->position().x, 100);
}

TEST_F(SequenceTest, ByActionsChainFromWhereThePreviousEnded) {
    node->runAction(Sequence::create(MoveBy::create(0.5f, {100, 0}), MoveBy::create(0.5f, {0, 40})));
    frames(60);
    // The second move adds its 40 to the position the first one left, so both offsets survive in
    // full.
    EXPECT_EQ(node->position(), Vec2(100, 40));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(SequenceTest, LeftOverTimeIsCarriedIntoTheNextAction) {
    // The delay ends 0.105 s in, during frame 7 (at 7/60 s); the move gets the remainder.
    node->runAction(Sequence::create(DelayTime::create(0.105f), MoveBy::create(1, {60, 0})));
    frames(7);
    // 7/60 s is about 0.1167 s, which leaves the move about 0.0117 s, or 0.7 units at 60 units a
    // second. Starting the move on the next frame would leave x at 0.
    EXPECT_NEAR(node->position().x, 60 * (7.0 / 60 - 0.105), 1e-3);
}

TEST_F(SequenceTest, CallbackAfterAMoveFiresOnTheStepTheMoveEnds) {
    std::vector<int> fired;
    node->runAction(Sequence::create(MoveTo::create(1, {30, 0}), recordFrame(fired), Hide::create()));
    countedFrames(59);
    EXPECT_TRUE(fired.empty());
    countedFrames(1);
    // The move's last step, the callback and Hide all belong to frame 60. Neither instant action
    // waits for a frame of its own.
    EXPECT_EQ(fired, std::vector<int>{60});
    EXPECT_EQ(node->position().x, 30);
    EXPECT_FALSE(node->isVisible());
    countedFrames(60);
    EXPECT_EQ(fired.size(), 1u);  // once
}

TEST_F(SequenceTest, InstantAndZeroLengthActionsInARowAllActOnTheFirstStep) {
    std::vector<int> fired;
    // None of these parts uses up time, so the sequence has to walk through all of them, the
    // nested sequence included, within one step instead of spending a frame on each.
    node->runAction(Sequence::create(recordFrame(fired), DelayTime::create(0), MoveTo::create(0, {4, 4}),
                                     recordFrame(fired), Sequence::create(recordFrame(fired))));
    countedFrames(1);
    EXPECT_EQ(fired, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(node->position(), Vec2(4, 4));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(SequenceTest, EndsOfManyShortActionsAddUpWithoutDrift) {
    std::vector<int> fired;
    std::vector<TimedAction*> parts;
    for (int i = 0; i < 10; ++i) parts.push_back(DelayTime::create(0.1f));
    parts.push_back(recordFrame(fired));
    node->runAction(Sequence::create(parts));
    // One frame more than the ten delays need: a callback made late by accumulated rounding would
    // then show up as 61 instead of as an empty list.
    countedFrames(61);
    EXPECT_EQ(fired, std::vector<int>{60});
}

TEST_F(SequenceTest, CallbackThatRemovesItsNodeEndsTheSequenceSafely) {
    int deaths = 0;
    Node* watched = testing::CountedNode::create(&deaths);
    scene->addChild(watched);
    int after = 0;
    watched->runAction(Sequence::create(DelayTime::create(0.1f),
                                        CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                        CallFunc::create([&after] { ++after; }), MoveBy::create(1, {5, 5})));
    // 0.1 s is 6 frames, so the removal happens during the last of these steps.
    frames(6);
    // The node outlived its own callback's step, then went with the frame; nothing ran after.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(after, 0);
    frames(3);
    // The manager must drop its entry for the dead node too, or a later step would reach it.
    EXPECT_EQ(ActionManager::instance().size(), 0u);
}

TEST_F(SequenceTest, CallbackThatStopsAllActionsOfItsNodeStopsTheRestToo) {
    int after = 0;
    // A separate action on the same node: stopAllActions has to end this one as well as the
    // sequence it is called from.
    node->runAction(MoveBy::create(2, {100, 0}));
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFuncN::create([](Node* n) { n->stopAllActions(); }),
                                     CallFunc::create([&after] { ++after; })));
    frames(30);
    // Read back instead of written as a number, because the test only asks that the position stops
    // changing from here on.
    const Vec2 at = node->position();
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    frames(30);
    EXPECT_EQ(node->position(), at);
    EXPECT_EQ(after, 0);
}

TEST_F(SequenceTest, CallbackThatRestartsItsOwnSequenceAbandonsTheOldRun) {
    int restarts = 0;
    int after = 0;
    // Declared before it is assigned, since the callback captures the variable by reference and
    // reads it only when it runs, by which time it holds the sequence.
    RefPtr<Sequence> seq;
    seq = Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&](Node* n) {
                               ++restarts;
                               n->stopAllActions();
                               // The same instance is started again while its old run is still
                               // inside this callback. The old run must notice that and not go on
                               // to the next part.
                               n->runAction(seq.get());
                           }),
                           CallFunc::create([&after] { ++after; }));
    node->runAction(seq.get());
    frames(6);
    EXPECT_EQ(restarts, 1);
    frames(6);
    // The second run needs its own full 6 frames, so the callback comes on frames 6 and 12.
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(after, 0);
    // Only the newest run is counted; the abandoned ones have left nothing behind.
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    seq.reset();  // drop the callback's hold before the action goes
    node->stopAllActions();
}

TEST_F(SequenceTest, CallbackThatRunsANewActionOnItsNodeStartsItNextFrame) {
    node->runAction(Sequence::create(CallFuncN::create([](Node* n) {
                                         n->runAction(MoveBy::create(1, {60, 0}));
                                     }),
                                     DelayTime::create(1)));
    frames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 2);
    // The new move is already counted beside the sequence, which is in its delay, but has not been
    // stepped in the frame that created it.
    EXPECT_EQ(node->position().x, 0);
    frames(60);
    // Frames 2 to 61 give the move its full second.
    EXPECT_EQ(node->position().x, 60);
}

TEST_F(SequenceTest, CallbackThatReplacesTheSceneLeavesNothingDangling) {
    int deaths = 0;
    Node* watched = testing::CountedNode::create(&deaths);
    scene->addChild(watched);
    // The callback replaces the scene that holds the very node whose sequence is being stepped, so
    // the MoveBy behind it must never touch that node.
    watched->runAction(Sequence::create(CallFunc::create([] { Director::instance().replaceScene(Scene::create()); }),
                                        MoveBy::create(1, {1, 1})));
    // The node must be destroyed within these two frames, and its entry in the action manager gone
    // with it.
    frames(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(ActionManager::instance().size(), 0u);
}

TEST_F(SequenceTest, FinishedSequenceRunsAgainWithItsCallbacks) {
    std::vector<int> fired;
    // The test's own reference keeps the sequence alive after the first run ends, so the same
    // instance can be started a second time.
    RefPtr<Sequence> seq = Sequence::create(MoveBy::create(0.5f, {10, 0}), recordFrame(fired));
    node->runAction(seq.get());
    countedFrames(30);
    node->runAction(seq.get());
    countedFrames(30);
    EXPECT_EQ(fired, (std::vector<int>{30, 60}));
    // The second run captures a new start at 10 and adds its offset again, ending at 20.
    EXPECT_EQ(node->position().x, 20);
}

}  // namespace
}  // namespace eng::testing
