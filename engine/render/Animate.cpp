/*
 * Turns the progress of a timed action into a picture index and sets the sprite's texture only
 * when that index changes. Each frame gets an equal share of the progress.
 */
#include "render/Animate.hpp"

#include <cassert>
#include <cmath>

#include "base/Make.hpp"
#include "render/Sprite.hpp"

namespace eng {
namespace {
float animationLength(const std::vector<std::string>& frames, float delay) {
    assert(!frames.empty() && "Animate: no frames");
    return static_cast<float>(frames.size()) * delay;
}
}  // namespace

// The base is initialised first, so the length is taken before the list is moved away.
Animate::Animate(std::vector<std::string> frames, float delayPerFrame, TextureFit fit)
    : TimedAction(animationLength(frames, delayPerFrame)),
      m_frames(std::move(frames)),
      m_delay(delayPerFrame),
      m_fit(fit) {}

Animate* Animate::create(std::vector<std::string> frames, float delayPerFrame, TextureFit fit) {
    return make<Animate>(std::move(frames), delayPerFrame, fit);
}

void Animate::start(Node* target) {
    assert(dynamic_cast<Sprite*>(target) && "Animate: runs on a Sprite only");
    TimedAction::start(target);
    // Makes the first update of a rerun set its picture even if the index is unchanged.
    m_shown = -1;
}

void Animate::update(float t) {
    const int count = static_cast<int>(m_frames.size());
    // The same microsecond of slack as the clock, so a frame turns on the step its time comes.
    const double slack = m_delay > 0 ? kTimeSlack / m_delay : 0;
    int index = static_cast<int>(std::floor(static_cast<double>(t) * count + slack));
    // With 4 frames, t = 0.5 gives index 2, while t = 1 gives 4 and is held at 3.
    index = index < 0 ? 0 : (index >= count ? count - 1 : index);
    if (index == m_shown) return;
    m_shown = index;
    static_cast<Sprite*>(target())->setTexture(m_frames[static_cast<std::size_t>(index)], m_fit);
}

}  // namespace eng
