// Resampling, linear, as the mixer and the music feed both do it: positions in 32.32 fixed
// point (whole frames above, the fraction below), and a frame between two 16-bit frames.
#pragma once

#include <cstdint>

namespace eng::resampling {

inline constexpr std::uint64_t kOne = std::uint64_t{1} << 32;  // one frame, 32.32

// Source frames per output frame, 32.32: kOne when the rates match.
inline constexpr std::uint64_t step(int fromRate, int toRate) {
    return (static_cast<std::uint64_t>(fromRate) << 32) / static_cast<std::uint64_t>(toRate);
}

struct Frame {
    float left;
    float right;  // the left again for a mono source
};

// The frame `position`'s fraction of the way from `a` to `b` (In channels each), in [-1, 1).
template <int In>
Frame between(const std::int16_t* a, const std::int16_t* b, std::uint64_t position) {
    constexpr float kScale = 1.0f / 32768.0f;
    const float t = static_cast<float>(position & (kOne - 1)) * (1.0f / 4294967296.0f);
    const float left = (a[0] + (b[0] - a[0]) * t) * kScale;
    return {left, In == 2 ? (a[1] + (b[1] - a[1]) * t) * kScale : left};
}

}  // namespace eng::resampling
