/*
 * Maps a girl number to the address of a drawer global, so a caller can both read and replace the
 * pointer kept there.
 */
#include "common/MakeupDrawers.hpp"

#include "common/Globals.hpp"

namespace lumesca {

SettingPannel** MakeupDrawerGlobal(int girlId) {
    switch (girlId) {
        case 1: return &L1SettingPanel;
        case 2: return &L3SettingPanel;
        case 3: return &L2SettingPanel;
        case 4: return &L4SettingPanel;
        case 5: return &L11SettingPanel;
        case 6: return &L5SettingPanel;
        default: return nullptr;
    }
}

}  // namespace lumesca
