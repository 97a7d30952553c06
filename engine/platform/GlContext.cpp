#include "platform/GlContext.hpp"

#include <EGL/egl.h>

namespace eng {

std::uintptr_t currentGlContext() { return reinterpret_cast<std::uintptr_t>(eglGetCurrentContext()); }

}  // namespace eng
