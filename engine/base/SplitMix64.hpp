// splitmix64: a tiny integer-only generator step that gives the same sequence on every
// platform and standard library. The engine's random source seeds from it, a particle system
// draws its spread from it, and the salon's table generator draws from it.
#pragma once

#include <cstdint>

namespace eng {

// Advances `state` by one step and returns the next 64 bits.
constexpr std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace eng
