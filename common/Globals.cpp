/*
 * Expands the same list twice, into definitions and into the assignments that reset them, so both
 * use one load value; the screen size and pointers are outside the list and must be added to the
 * reset by hand.
 */
#include "common/Globals.hpp"

namespace lumesca {

#define LUMESCA_GLOBAL(type, name, loadValue) type name = loadValue;
#include "common/SharedGlobals.def"
#undef LUMESCA_GLOBAL

eng::Size My_ScreenSize;

SettingPannel* L1SettingPanel = nullptr;
SettingPannel* L2SettingPanel = nullptr;
SettingPannel* L3SettingPanel = nullptr;
SettingPannel* L4SettingPanel = nullptr;
SettingPannel* L5SettingPanel = nullptr;
SettingPannel* L11SettingPanel = nullptr;
SettingPannel* hairSpaSetting = nullptr;
SettingPannel* phase1_SetingPannel = nullptr;
ParticleCommon* INDIAPatricle = nullptr;

// Assigns in place, so addresses held in the registry stay valid; the pointers are only nulled,
// and nothing they point at is released.
void restoreLoadValues() {
#define LUMESCA_GLOBAL(type, name, loadValue) name = loadValue;
#include "common/SharedGlobals.def"
#undef LUMESCA_GLOBAL
    My_ScreenSize = eng::Size();
    L1SettingPanel = L2SettingPanel = L3SettingPanel = L4SettingPanel = nullptr;
    L5SettingPanel = L11SettingPanel = hairSpaSetting = phase1_SetingPannel = nullptr;
    INDIAPatricle = nullptr;
}

void clearMakeupChoices() {
    hair_var = EyeLense_var = Eyeliner_var = EyeLash_var = Eyeshadow_var = LipStick_var = 0;
    blush_var = EarRing_var = nackless_var = bow_var = bindi_var = nosering_var = 0;
}

}  // namespace lumesca
