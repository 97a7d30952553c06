/*
 * Passes start, stop and eased progress through to the wrapped action, which gets update() rather
 * than step() and so relies on the wrapper's clock.
 */
#include "action/Ease.hpp"

#include <cassert>
#include <cmath>

namespace eng {
namespace {
float durationOf(const TimedAction* inner) {
    assert(inner && "ease: null inner action");
    assert(std::isfinite(inner->duration()) && "ease: the inner action must end (no endless repeat)");
    return inner->duration();
}
}  // namespace

Ease::Ease(TimedAction* inner) : TimedAction(durationOf(inner)), m_inner(inner) {}

void Ease::start(Node* target) {
    TimedAction::start(target);
    m_inner->start(target);
}

void Ease::stop() {
    // An inner action without a target has no run to end.
    if (m_inner->target()) m_inner->stop();
    TimedAction::stop();
}

void Ease::update(float t) { m_inner->update(ease(t)); }

}  // namespace eng
