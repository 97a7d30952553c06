/*
 * Steps a delay followed by two callbacks bound to member functions, checking the frame on which
 * they fire, the node they receive and that neither repeats.
 */
#include "action/CallFunc.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "action/ActionFixture.hpp"
#include "action/DelayTime.hpp"
#include "action/Sequence.hpp"
#include "base/Make.hpp"

namespace eng::testing {
namespace {

// A layer-like owner whose callbacks are inherited by the class that schedules them.
class Owner : public Node {
public:
    void done() { ++doneCalls; }
    void landed(Node* n) { landedOn.push_back(n); }
    int doneCalls = 0;
    std::vector<Node*> landedOn;
};
class DerivedOwner : public Owner {
    friend class eng::Making;

public:
    static DerivedOwner* create() { return eng::make<DerivedOwner>(); }
};

class CallFuncTest : public ActionFixture {};

TEST_F(CallFuncTest, MemberFormsCallTheObjectOnceWithTheActionsNode) {
    DerivedOwner* owner = DerivedOwner::create();
    scene->addChild(owner);
    // The member pointers name the base class while the object is a DerivedOwner, so this also has
    // to compile.
    node->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create(owner, &Owner::done),
                                     CallFuncN::create(owner, &Owner::landed)));
    // At 60 frames a second 0.25 s is 15 frames, so frame 14 is the last silent one.
    frames(14);
    EXPECT_EQ(owner->doneCalls, 0);
    frames(1);
    EXPECT_EQ(owner->doneCalls, 1);
    // The argument is the node running the sequence, not the owner.
    EXPECT_EQ(owner->landedOn, std::vector<Node*>{node});
    frames(30);
    EXPECT_EQ(owner->doneCalls, 1);
}

}  // namespace
}  // namespace eng::testing
