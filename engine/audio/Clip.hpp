// Clip: a decoded sound, whole, as the effect cache keeps it and the mixer plays it.
// 16-bit PCM, channels interleaved, at the rate the file was made at. A value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

struct Clip {
    int rate = 0;      // Hz, > 0
    int channels = 0;  // 1 or 2
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    std::size_t bytes() const { return samples.size() * sizeof(std::int16_t); }
};

}  // namespace eng
