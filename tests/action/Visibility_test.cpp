/*
 * Checks Blink, and Show and Hide inside an endless sequence, frame by frame. trace steps the node
 * and keeps its visibility after each frame, so seen[i] belongs to frame i + 1. changes then
 * counts the flips in that list.
 */
#include "action/Visibility.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "action/ActionFixture.hpp"
#include "action/DelayTime.hpp"
#include "action/Repeat.hpp"
#include "action/Sequence.hpp"

namespace eng::testing {
namespace {

class VisibilityTest : public ActionFixture {
protected:
    // Runs the action for `n` frames and returns the visibility after each.
    std::vector<bool> trace(int n) {
        std::vector<bool> seen;
        for (int i = 0; i < n; ++i) {
            frames(1);
            seen.push_back(node->isVisible());
        }
        return seen;
    }
    static int changes(bool initial, const std::vector<bool>& seen) {
        int n = 0;
        for (bool v : seen) {
            // The comparison adds 1 for a flip. Passing in the state before the first frame lets a
            // flip on that frame count too.
            n += v != initial;
            initial = v;
        }
        return n;
    }
};

TEST_F(VisibilityTest, BlinkFlipsTwicePerBlinkAndEndsAsItStarted) {
    for (bool startVisible : {true, false}) {
        node->setVisible(startVisible);
        node->runAction(Blink::create(1, 3));
        const std::vector<bool> seen = trace(60);
        // Three blinks in 60 frames take 20 frames each, 10 flipped and 10 restored, so there are
        // two flips a blink. Index 15 is frame 16, in the restored half.
        EXPECT_EQ(changes(startVisible, seen), 6) << startVisible;
        EXPECT_EQ(seen.front(), !startVisible) << "a blink starts by flipping";
        EXPECT_EQ(seen[15], startVisible) << "second half of the first blink";
        EXPECT_EQ(seen.back(), startVisible);
        EXPECT_EQ(node->numberOfRunningActions(), 0);
    }
}

TEST_F(VisibilityTest, StoppedBlinkLeavesTheNodeAsItIs) {
    node->runAction(Blink::create(1, 2));
    frames(5);
    node->stopAllActions();
    // A blink lasts 30 frames here, so frame 5 is in its hidden half, and stopping does not
    // restore the node.
    EXPECT_FALSE(node->isVisible());
}

TEST_F(VisibilityTest, ShowAndHideInASequenceMakeARegularBlink) {
    // Hidden, shown for 0.2 s every 2.2 s.
    node->setVisible(false);
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(2), Show::create(), DelayTime::create(0.2f), Hide::create())));
    const std::vector<bool> seen = trace(2 * 132);
    EXPECT_FALSE(seen[118]);
    EXPECT_TRUE(seen[119]);  // frame 120, at 2.0 s
    EXPECT_TRUE(seen[130]);
    EXPECT_FALSE(seen[131]);  // frame 132, at 2.2 s
    // One period of 132 frames after frame 120, so the second round has not drifted.
    EXPECT_TRUE(seen[120 + 131]);
    EXPECT_EQ(changes(false, seen), 4);
}

}  // namespace
}  // namespace eng::testing
