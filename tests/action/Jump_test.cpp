/*
 * Steps jumps at 60 frames a second and checks the arc against a straight line from start to
 * target plus the hop height.
 */
#include "action/Jump.hpp"

#include <gtest/gtest.h>

#include "action/ActionFixture.hpp"

namespace eng::testing {
namespace {

class JumpTest : public ActionFixture {};

TEST_F(JumpTest, EachHopPeaksAtItsMiddleAndTheJumpLandsExactly) {
    // Three hops over one second: peaks at 1/6, 3/6 and 5/6 (frames 10, 30, 50), landings at
    // frames 20 and 40, end at frame 60.
    node->setPosition(5.3f, 7.1f);
    node->runAction(JumpBy::create(1, {90, 30}, 40, 3));
    for (int frame = 1; frame <= 60; ++frame) {
        frames(1);
        const float t = frame / 60.0f;
        const Vec2 p = node->position();
        if (frame % 20 == 10) {
            // At frame 10, t is 1/6: the line has risen 5 and the hop adds its full 40, so y is
            // 52.1.
            EXPECT_NEAR(p.y, 7.1f + 30 * t + 40, 1e-3f) << "peak at frame " << frame;
        }
        // Frame 60 is left out here because the final landing is compared without a tolerance
        // after the loop.
        if (frame == 20 || frame == 40) {
            EXPECT_NEAR(p.y, 7.1f + 30 * t, 1e-3f) << "landing at frame " << frame;
        }
        EXPECT_NEAR(p.x, 5.3f + 90 * t, 1e-3f) << frame;
    }
    EXPECT_EQ(node->position(), Vec2(5.3f + 90, 7.1f + 30));
}

TEST_F(JumpTest, JumpToLandsOnItsTargetFromWhereverItStarts) {
    node->setPosition(-20, 3);
    node->runAction(JumpTo::create(0.8f, {40, 3}, 25, 1));
    // Half of 48 frames: x is midway from -20 to 40, and y is the level line at 3 plus the full
    // height of 25.
    frames(24);
    EXPECT_NEAR(node->position().y, 3 + 25, 1e-3f);
    EXPECT_NEAR(node->position().x, 10, 1e-3f);
    frames(24);
    EXPECT_EQ(node->position(), Vec2(40, 3));
}

}  // namespace
}  // namespace eng::testing
