// Where the title's parts sit and how they arrive: the girl's four pictures, the play and
// sound buttons, the title panel, their delays, times and scales, and the pictures and sounds
// by name. Plain constant data in design units (converted with DesignPoint when used),
// seconds and factors of DesignScale; nothing here owns anything.
#pragma once

#include "common/DesignSpace.hpp"

namespace lumesca::title {

struct Picture {
    const char* name;
    DesignXY place;
};

// The girl: her layer grows from her feet after a wait, while she breathes from the start,
// and she blinks for a moment every few seconds. The earring is drawn above the others.
inline constexpr Picture kGirlBody{"Main_character_main.png", {392, 333}};
inline constexpr Picture kGirlEarring{"Main_earring.png", {390, 382}};
inline constexpr Picture kGirlBlink{"Main_eyeanimation.png", {388, 478}};
inline constexpr Picture kGirlHair{"Main_charhair.png", {406, 405}};
inline constexpr int kEarringZ = 10;
inline constexpr float kGrowDelay = 0.5f;
inline constexpr float kGrowSeconds = 1.0f;
inline constexpr float kGrowRate = 2.0f;  // the ease-in-out's rate
inline constexpr float kGrowStretchY = 1.02f;
inline constexpr float kSettleSeconds = 1.0f;
inline constexpr float kBlinkEvery = 2.0f;
inline constexpr float kBlinkSeconds = 0.2f;
inline constexpr float kBreathSeconds = 1.0f;  // each way
inline constexpr float kBreathScale = 1.005f;

inline constexpr DesignXY kBorderPlace{385, 30};

// The play button grows in (eased in and out) and turns once while still too small to see.
inline constexpr Picture kPlayButton{"Main_playbutton.png", {389, 201}};
inline constexpr float kPlayGrowDelay = 2.0f;
inline constexpr float kPlayGrowSeconds = 1.0f;
inline constexpr float kPlayGrowRate = 3.0f;
inline constexpr float kPlayTurnDelay = 1.0f;
inline constexpr float kPlayTurnSeconds = 1.0f;
inline constexpr float kPlayTurnDegrees = 360;
inline constexpr float kPlayIdleRest = 2.5f;
// After a press, the wait before the character choice.
inline constexpr float kPlayLeaveDelay = 1.0f;

// The sound button comes up from below the screen.
inline constexpr DesignXY kSoundEntry{691, -500};
inline constexpr DesignXY kSoundPlace{691, 159};
inline constexpr float kSoundDelay = 2.3f;
inline constexpr float kSoundSeconds = 1.0f;
inline constexpr float kSoundIdleRest = 2.8f;

// The title panel opens sideways with a bounce past its width; a tap pulses it.
inline constexpr Picture kTitlePanel{"Main_name_panel.png", {385, 833}};
inline constexpr float kPanelOpenSeconds = 0.5f;  // each of the two steps
inline constexpr double kPanelOpenOvershoot = 1.05;
inline constexpr float kPanelTapSeconds = 0.2f;  // each way
inline constexpr double kPanelTapScale = 1.1;

inline constexpr float kTouchOnDelay = 4.0f;
inline constexpr float kVoiceDelay = 0.5f;
// How far the screen moves up (and its background down) on a tall screen.
inline constexpr float kTallScreenShift = 35;

inline constexpr const char* kTitleVoice = "LUMESCA.mp3";
inline constexpr const char* kPlaySound = "PLAY BUTTON.mp3";
inline constexpr const char* kPlayStars = "Pink_Star_Particle.plist";
inline constexpr const char* kSoundOnPicture = "Main_soundon.png";
inline constexpr const char* kSoundOffPicture = "Main_soundoff.png";
// The store's search page for the publisher's apps; the link belongs to the distribution.
inline constexpr const char* kPublisherApps = "market://search?q=pub:Quenvaro";

}  // namespace lumesca::title
