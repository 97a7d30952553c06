// The game's one random source, under the name the game's code has always called. Every chance
// test, random clip and random angle of the game draws through it, so a test can queue the
// numbers it needs (eng::queueRandom) and count what was drawn.
#pragma once

#include <cstdint>

namespace lumesca {

// The next 32 random bits from the engine's generator.
std::uint32_t arc4random();

// The largest value arc4random returns, as a double: a draw over it is a fraction in [0, 1].
inline constexpr double kRandomMax = 4294967295.0;

}  // namespace lumesca
