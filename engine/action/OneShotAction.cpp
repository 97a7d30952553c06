#include "action/OneShotAction.hpp"

namespace eng {

void OneShotAction::start(Node* target) {
    TimedAction::start(target);
    m_fired = false;
}

void OneShotAction::update(float /*t*/) {
    if (m_fired) return;
    m_fired = true;  // before the effect: a callback may re-enter through a restart
    fire();
}

}  // namespace eng
