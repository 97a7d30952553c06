// The engine's shared time constants. Durations are seconds everywhere.
#pragma once

namespace eng {

// One frame at the nominal 60 frames a second: what the host steps by default, and what
// tunings given "per frame" (a scroll view's coast, a glide) are measured in.
inline constexpr double kFrameSeconds = 1.0 / 60;

// A time within this of its mark counts as reached: sixty float steps of 1/60 s end a
// one-second action, timer or transition on the sixtieth step although each step rounds.
inline constexpr double kTimeSlack = 1e-6;

}  // namespace eng
