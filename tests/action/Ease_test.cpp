/*
 * Runs eased actions frame by frame and compares them with the bare easing functions. One test
 * wraps the same move in each easing action and samples it midway, one frame before the end and at
 * the end. The other eases a whole sequence, where the curve shifts the moment an inner callback
 * fires.
 */
#include "action/Ease.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "action/ActionFixture.hpp"
#include "action/Actions.hpp"

namespace eng::testing {
namespace {

class EaseTest : public ActionFixture {};

struct EaseCase {
    const char* name;
    std::function<TimedAction*(TimedAction*)> wrap;
    // Must be the same curve, at the same rate, that wrap applies; the fixed-rate helpers below
    // give the two-argument easings this signature.
    float (*curve)(float);
};

float in2(float t) { return easing::in(t, 2); }
float out3(float t) { return easing::out(t, 3); }
float inOut2(float t) { return easing::inOut(t, 2); }

TEST_F(EaseTest, WrappedMoveFollowsTheCurveAndEndsExactly) {
    const std::vector<EaseCase> cases = {
        {"EaseIn", [](TimedAction* a) { return EaseIn::create(a, 2); }, in2},
        {"EaseOut", [](TimedAction* a) { return EaseOut::create(a, 3); }, out3},
        {"EaseInOut", [](TimedAction* a) { return EaseInOut::create(a, 2); }, inOut2},
        {"EaseBackIn", [](TimedAction* a) { return EaseBackIn::create(a); }, easing::backIn},
        {"EaseBackOut", [](TimedAction* a) { return EaseBackOut::create(a); }, easing::backOut},
        {"EaseBackInOut", [](TimedAction* a) { return EaseBackInOut::create(a); }, easing::backInOut},
        {"EaseBounceIn", [](TimedAction* a) { return EaseBounceIn::create(a); }, easing::bounceIn},
        {"EaseBounceOut", [](TimedAction* a) { return EaseBounceOut::create(a); }, easing::bounceOut},
        {"EaseBounceInOut", [](TimedAction* a) { return EaseBounceInOut::create(a); }, easing::bounceInOut},
    };
    for (const EaseCase& c : cases) {
        // A fresh node for each case keeps positions and running-action counts from carrying over.
        Node* n = Node::create();
        scene->addChild(n);
        n->setPosition(10, 0);
        TimedAction* eased = c.wrap(MoveTo::create(1.5f, {110, 0}));
        EXPECT_EQ(eased->duration(), 1.5f) << c.name;
        n->runAction(eased);
        frames(20);
        // Frame 20 of 90 is t = 0.222; for in2 that gives 0.0494, so x is about 14.94.
        EXPECT_NEAR(n->position().x, 10 + 100 * c.curve(20 / 90.0f), 1e-3f) << c.name;
        frames(69);
        // Frame 89 in all: the action must still be running one frame before its 1.5 s are up.
        EXPECT_EQ(n->numberOfRunningActions(), 1) << c.name;
        frames(1);
        // The end is compared exactly, without the tolerance used midway.
        EXPECT_EQ(n->position().x, 110) << c.name;
        EXPECT_EQ(n->numberOfRunningActions(), 0) << c.name;
    }
}

TEST_F(EaseTest, EasedSequenceFiresItsCallbackOnceAtTheEasedTime) {
    // Under t², the sequence reaches its half (the callback) at t = 0.7071: frame 43.
    int firedAt = 0;
    int calls = 0;
    int frame = 0;
    node->runAction(EaseIn::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
                                                        firedAt = frame;
                                                        ++calls;
                                                    }),
                                                    MoveBy::create(0.5f, {50, 0})),
                                   2));
    // The callback reads frame by reference, so it is set before each step. Frame 42 gives 0.7² =
    // 0.49, short of the half; frame 43 gives 0.5136. Running on past the end at frame 60 would
    // expose a second call.
    for (frame = 1; frame <= 70; ++frame) frames(1);
    EXPECT_EQ(firedAt, 43);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->position().x, 50);
}

}  // namespace
}  // namespace eng::testing
