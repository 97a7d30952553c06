#include "screens/FlyIn.hpp"

#include <cassert>

#include "action/Actions.hpp"
#include "scene/Node.hpp"

namespace lumesca {

eng::Action* FlyIn(eng::Node* node, eng::Vec2 place, float seconds, float delay) {
    assert(node && "FlyIn needs a node");
    eng::TimedAction* move = eng::EaseBackOut::create(eng::MoveTo::create(seconds, place));
    // Without a delay the move runs bare, so it starts on the very next step.
    if (delay > 0) return node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), move));
    return node->runAction(move);
}

}  // namespace lumesca
