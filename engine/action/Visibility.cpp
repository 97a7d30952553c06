/*
 * Switches a node's visible flag, either once through fire() or repeatedly from the progress given
 * to Blink::update(), which needs the flag captured in start().
 */
#include "action/Visibility.hpp"

#include <cassert>
#include <cmath>

#include "base/Make.hpp"
#include "scene/Node.hpp"

namespace eng {

Show* Show::create() { return make<Show>(); }

void Show::fire() { target()->setVisible(true); }

Hide* Hide::create() { return make<Hide>(); }

void Hide::fire() { target()->setVisible(false); }

Blink::Blink(float duration, int times) : TimedAction(duration), m_times(times) {
    assert(times >= 1 && "blink: at least one blink");
}

Blink* Blink::create(float duration, int times) { return make<Blink>(duration, times); }

void Blink::start(Node* target) {
    TimedAction::start(target);
    m_startVisible = target->isVisible();
}

void Blink::update(float t) {
    // Without this case t = 1 would give a fraction of 0, a first half, and leave the node
    // flipped.
    if (t >= 1.0f || t < 0.0f) {
        target()->setVisible(m_startVisible);
        return;
    }
    // With times = 3 and t = 0.5, inSlice is 1.5; its fraction 0.5 is not below 0.5, so the start
    // visibility shows.
    const float inSlice = t * static_cast<float>(m_times);
    const bool firstHalf = inSlice - std::floor(inSlice) < 0.5f;
    target()->setVisible(firstHalf ? !m_startVisible : m_startVisible);
}

}  // namespace eng
