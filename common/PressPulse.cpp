#include "common/PressPulse.hpp"

#include <cassert>

#include "action/Scale.hpp"
#include "action/Sequence.hpp"
#include "common/DesignSpace.hpp"
#include "scene/Node.hpp"

namespace lumesca {

eng::Action* PressPulse(eng::Node* button, double peak) {
    assert(button && "PressPulse needs a button");
    auto* up = eng::ScaleTo::create(0.1f, static_cast<float>(peak * DesignScale()));
    auto* back = eng::ScaleTo::create(0.1f, DesignScale());
    return button->runAction(eng::Sequence::create(up, back));
}

}  // namespace lumesca
