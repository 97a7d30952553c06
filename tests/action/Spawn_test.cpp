/*
 * Checks that the parts of a Spawn run side by side: each ends on its own time, the last one
 * listed wins a shared property, and a callback can stop the others.
 */
#include "action/Spawn.hpp"

#include <gtest/gtest.h>

#include "action/ActionFixture.hpp"
#include "action/Actions.hpp"

namespace eng::testing {
namespace {

class SpawnTest : public ActionFixture {};

TEST_F(SpawnTest, PartsRunTogetherEachEndingOnItsOwnTime) {
    int calls = 0;
    node->runAction(
        Spawn::create(MoveTo::create(1, {100, 0}), ScaleTo::create(0.5f, 2), CallFunc::create([&calls] { ++calls; })));
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(29);
    EXPECT_EQ(node->scale(), 2);
    EXPECT_NEAR(node->position().x, 50, 1e-3f);
    frames(29);
    // The scale ended at frame 30, but the spawn runs until its longest part does, at frame 60.
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    frames(1);
    EXPECT_EQ(node->position().x, 100);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(SpawnTest, LaterPartWinsASharedProperty) {
    node->runAction(Spawn::create(MoveTo::create(1, {100, 0}), MoveTo::create(0.5f, {0, 100})));
    frames(15);
    // After 0.25 s the second move is halfway, at (0, 50). The first would have put x at 25, but
    // it writes earlier in the step and is overwritten.
    EXPECT_NEAR(node->position().y, 50, 1e-3f);
    EXPECT_EQ(node->position().x, 0);
}

TEST_F(SpawnTest, CallbackThatStopsItsNodeStopsTheOtherParts) {
    node->runAction(
        Spawn::create(CallFuncN::create([](Node* n) { n->stopAllActions(); }), MoveBy::create(1, {100, 0})));
    frames(30);
    // The callback comes first in the list, so the move never gets a step.
    EXPECT_EQ(node->position().x, 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

}  // namespace
}  // namespace eng::testing
