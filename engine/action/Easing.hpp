// Easing curves: pure functions that map linear progress t in [0, 1] to eased progress, with
// f(0) == 0 and f(1) == 1 exactly. The back curves overshoot outside [0, 1] in between and the
// bounce curves touch 1 (or 0) several times; callers must accept that. No state, no owner.
#pragma once

namespace eng::easing {

// The overshoot of the back curves; the in-out form uses 1.525 times as much on each half.
inline constexpr float kBackOvershoot = 1.70158f;

float linear(float t);
// t^rate.
float in(float t, float rate);
// t^(1/rate).
float out(float t, float rate);
// The rate curve on the first half and its mirror image on the second.
float inOut(float t, float rate);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
// Four falling arcs (7.5625 t² on segments of 1/2.75) ending at 1.
float bounceOut(float t);
float bounceIn(float t);
float bounceInOut(float t);

}  // namespace eng::easing
