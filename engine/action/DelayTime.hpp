// DelayTime: does nothing for a while; in a sequence it spaces the other actions out.
#pragma once

#include "action/TimedAction.hpp"

namespace eng {

class DelayTime final : public TimedAction {
    friend class Making;

public:
    // duration in seconds, >= 0.
    static DelayTime* create(float duration);

    void update(float /*t*/) override {}

private:
    explicit DelayTime(float duration) : TimedAction(duration) {}
};

}  // namespace eng
