// FadeTo, FadeIn and FadeOut: change a node's opacity (0 clear .. 255 opaque) linearly, rounded
// to the nearest step. Each captures the opacity when it starts and ends on exactly its target
// (255 for FadeIn, 0 for FadeOut).
#pragma once

#include <cstdint>

#include "action/TimedAction.hpp"

namespace eng {

class FadeTo : public TimedAction {
    friend class Making;

public:
    // duration in seconds, >= 0.
    static FadeTo* create(float duration, std::uint8_t opacity);

    void start(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, std::uint8_t opacity) : TimedAction(duration), m_to(opacity) {}

private:
    std::uint8_t m_from = 255;
    std::uint8_t m_to;
};

class FadeIn final : public FadeTo {
    friend class Making;

public:
    static FadeIn* create(float duration);

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class FadeOut final : public FadeTo {
    friend class Making;

public:
    static FadeOut* create(float duration);

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace eng
