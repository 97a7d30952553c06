// GlContext: whether an OpenGL ES context is current on the calling thread, and which one.
// The library never makes a context on the phone: the host's renderer owns the one its
// surface draws into and makes it current before it calls the render entry.
#pragma once

#include <cstdint>

namespace eng {

// An opaque name of the context current on this thread; 0 when there is none.
std::uintptr_t currentGlContext();

}  // namespace eng
