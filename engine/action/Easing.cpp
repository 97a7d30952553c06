/*
 * Shapes progress with powers, cubics and parabolas, without keeping state. Except for linear,
 * each curve settles the end values first and uses its formula strictly inside the range. The
 * in-out forms double t and give each half its own branch.
 */
#include "action/Easing.hpp"

#include <cmath>

namespace eng::easing {
namespace {
// The formulas below are exact at the ends only up to rounding; callers compare against
// exact end values, so the ends are pinned.
bool isEnd(float t) { return t <= 0.0f || t >= 1.0f; }
float pinned(float t) { return t <= 0.0f ? 0.0f : 1.0f; }
}  // namespace

float linear(float t) { return t; }

float in(float t, float rate) { return isEnd(t) ? pinned(t) : std::pow(t, rate); }

float out(float t, float rate) { return isEnd(t) ? pinned(t) : std::pow(t, 1.0f / rate); }

float inOut(float t, float rate) {
    if (isEnd(t)) return pinned(t);
    const float u = t * 2;
    if (u < 1) return 0.5f * std::pow(u, rate);
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return 1.0f - 0.5f * std::pow(2 - u, rate);
}

float backIn(float t) {
    if (isEnd(t)) return pinned(t);
    const float s = kBackOvershoot;
    // Below zero until t = s / (s + 1), about 0.63; t = 0.5 gives about -0.088.
    return t * t * ((s + 1) * t - s);
}

float backOut(float t) {
    if (isEnd(t)) return pinned(t);
    const float s = kBackOvershoot;
    const float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

float backInOut(float t) {
    if (isEnd(t)) return pinned(t);
    const float s = kBackOvershoot * 1.525f;
    float u = t * 2;
    if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
    u -= 2;
    return 0.5f * (u * u * ((s + 1) * u + s)) + 1;
}

float bounceOut(float t) {
    if (isEnd(t)) return pinned(t);
    // k is d squared, so the first arc reaches 1 at t = 1 / d.
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        // Centres t on the arc's lowest point; at either edge k * (0.5 / d)² = 0.25 lifts 0.75
        // back to 1.
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float bounceIn(float t) { return isEnd(t) ? pinned(t) : 1.0f - bounceOut(1.0f - t); }

float bounceInOut(float t) {
    if (isEnd(t)) return pinned(t);
    if (t < 0.5f) return 0.5f * bounceIn(t * 2);
    return 0.5f * bounceOut(t * 2 - 1) + 0.5f;
}

}  // namespace eng::easing
