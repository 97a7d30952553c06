// The game's shared state: the process-wide globals through which one screen leaves word for
// the next (which girl, which level, sound on or off, what she wears), the screen-size flags
// set at start-up, and the plain pointers that the play scenes keep to their own parts.
//
// Each global is defined once, in Globals.cpp, with the value it has when the library is
// loaded; none of them is stored on the device, so every launch starts from these values.
// They are read and written on the engine's thread only. The pointers never own: the scene
// graph owns what they point at, and a replaced scene leaves its pointer behind, dangling,
// for only that scene reads it while it runs.
//
// Some globals are written and never read, or never used at all; they are kept with their
// types because other code (and the host stand-in's `globals` listing) knows them by name.
#pragma once

#include "base/Math.hpp"

namespace lumesca {

class SettingPannel;
class ParticleCommon;

// ---- navigation and choices
extern int Which_Character;  // character-choice slot 1..6 (1 US, 2 Western, 3 Dubai, 4 Japan, 5 India, 6 Egypt)
extern int SelectedGirl;     // GirlId 1..6 (1 India, 2 Egypt, 3 Dubai, 4 Japan, 5 Western, 6 US)
extern int Which_Phase;      // 1 hair salon, 2 makeup
extern bool isHairView;      // the hair salon is the play scene the level choice opened
extern bool isSharing;       // a share picture is asked of the running makeup scene
extern int levelis;          // the GirlId of the last makeup scene built; nothing reads it
extern int obj_tag;          // the second hair salon's current tool

// ---- makeup choices: the item number per category, 0 = the girl's own look
extern int hair_var;
extern int EyeLense_var;
extern int Eyeliner_var;
extern int EyeLash_var;
extern int Eyeshadow_var;
extern int LipStick_var;
extern int blush_var;
extern int EarRing_var;
extern int nackless_var;
extern int bow_var;
extern int bindi_var;
extern int nosering_var;

// ---- sound: 1 on, anything else off; never stored, so every launch starts with sound on
extern int music;

// ---- screen size and layout
extern bool isIphone5;           // tall surface (320x568, 640x1136, 750x1334, 1242x2208)
extern bool isIphone;            // short surface (320x480, 640x960)
extern bool isIphone6;           // never set: stays false
extern eng::Size My_ScreenSize;  // the design resolution, 768 x 1024 from start-up on
extern int I5_Height;            // never set: stays 0
extern int I5_Height_Panel;      // never set: stays 0
extern int I5_move_pos;          // never set: stays 0
extern float iplus;              // never set: stays 0 (subtracted from a height in design units)
extern float iphonescaling;      // never set: stays 0

// ---- start-up
extern int LanguageID;  // the language number chosen at start-up; nothing reads it later
extern int Touch_Off;   // always 1: the front screens' touch handlers act while it is 1

// ---- the sliding list's own state
extern int TAG_IS_TOUCH_ENABLED;  // 2 while a sliding list is dragged, 1 after the release
extern float SlideposX;           // window position of the last release on a sliding list
extern float SlideposY;

// ---- written but never read, or never used at all
extern bool isMainFromMainScreen;
extern bool is_character_selection_screen;
extern bool isLanguageByDevice;
extern bool isQivPromotionExist;
extern bool isMainScreen;
extern bool IsScaleWithAnimation;
extern int I5_Width;
extern int dress_var;
extern int shoes_var;
extern float ScalePixels;
extern int temp;
extern float AccelerometerX;
extern float AccelerometerY;
extern float AccelerometerZ;

// ---- the play scenes' parts (not owned; null until the scene that sets them is built)
extern SettingPannel* L1SettingPanel;       // India makeup
extern SettingPannel* L2SettingPanel;       // Dubai makeup
extern SettingPannel* L3SettingPanel;       // Egypt makeup
extern SettingPannel* L4SettingPanel;       // Japan makeup
extern SettingPannel* L5SettingPanel;       // US makeup
extern SettingPannel* L11SettingPanel;      // Western makeup
extern SettingPannel* hairSpaSetting;       // hair salon
extern SettingPannel* phase1_SetingPannel;  // second hair salon
extern ParticleCommon* INDIAPatricle;       // second hair salon's particle helper

// Puts every global above back to its value at load, as a new process would have it (tests,
// the host stand-in's restart).
void restoreLoadValues();
// Puts every makeup choice above back to 0, the girl's own look (the title and the character
// choice, as they are built).
void clearMakeupChoices();

}  // namespace lumesca
