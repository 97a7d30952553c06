// Fingers: sends host touch events in design coordinates through the director's input queue
// and steps one frame so they are delivered, as the host would. Short names for the phases.
#pragma once

#include <vector>

#include "base/Time.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "input/Touch.hpp"

namespace eng::testing {

inline constexpr TouchPhase kBegan = TouchPhase::Began;
inline constexpr TouchPhase kMoved = TouchPhase::Moved;
inline constexpr TouchPhase kEnded = TouchPhase::Ended;

// Queued only: delivered at the next step.
inline void queueTouch(TouchPhase phase, int id, Vec2 design) {
    Director::instance().queueTouches(phase, {{id, View::shared().designToView(design)}});
}

inline void sendTouch(TouchPhase phase, int id, Vec2 design) {
    queueTouch(phase, id, design);
    Director::instance().step(static_cast<float>(eng::kFrameSeconds));
}

// A whole tap or drag: began at the first point, moved through the rest, ended at the last.
inline void drag(int id, const std::vector<Vec2>& path) {
    sendTouch(TouchPhase::Began, id, path.front());
    for (std::size_t i = 1; i < path.size(); ++i) sendTouch(TouchPhase::Moved, id, path[i]);
    sendTouch(TouchPhase::Ended, id, path.back());
}

}  // namespace eng::testing
