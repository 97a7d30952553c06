/*
 * Checks how Repeat and RepeatForever start their inner action again: where left-over time goes,
 * which position a new round starts from, and what stops an endless one. Frames last 1/60 s. Each
 * callback made by recordFrame pushes the current m_frame into fired, so rounds are compared by
 * exact frame number, provided the frames are stepped through countedFrames.
 */
#include "action/Repeat.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "action/ActionFixture.hpp"
#include "action/Actions.hpp"

namespace eng::testing {
namespace {

class RepeatTest : public ActionFixture {
protected:
    CallFunc* recordFrame() {
        return CallFunc::create([this] { fired.push_back(m_frame); });
    }
    void countedFrames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so a callback in the very first frame records 1, not 0.
            ++m_frame;
            frames(1);
        }
    }
    std::vector<int> fired;
    int m_frame = 0;
};

TEST_F(RepeatTest, RepeatOfASequenceCarriesLeftOverTimeAcrossRounds) {
    // Rounds end at 0.105, 0.210 and 0.315 s: frames 7, 13 and 19. Restarting each round from
    // the frame boundary instead would drift to 7, 14, 21.
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.105f), recordFrame()), 3));
    countedFrames(30);
    EXPECT_EQ(fired, (std::vector<int>{7, 13, 19}));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(RepeatTest, RepeatRestartsByActionsFromWhereTheLastRoundEnded) {
    node->runAction(Repeat::create(MoveBy::create(0.25f, {10, 0}), 4));
    frames(60);
    // Each round takes its start from where the node then is: 0, 10, 20, 30, and so ends at 40.
    // Four rounds of 0.25 s fill the 60 frames exactly.
    EXPECT_EQ(node->position().x, 40);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(RepeatTest, RepeatForeverCountsEveryRoundOnItsFrameAndNeverEnds) {
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), recordFrame())));
    countedFrames(600);
    ASSERT_EQ(fired.size(), 20u);
    // 600 frames are 10 s, so 20 rounds of 0.5 s, with round i ending on frame 30 * (i + 1).
    for (std::size_t i = 0; i < fired.size(); ++i) EXPECT_EQ(fired[i], static_cast<int>(30 * (i + 1)));
    EXPECT_EQ(node->numberOfRunningActions(), 1);
}

TEST_F(RepeatTest, EndlessPulseKeepsBetweenItsTwoScales) {
    node->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.3f, 0.8f), ScaleTo::create(0.3f, 1.1f))));
    float low = 10, high = 0;
    for (int i = 0; i < 360; ++i) {
        frames(1);
        low = std::min(low, node->scale());
        high = std::max(high, node->scale());
    }
    EXPECT_NEAR(low, 0.8f, 1e-5f);
    EXPECT_NEAR(high, 1.1f, 1e-5f);
}

TEST_F(RepeatTest, EndlessRepeatOfAnInstantActionRunsOnceAStep) {
    // An instant action uses up no time, so repeating until the step's time is spent would never
    // return; one round a step is the rule.
    node->runAction(RepeatForever::create(recordFrame()));
    countedFrames(3);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
}

TEST_F(RepeatTest, CallbackThatStopsAllActionsEndsTheEndlessRepeat) {
    int calls = 0;
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&calls](Node* n) {
                                                   ++calls;
                                                   n->stopAllActions();
                                               }))));
    frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

}  // namespace
}  // namespace eng::testing
