// Which global keeps each makeup scene's settings drawer. The names do not follow the girl
// numbers (India L1, Egypt L3, Dubai L2, Japan L4, Western L11, US L5), so this is the one
// place that knows the pairing. The globals never own the drawer.
#pragma once

namespace lumesca {

class SettingPannel;

// The drawer global of the makeup scene of `girlId` (1..6), or null for any other number.
SettingPannel** MakeupDrawerGlobal(int girlId);

}  // namespace lumesca
