// The library's entry points as plain functions. The exported JNI functions (JniEntry.cpp) are
// thin wrappers around these, and the host stand-in calls them directly, so both hosts drive
// exactly the same code. onLoad, the touch and back-key entries and the four bridge
// callbacks may come on any thread (input is queued and handled on the next frame, on the
// engine's thread); the others run on the engine's thread.
#pragma once

#include <vector>

#include "input/Touch.hpp"

namespace lumesca::entry {

// Library load: hands the Java VM (may be null: no VM) to the engine; returns the JNI version.
int onLoad(void* javaVM);
// A drawing surface was created (first time: start the game; again: rebuild drawing state).
void nativeInit(int width, int height);
// One frame of the render loop: steps the engine by its animation interval, then draws the
// frame into the surface whose GL context is current, if one is.
void renderFrame();
// Touch events in view pixels, origin top left, in the host's order.
void touches(eng::TouchPhase phase, const std::vector<eng::TouchPoint>& points);
void backKey();
void pause();
void resume();

// The host's bridge callbacks, on whatever thread the host calls them from.
void adColonyAdAvailable();
void adColonyVideoShown();
void scaleMyView();
void saveShareCallback();

}  // namespace lumesca::entry
