// The table of every screen class of the game, by class name (common/ScreenRegistry.hpp).
// Each screen class is listed once. The library's first native-init installs it, before the
// first screen is built.
#pragma once

namespace lumesca {

// Installs the game's table in the screen registry; harmless to repeat.
void installGameScreens();

}  // namespace lumesca
