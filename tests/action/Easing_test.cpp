/*
 * Checks the easing functions as plain arithmetic, with no scene or actions. A shared table pairs
 * each curve with sample points; one test takes the table's curves at both ends and another at the
 * samples. A third checks overshoot, range and the mirror relation between the bounce curves.
 */
#include "action/Easing.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace eng {
namespace {

struct Curve {
    const char* name;
    // Holds both plain functions and lambdas that fix the rate of a two-argument easing.
    std::function<float(float)> f;
    std::vector<std::pair<float, float>> samples;  // t -> f(t), worked out by hand
};

const std::vector<Curve>& curves() {
    // Built on the first call and then shared by reference. The bounce samples hang together:
    // bounceOut(0.5) = 0.765625, so bounceIn(0.5) = 1 - 0.765625 = 0.234375, and bounceInOut(0.25)
    // is half of that, 0.1171875.
    static const std::vector<Curve> table = {
        {"linear", easing::linear, {{0.3f, 0.3f}}},
        {"in rate 2", [](float t) { return easing::in(t, 2); }, {{0.5f, 0.25f}, {0.1f, 0.01f}}},
        {"in rate 3", [](float t) { return easing::in(t, 3); }, {{0.5f, 0.125f}}},
        {"out rate 2", [](float t) { return easing::out(t, 2); }, {{0.25f, 0.5f}, {0.81f, 0.9f}}},
        {"inOut rate 2", [](float t) { return easing::inOut(t, 2); }, {{0.25f, 0.125f}, {0.5f, 0.5f}, {0.75f, 0.875f}}},
        {"backIn", easing::backIn, {{0.5f, -0.0876975f}}},
        {"backOut", easing::backOut, {{0.5f, 1.0876975f}}},
        {"backInOut", easing::backInOut, {{0.25f, -0.0996818f}, {0.5f, 0.5f}, {0.75f, 1.0996818f}}},
        {"bounceOut", easing::bounceOut, {{1 / 2.75f, 1.0f}, {0.5f, 0.765625f}, {2 / 2.75f, 1.0f}, {0.9f, 0.988125f}}},
        {"bounceIn", easing::bounceIn, {{0.5f, 0.234375f}, {0.1f, 0.011875f}}},
        {"bounceInOut", easing::bounceInOut, {{0.25f, 0.1171875f}, {0.5f, 0.5f}, {0.75f, 0.8828125f}}},
    };
    return table;
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (const Curve& c : curves()) {
        // Exact comparison, since a curve ending slightly off 1 would leave an eased value short
        // of its target.
        EXPECT_EQ(c.f(0.0f), 0.0f) << c.name;
        EXPECT_EQ(c.f(1.0f), 1.0f) << c.name;
    }
}

TEST(Easing, MidValuesMatchTheStandardForms) {
    for (const Curve& c : curves())
        for (auto [t, expected] : c.samples) EXPECT_NEAR(c.f(t), expected, 2e-5f) << c.name << " at t=" << t;
}

TEST(Easing, BackCurvesOvershootAndBounceStaysInRange) {
    // The back curves leave [0,1] on purpose; the bounce ones never do.
    EXPECT_LT(easing::backIn(0.2f), 0.0f);
    EXPECT_GT(easing::backOut(0.8f), 1.0f);
    // 1/64 is exact in binary, so the sum gathers no rounding error and the loop does reach t = 1.
    for (float t = 0; t <= 1.0f; t += 1.0f / 64) {
        EXPECT_GE(easing::bounceOut(t), 0.0f) << t;
        EXPECT_LE(easing::bounceOut(t), 1.0f + 1e-6f) << t;
        EXPECT_NEAR(easing::bounceIn(t), 1.0f - easing::bounceOut(1.0f - t), 1e-6f) << t;
    }
}

}  // namespace
}  // namespace eng
