/*
 * Chains two scale actions and starts them on the button. Both targets are absolute multiples of
 * DesignScale, so repeated presses do not add up to a drifting size.
 */
#include "widgets/DrawerPressBounce.hpp"

#include <cassert>

#include "action/Actions.hpp"
#include "common/DesignSpace.hpp"
#include "scene/Node.hpp"

namespace lumesca {

eng::Action* DrawerPressBounce(eng::Node* button) {
    assert(button && "DrawerPressBounce needs a button");
    const float ds = DesignScale();
    auto* squeeze = eng::EaseBackIn::create(eng::ScaleTo::create(0.2f, Times(0.8, ds)));
    auto* release = eng::EaseBounceOut::create(eng::ScaleTo::create(0.5f, Times(1.1, ds)));
    return button->runAction(eng::Sequence::create(squeeze, release));
}

}  // namespace lumesca
