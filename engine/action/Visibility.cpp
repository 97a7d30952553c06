#include "action/Visibility.hpp"

#include <cassert>
#include <cmath>

#include "scene/Node.hpp"

namespace eng {

Show* Show::create() {
    auto* a = new Show();
    a->autorelease();
    return a;
}

void Show::fire() { target()->setVisible(true); }

Hide* Hide::create() {
    auto* a = new Hide();
    a->autorelease();
    return a;
}

void Hide::fire() { target()->setVisible(false); }

Blink::Blink(float duration, int times) : TimedAction(duration), m_times(times) {
    assert(times >= 1 && "blink: at least one blink");
}

Blink* Blink::create(float duration, int times) {
    auto* a = new Blink(duration, times);
    a->autorelease();
    return a;
}

void Blink::start(Node* target) {
    TimedAction::start(target);
    m_startVisible = target->isVisible();
}

void Blink::update(float t) {
    if (t >= 1.0f || t < 0.0f) {
        target()->setVisible(m_startVisible);
        return;
    }
    const float inSlice = t * static_cast<float>(m_times);
    const bool firstHalf = inSlice - std::floor(inSlice) < 0.5f;
    target()->setVisible(firstHalf ? !m_startVisible : m_startVisible);
}

}  // namespace eng
