/*
 * Holds one shared size that one function reads and another replaces.
 */
#include "scene/WindowSize.hpp"

namespace eng {
namespace {
Size g_windowSize;
}

Size windowSize() { return g_windowSize; }
void setWindowSize(Size size) { g_windowSize = size; }

}  // namespace eng
