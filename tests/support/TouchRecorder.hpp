// TouchRecorder: a multi-touch layer at priority 0, touches on, that writes down every touch
// it hears, in order (what nobody swallowed before it), and counts the back keys it hears once
// back-key handling is turned on. `onTouches` runs after each event is written down, for a
// test that checks what a game helper makes of the touches inside the callback.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "base/Make.hpp"
#include "scene/Layer.hpp"

namespace eng::testing {

class TouchRecorder : public Layer {
    friend class eng::Making;

public:
    struct Heard {
        TouchPhase phase;
        int id;
        Vec2 view;    // as the host sent it
        Vec2 design;  // as the layer was told
    };

    static TouchRecorder* create() { return make<TouchRecorder>(); }

    // The ids heard in one phase, in order.
    std::vector<int> ids(TouchPhase phase) const {
        std::vector<int> out;
        for (const Heard& h : heard)
            if (h.phase == phase) out.push_back(h.id);
        return out;
    }
    int count(TouchPhase phase) const {
        return static_cast<int>(
            std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.phase == phase; }));
    }

    void touchesBegan(const TouchSet& touches) override { note(TouchPhase::Began, touches); }
    void touchesMoved(const TouchSet& touches) override { note(TouchPhase::Moved, touches); }
    void touchesEnded(const TouchSet& touches) override { note(TouchPhase::Ended, touches); }
    void touchesCancelled(const TouchSet& touches) override { note(TouchPhase::Cancelled, touches); }
    void backKeyPressed() override { ++backKeys; }

    std::vector<Heard> heard;
    int backKeys = 0;
    std::function<void(TouchPhase, const TouchSet&)> onTouches;

protected:
    TouchRecorder() { setTouchEnabled(true); }

private:
    void note(TouchPhase phase, const TouchSet& touches) {
        for (const Touch* t : touches) heard.push_back({phase, t->id(), t->locationInView(), t->location()});
        if (onTouches) onTouches(phase, touches);
    }
};

}  // namespace eng::testing
