#include "screens/PlaySceneStandIn.hpp"

#include "audio/Audio.hpp"
#include "screens/Level_Screen.hpp"
#include "common/ScreenChange.hpp"

namespace lumesca {

bool PlaySceneStandIn::init() {
    setBackKeyEnabled(true);
    return true;
}

void PlaySceneStandIn::backKeyPressed() {
    eng::Audio::instance().stopAllEffects();
    // A failure is logged on the way; there is nothing better to do than stay.
    static_cast<void>(ShowScreen<Level_Screen>());
}

}  // namespace lumesca
