// Voice: one effect being played, from the moment the facade hands it to the mixer until the
// mixer hands it back (it ended or was stopped). Made and destroyed on the engine thread;
// in between, its playing state belongs to the mixer's thread alone. It keeps its clip alive,
// so a clip the cache lets go of still plays out.
#pragma once

#include <cstdint>
#include <memory>

#include "audio/Clip.hpp"

namespace eng {

struct Voice {
    unsigned id = 0;  // the facade's effect id, > 0
    std::shared_ptr<const Clip> clip;
    bool loop = false;
    // Clip frames per output frame, 32.32 fixed point: 1 << 32 when the rates match.
    std::uint64_t step = std::uint64_t{1} << 32;

    // The mixer's, once handed over.
    std::uint64_t position = 0;  // clip frames, 32.32 fixed point
    bool paused = false;
    Voice* next = nullptr;  // the mixer's lists
};

}  // namespace eng
