// Where the settings drawer's parts sit and how they move: the gear's corner, the three
// buttons' closed and open places with their spin times, and the pictures and sounds by
// name (the click and the share picture are everyone's: common/AssetNames.hpp). Plain
// constant data in design units (converted with DesignPoint when used) and seconds; nothing
// here owns anything.
#pragma once

#include "common/DesignSpace.hpp"

namespace lumesca::drawer {

// The gear, and the closed place of all three buttons (they hide under it at scale 0).
inline constexpr DesignXY kGearPlace{80, 936};
inline constexpr int kGearTag = 10;
inline constexpr int kGearZ = 200;
inline constexpr int kButtonZ = 150;
// Buttons and gear at rest, times DesignScale.
inline constexpr double kRestScale = 1.1;

struct ButtonPlace {
    DesignXY open;
    float spinSeconds;
};

// Menu first, then sound, then share: the order they are built in.
inline constexpr ButtonPlace kMenuPlace{{80, 836}, 0.7f};
inline constexpr ButtonPlace kSoundPlace{{80, 736}, 0.9f};
inline constexpr ButtonPlace kSharePlace{{80, 636}, 0.8f};

// A gear tap locks the gear this long; longer than the slowest spin, so no tap lands mid-spin.
inline constexpr float kGearGuardSeconds = 1.0f;
// After the menu button: the wait before leaving, and the cross-fade to the level choice.
inline constexpr float kLeaveDelaySeconds = 0.5f;
inline constexpr float kLeaveFadeSeconds = 0.5f;

// The completion pulse of the menu button: each step's time and the two scales it swings
// between, times DesignScale.
inline constexpr float kInvitePulseStep = 0.3f;
inline constexpr double kInvitePulseLow = 0.8;
inline constexpr double kInvitePulseHigh = 1.1;

// On a tall screen the whole drawer is moved by raw units and enlarged.
inline constexpr DesignXY kTallScreenPlace{45, 45};
inline constexpr float kTallScreenScale = 1.2f;

inline constexpr const char* kGearPicture = "setting_button.png";
inline constexpr const char* kMenuPicture = "menu_button.png";
inline constexpr const char* kSoundOnPicture = "sound_on_button.png";
inline constexpr const char* kSoundOffPicture = "sound_off-button.png";
inline constexpr const char* kSharePicture = "share_button.png";

}  // namespace lumesca::drawer
