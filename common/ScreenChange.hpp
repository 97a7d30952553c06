// The one road from screen to screen. Every navigation of the game (a button's timer, a back
// key, a play scene's way back) hands the freshly built scene of the next screen to one of
// these, which makes it the running scene, plainly or through a transition.
//
// A screen whose construction step failed comes back from its factory as an empty scene (see
// common/LayerCreate.hpp). Running that would leave the player on a blank screen with no way
// on, so it is refused here: one log line, the current scene stays, and the caller learns it
// from the result. The empty scene is left to the autorelease pool.
// Nothing here owns anything beyond the moment of the call; the director retains what runs.
#pragma once

#include "scene/Scene.hpp"

namespace lumesca {

enum class ScreenChange {
    Plain,      // at the end of this step
    Fade,       // the old screen fades to black, the new one comes out of it
    CrossFade,  // the new screen fades in over the old one
};

// Replaces the running scene with `built`, the scene of the screen class `className`.
// `seconds` is the transition's length (ignored for Plain). false, logged, when `built` holds
// no screen layer (its construction failed) or is null.
[[nodiscard]] bool ReplaceScreen(eng::Scene* built, const char* className, ScreenChange how = ScreenChange::Plain,
                                 float seconds = 0);

// The same for a screen class: builds T::scene() and replaces the running scene with it.
template <class T>
[[nodiscard]] bool ShowScreen(ScreenChange how = ScreenChange::Plain, float seconds = 0) {
    return ReplaceScreen(T::scene(), T::kClassName, how, seconds);
}

// The same for a screen that the caller knows only by its class name, through the screen
// registry (common/ScreenRegistry.hpp): how a layer below the screens opens one. false, logged,
// when no such screen is installed, as for one that could not be built.
[[nodiscard]] bool ShowScreenNamed(const char* className, ScreenChange how = ScreenChange::Plain, float seconds = 0);

}  // namespace lumesca
