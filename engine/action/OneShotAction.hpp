// OneShotAction: the base of actions that take effect at one instant (show, hide, callbacks).
// Its duration is zero, so it acts on its first step (inside a sequence: on the step where the
// action before it ends) and is done at once. It acts once per run, however often it is updated.
#pragma once

#include "action/TimedAction.hpp"

namespace eng {

class OneShotAction : public TimedAction {
public:
    void start(Node* target) override;
    void update(float t) override;

protected:
    OneShotAction() : TimedAction(0) {}
    // The effect; target() is set.
    virtual void fire() = 0;

private:
    bool m_fired = false;
};

}  // namespace eng
