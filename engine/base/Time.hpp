// The engine's shared time constants. Durations are seconds everywhere.
#pragma once

#include <cmath>

namespace eng {

// One frame at the nominal 60 frames a second: what the host steps by default, and what
// tunings given "per frame" (a scroll view's coast, a glide) are measured in.
inline constexpr double kFrameSeconds = 1.0 / 60;

// A time within this of its mark counts as reached: sixty float steps of 1/60 s end a
// one-second action, timer or transition on the sixtieth step although each step rounds.
inline constexpr double kTimeSlack = 1e-6;

// The whole frames that cover `seconds` (>= 0). A hair under the exact quotient counts as
// it, so 0.1 s is 6 frames and not 7.
inline double framesCovering(double seconds) { return std::ceil(seconds / kFrameSeconds - 1e-9); }

}  // namespace eng
