/*
 * Swaps the running scene for a built one, or refuses and leaves the director as it was. The
 * look-up by name ends in the same function: an unknown name arrives there as a null scene and is
 * refused like a failed build.
 */
#include "common/ScreenChange.hpp"

#include "base/Log.hpp"
#include "common/ScreenRegistry.hpp"
#include "director/Director.hpp"
#include "director/Transition.hpp"

namespace lumesca {

bool ReplaceScreen(eng::Scene* built, const char* className, ScreenChange how, float seconds) {
    eng::Director& director = eng::Director::instance();
    const char* from = director.runningScene() ? director.runningScene()->className() : "";
    // The factory returns a scene even when its layer failed, so only the missing child gives the
    // failure away.
    if (!built || built->children().empty()) {
        eng::logf("screens", "%s could not be built; staying on %s", className, *from ? from : "the current scene");
        return false;
    }
    switch (how) {
        case ScreenChange::Plain: director.replaceScene(built); break;
        case ScreenChange::Fade: director.replaceScene(eng::Transition::fade(seconds, built)); break;
        case ScreenChange::CrossFade: director.replaceScene(eng::Transition::crossFade(seconds, built)); break;
    }
    return true;
}

bool ShowScreenNamed(const char* className, ScreenChange how, float seconds) {
    const ScreenEntry* screen = findScreen(className);
    return ReplaceScreen(screen ? screen->scene() : nullptr, className, how, seconds);
}

}  // namespace lumesca
