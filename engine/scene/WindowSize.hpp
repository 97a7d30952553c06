// The window in design units: the size a new layer or scene takes. The director keeps it
// equal to its own window size (it sets it whenever its view changes), so nothing in the
// scene has to ask the director. A plain value, engine-thread only.
#pragma once

#include "base/Math.hpp"

namespace eng {

Size windowSize();
void setWindowSize(Size size);

}  // namespace eng
