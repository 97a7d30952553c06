/*
 * Builds scale animations from timed steps and starts them on a node. The design scale is read
 * once per call and multiplied into each target, so a later change of it does not reach a pulse
 * already running.
 */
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

eng::Action* RunIdleCall(eng::Node* node, const IdleCall& call) {
    assert(node && "RunIdleCall needs a node");
    const float ds = DesignScale();
    const auto step = [&](double scale) { return eng::ScaleTo::create(call.step, Times(scale, ds)); };
    return node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(call.rest), step(call.scales[0]), step(call.scales[1]),
                              step(call.scales[2]), step(call.scales[3]))));
}

eng::Action* IdlePulse(eng::Node* button, float rest, double peak) {
    // With rest 2 and peak 1.1 one round is 2 s of stillness, then 1.1, 1, 1.1, 1 at 0.1 s each:
    // 2.4 s in all.
    return RunIdleCall(button, {rest, kFrontPress.seconds, {peak, kFrontPress.rest, peak, kFrontPress.rest}});
}

}  // namespace lumesca
