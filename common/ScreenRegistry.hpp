// The game's screens by class name, each with its scene factory. The table is installed once
// by app/, the composition root and the one layer that knows every screen class; the layers
// below it reach a screen above them by its name through here (a play scene's way back to the
// level choice, the drawer's menu button), and tools open a screen directly (the host
// stand-in's `open CLASS`). Until the table is installed every look-up finds nothing. A
// factory builds a new scene each time, exactly as navigation inside the game does. Plain
// constant data; nothing here owns anything. Engine thread only.
#pragma once

#include <span>
#include <string_view>

namespace eng {
class Scene;
}

namespace lumesca {

struct ScreenEntry {
    const char* className;
    eng::Scene* (*scene)();
};

// The names of the screens that a layer below the screens opens by name; app/ checks each
// against its screen class when it builds the table.
namespace screen_names {
inline constexpr const char* kLevelChoice = "Level_Screen";
}  // namespace screen_names

// Installs the table (kept by the caller for the life of the process), replacing any earlier.
void installScreens(std::span<const ScreenEntry> table);
// The installed table, empty before installScreens.
std::span<const ScreenEntry> screens();
// The screen of that exact class name, or nullptr.
const ScreenEntry* findScreen(std::string_view className);

}  // namespace lumesca
