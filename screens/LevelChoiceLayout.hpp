// Where the level choice's parts sit and how they move: the two level buttons' flights in,
// their idle and press pulses, the border, the back button's idle call and the waits before
// each way out. The buttons' pictures are the girl's own (screens/LevelChoices.hpp). Plain
// constant data in design units (converted with DesignPoint when used), seconds and factors
// of DesignScale; nothing here owns anything.
#pragma once

#include "common/DesignSpace.hpp"
#include "common/PressPulse.hpp"

namespace lumesca::level_choice {

struct Flight {
    DesignXY entry;  // where the button is built, off the screen
    DesignXY place;  // where its back-out flight ends
    float delay;     // seconds before the flight, >= 0
    float seconds;   // the flight's length
    float idleRest;  // the rest of its idle call, seconds
};

// The hair salon button drops in from above; the makeup button rises from below a moment later.
inline constexpr Flight kHairSalonFlight{{218, 1400}, {218, 711}, 0.0f, 1.0f, 2.5f};
inline constexpr Flight kMakeupFlight{{590, -500}, {590, 478}, 0.5f, 1.0f, 2.8f};
// Small pulses: how a level button says "tap me"; a press swells it a little more.
inline constexpr double kLevelIdlePeak = 1.01;
inline constexpr double kLevelPressPeak = 1.05;
inline constexpr const char* kLevelSparkle = "Level_Selection_Particle.plist";

inline constexpr DesignXY kBorderPlace{385, 25};

// The back button's idle call. Unlike the character choice's, it ends each round at 1.1.
inline constexpr IdleCall kBackIdle{2.0f, 0.1f, {1.2, 1.1, 1.2, 1.1}};

// After the back button and after a level button, the waits before the character choice and
// the level; the back key's fade to the character choice.
inline constexpr float kBackDelay = 1.0f;
inline constexpr float kOpenDelay = 1.0f;
inline constexpr float kBackKeyFadeSeconds = 1.0f;

// How far the screen moves up (and its background down) on a tall screen.
inline constexpr float kTallScreenShift = 35;

}  // namespace lumesca::level_choice
