#include "common/PressPulse.hpp"

#include <cassert>

#include "action/Actions.hpp"
#include "common/DesignSpace.hpp"
#include "scene/Node.hpp"

namespace lumesca {

eng::Action* PressPulse(eng::Node* node, const Pulse& pulse) {
    assert(node && "PressPulse needs a node");
    assert(pulse.seconds > 0 && "a pulse takes time");
    const float ds = DesignScale();
    auto* steps = eng::Sequence::create(eng::ScaleTo::create(pulse.seconds, Times(pulse.peak, ds)),
                                        eng::ScaleTo::create(pulse.seconds, Times(pulse.rest, ds)));
    if (pulse.forever) return node->runAction(eng::RepeatForever::create(steps));
    return node->runAction(steps);
}

eng::Action* IdlePulse(eng::Node* button, float rest, double peak) {
    assert(button && "IdlePulse needs a button");
    const float ds = DesignScale();
    const float up = Times(peak, ds);
    return button->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(rest), eng::ScaleTo::create(0.1f, up), eng::ScaleTo::create(0.1f, ds),
                              eng::ScaleTo::create(0.1f, up), eng::ScaleTo::create(0.1f, ds))));
}

}  // namespace lumesca
