// Screen: draws what the player sees right now, from the director's state: the running scene,
// or during a transition the frozen outgoing scene and the incoming one as the transition
// shows them. Fade: the old scene darkens into the transition colour over the first half,
// then the new one comes out of it over the second. Cross-fade: the new scene, drawn on its
// own, is laid over the old one at an opacity equal to the progress.
// Reads the director only; owns nothing.
#pragma once

#include "render/Canvas.hpp"
#include "render/Image.hpp"

namespace eng {

// Clears `canvas` to opaque black and draws the screen into it (one pixel per design unit).
void drawScreen(Canvas& canvas);
// A picture of the screen at the design size.
Image captureScreen();

}  // namespace eng
