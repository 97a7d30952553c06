// TintTo: change a node's colour linearly, channel by channel, rounded to the nearest step. It
// captures the colour when it starts and ends on exactly the colour asked.
#pragma once

#include "action/TimedAction.hpp"
#include "base/Math.hpp"

namespace eng {

class TintTo final : public TimedAction {
    friend class Making;

public:
    // duration in seconds, >= 0.
    static TintTo* create(float duration, Color3 to);
    static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);

    void start(Node* target) override;
    void update(float t) override;

private:
    TintTo(float duration, Color3 to) : TimedAction(duration), m_to(to) {}
    Color3 m_from;
    Color3 m_to;
};

}  // namespace eng
