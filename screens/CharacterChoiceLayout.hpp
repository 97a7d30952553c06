// The character choice's timing and the rest of its layout beside the girls' own table
// (screens/CharacterSlots.hpp): the border, the back button's idle call, the pick's stars and
// jump, and the waits before each way out. Plain constant data in design units (converted with
// DesignPoint when used), seconds and factors of DesignScale; nothing here owns anything.
#pragma once

#include "common/DesignSpace.hpp"
#include "common/PressPulse.hpp"

namespace lumesca::character_choice {

inline constexpr DesignXY kBorderPlace{385, 30};

// Each girl's back-out flight into her place.
inline constexpr float kFlightSeconds = 1.0f;

// The back button's idle call. It rests at 1.1 until the first round ends, and at 1 from then on.
inline constexpr IdleCall kBackIdle{2.0f, 0.1f, {1.2, 1.1, 1.1, 1.0}};

// A pick: stars over the whole screen and a little double jump of the girl.
inline constexpr const char* kPickStars = "Full_Screen_Star.plist";
inline constexpr float kJumpSeconds = 1.0f;
inline constexpr float kJumpHeight = 10;
inline constexpr int kJumps = 2;

// After the back button and after a pick, the waits before the title and the level choice;
// the back key's fade to the title.
inline constexpr float kBackDelay = 1.0f;
inline constexpr float kPickDelay = 2.0f;
inline constexpr float kBackKeyFadeSeconds = 1.0f;

// How far the screen moves up (and its background down) on a tall screen.
inline constexpr float kTallScreenShift = 40;

}  // namespace lumesca::character_choice
