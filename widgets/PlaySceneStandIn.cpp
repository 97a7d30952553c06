#include "widgets/PlaySceneStandIn.hpp"

#include "audio/Audio.hpp"
#include "common/ScreenChange.hpp"
#include "common/ScreenRegistry.hpp"

namespace lumesca {

bool PlaySceneStandIn::init() {
    setBackKeyEnabled(true);
    return true;
}

void PlaySceneStandIn::backKeyPressed() {
    eng::Audio::instance().stopAllEffects();
    // A failure is logged on the way; there is nothing better to do than stay.
    static_cast<void>(ShowScreenNamed(screen_names::kLevelChoice));
}

}  // namespace lumesca
