// Screen: draws what the player sees right now, from the director's state: the running scene,
// or during a transition the frozen outgoing scene and the incoming one as the transition
// shows them. Fade: the old scene darkens into the transition colour over the first half,
// then the new one comes out of it over the second. Cross-fade: the new scene, drawn on its
// own, is laid over the old one at an opacity equal to the progress.
// Reads the director only; owns nothing but the recording canvas presentScreen reuses.
//
// Two ways out, one drawing: captureScreen carries the screen out on the software canvas (the
// share capture, screenshots); presentScreen records the same calls and has the GL painter
// (render/GlPainter.hpp) carry them out into the host's surface.
#pragma once

#include "render/Canvas.hpp"
#include "render/Image.hpp"

namespace eng {

// Clears `canvas` to opaque black and draws the screen into it (one pixel per design unit).
void drawScreen(Canvas& canvas);
// A picture of the screen at the design size.
Image captureScreen();
// When a GL context is current on this thread (the host's renderer calls the render entry with
// its surface's context current), draws the screen into the framebuffer bound there, of the
// view's frame size, the design space stretched exact-fit over it, and returns true. With no
// context current it does nothing and returns false: pictures are then drawn on demand only.
bool presentScreen();

}  // namespace eng
