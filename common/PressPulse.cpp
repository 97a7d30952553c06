#include "common/PressPulse.hpp"

#include <cassert>

#include "action/Actions.hpp"
#include "common/DesignSpace.hpp"
#include "scene/Node.hpp"

namespace lumesca {

eng::Action* PressPulse(eng::Node* button, double peak, float seconds, double rest) {
    assert(button && "PressPulse needs a button");
    auto* up = eng::ScaleTo::create(seconds, Times(peak, DesignScale()));
    auto* back = eng::ScaleTo::create(seconds, Times(rest, DesignScale()));
    return button->runAction(eng::Sequence::create(up, back));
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
