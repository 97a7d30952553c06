// Timing and property writes shared by every timed action: exact ends, start values captured
// on start, the later-started action winning, zero durations, re-runs, waiting nodes.
#include "action/TimedAction.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "action/ActionFixture.hpp"
#include "action/Actions.hpp"
#include "base/Ref.hpp"

namespace eng::testing {
namespace {

class TimedActionTest : public ActionFixture {};

// One row of the table test. The node is prepared before the action is made, and read picks out
// the one value that is compared.
struct PropertyCase {
    const char* name;
    std::function<void(Node*)> prepare;      // the node's state before the action starts
    std::function<TimedAction*()> make;      // a 1.0 s action
    std::function<float(const Node*)> read;  // the property it drives
    float half;                              // the value after 30 frames
    float end;                               // exactly this after 60 frames
};

// Runs every row through the same 60 frames. The halfway value may be off by rounding, but the end
// must be exact, so an action has to write its target itself on the last step and not the result
// of an interpolation.
TEST_F(TimedActionTest, PropertyActionsPassHalfwayAndEndExactlyOnTheLastStep) {
    // Some values rest on a rule. RotateTo from 350 to 10 passes 180, so it turns through plain
    // numbers and not the short way round. RotateBy ends at 360.1, so the angle is not wrapped.
    // FadeIn is at 127.5 halfway and must round up to 128.
    const std::vector<PropertyCase> cases = {
        {"MoveTo", [](Node* n) { n->setPosition(0.1f, 0); },
         [] {
             return MoveTo::create(1, {0.7f, 0});
         },
         [](const Node* n) { return n->position().x; }, 0.4f, 0.7f},
        {"MoveBy", [](Node* n) { n->setPosition(0.1f, 3); },
         [] {
             // Only y is driven: from 3 to 3.7, with 3.35 halfway. The expected end is written as
             // a float sum, so that it rounds just as start plus offset does.
             return MoveBy::create(1, {0, 0.7f});
         },
         [](const Node* n) { return n->position().y; }, 3.35f, 3.0f + 0.7f},
        {"ScaleTo x", [](Node* n) { n->setScale(0.3f); }, [] { return ScaleTo::create(1, 0.9f, 2); },
         [](const Node* n) { return n->scaleX(); }, 0.6f, 0.9f},
        {"ScaleTo y", [](Node* n) { n->setScale(0.3f); }, [] { return ScaleTo::create(1, 0.9f, 2); },
         [](const Node* n) { return n->scaleY(); }, 1.15f, 2.0f},
        {"ScaleBy", [](Node* n) { n->setScale(0.3f); }, [] { return ScaleBy::create(1, 3); },
         [](const Node* n) { return n->scaleY(); }, 0.6f, 0.3f * 3.0f},
        {"RotateTo", [](Node* n) { n->setRotation(350); }, [] { return RotateTo::create(1, 10); },
         [](const Node* n) { return n->rotation(); }, 180, 10},
        {"RotateBy", [](Node* n) { n->setRotation(0.1f); }, [] { return RotateBy::create(1, 360); },
         [](const Node* n) { return n->rotation(); }, 180.1f, 0.1f + 360.0f},
        {"FadeTo", [](Node* n) { n->setOpacity(55); }, [] { return FadeTo::create(1, 255); },
         [](const Node* n) { return float(n->opacity()); }, 155, 255},
        {"FadeOut", [](Node* n) { n->setOpacity(200); }, [] { return FadeOut::create(1); },
         [](const Node* n) { return float(n->opacity()); }, 100, 0},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); },
         [](const Node* n) { return float(n->opacity()); }, 128, 255},
        {"TintTo",
         [](Node* n) {
             // Red and green are read as one number, red + 1000 * green. Halfway they are 100 and
             // 50, giving 50100; at the end 200 and 0, giving 200. Blue starts at its target and
             // is not read.
             n->setColor({0, 100, 255});
         },
         [] { return TintTo::create(1, 200, 0, 255); },
         [](const Node* n) { return float(n->color().r) + 1000 * n->color().g; }, 100 + 1000 * 50, 200},
    };
    for (const PropertyCase& c : cases) {
        // A new node for each row, so no property left over from an earlier action can affect the
        // next one.
        Node* n = Node::create();
        scene->addChild(n);
        c.prepare(n);
        n->runAction(c.make());
        frames(30);
        EXPECT_NEAR(c.read(n), c.half, 1e-3f) << c.name;
        // Frame 59 is one short of the full second, so the action must still be running here and
        // end on the next step.
        frames(29);
        EXPECT_EQ(n->numberOfRunningActions(), 1) << c.name << " ended early";
        frames(1);
        EXPECT_EQ(c.read(n), c.end) << c.name;
        EXPECT_EQ(n->numberOfRunningActions(), 0) << c.name;
    }
}

TEST_F(TimedActionTest, LaterStartedActionWinsASharedProperty) {
    node->runAction(MoveTo::create(2, {200, 0}));
    node->runAction(MoveTo::create(1, {0, 100}));
    frames(30);
    // Both moves write the whole position in each step. The first puts the node at (50, 0), then
    // the second, started later, overwrites that with (0, 50).
    EXPECT_EQ(node->position(), Vec2(0, 50));
    frames(30);
    EXPECT_EQ(node->position(), Vec2(0, 100));
    // The longer move still writes absolute values from where it started.
    frames(30);
    // With the shorter move gone, the longer one is at 1.5 of its 2 s: 200 * 0.75 = 150. Its y of
    // 0 replaces the 100 the other move left.
    EXPECT_NEAR(node->position().x, 150, 1e-3f);
    EXPECT_NEAR(node->position().y, 0, 1e-3f);
}

TEST_F(TimedActionTest, ZeroDurationActionsActOnTheirFirstStep) {
    node->runAction(MoveTo::create(0, {5, 6}));
    node->runAction(ScaleTo::create(0, 2));
    node->runAction(DelayTime::create(0));
    // Starting an action changes nothing by itself. Even one without length waits for the first
    // step and counts as running until then.
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 3);
    frames(1);
    EXPECT_EQ(node->position(), Vec2(5, 6));
    EXPECT_EQ(node->scale(), 2);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(TimedActionTest, StoppedActionRunsAgainFromTheNewStart) {
    // The test holds its own reference, so the action is still there to run again after stopAction
    // has made the node let go of it.
    RefPtr<MoveBy> move = MoveBy::create(1, {100, 0});
    node->runAction(move.get());
    frames(30);
    node->stopAction(move.get());
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    const Vec2 stoppedAt = node->position();
    frames(10);
    EXPECT_EQ(node->position(), stoppedAt);  // stopping leaves the node as it is
    node->runAction(move.get());
    frames(60);
    // The second run lasts a full second and covers the full 100 from the new start; nothing is
    // kept of the 30 frames already run.
    EXPECT_EQ(node->position().x, stoppedAt.x + 100);
}

TEST_F(TimedActionTest, ActionStartedBeforeTheNodeRunsWaitsForIt) {
    RefPtr<Node> waiting = Node::create();  // kept by the test while it is off the tree
    waiting->runAction(MoveTo::create(1, {60, 0}));
    EXPECT_EQ(waiting->numberOfRunningActions(), 1);
    // The node is not in the scene yet, so these frames must not use up any of the move's time.
    frames(20);
    scene->addChild(waiting.get());
    EXPECT_EQ(waiting->position().x, 0);
    frames(59);
    // Had the 20 waiting frames counted, the move would have ended by now. It needs 60 frames from
    // the moment the node joins the scene.
    EXPECT_LT(waiting->position().x, 60);
    frames(1);
    EXPECT_EQ(waiting->position().x, 60);
    EXPECT_EQ(waiting->numberOfRunningActions(), 0);
}

TEST_F(TimedActionTest, RunningActionCountFollowsStartsEndsAndStops) {
    node->runAction(DelayTime::create(0.5f));
    // A sequence counts as one running action, however many parts it has.
    node->runAction(Sequence::create(DelayTime::create(1), Show::create()));
    node->runAction(RepeatForever::create(RotateBy::create(0.1f, 10)));
    EXPECT_EQ(node->numberOfRunningActions(), 3);
    frames(30);
    // The 0.5 s delay has ended at frame 30. The sequence follows at frame 60, on the step its
    // delay ends, because Show takes no time.
    EXPECT_EQ(node->numberOfRunningActions(), 2);
    frames(30);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    frames(600);
    EXPECT_EQ(node->numberOfRunningActions(), 1);  // the endless one never ends
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

#ifndef NDEBUG
// Built only when NDEBUG is not defined, as the test expects the process to die on the spot.
TEST_F(TimedActionTest, OneInstanceCannotRunOnTwoNodesAtOnce) {
    MoveBy* move = MoveBy::create(1, {1, 0});
    // The move is wrapped in a sequence, so the check must also see an action that is in use as a
    // part of another one.
    node->runAction(Sequence::create(move));
    Node* other = Node::create();
    scene->addChild(other);
    // The statement runs in a child process, so its death does not end the test run. The text must
    // match what the child prints to stderr.
    EXPECT_DEATH(other->runAction(move), "one node at a time");
}
#endif

}  // namespace
}  // namespace eng::testing
