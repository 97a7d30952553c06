// The game's screens by class name, each with its scene factory, for tools that open a
// screen directly (the host stand-in's `open CLASS`). Every screen class is listed once; a
// factory builds a new scene each time, exactly as navigation inside the game does.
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

std::span<const ScreenEntry> screens();
// The screen of that exact class name, or nullptr.
const ScreenEntry* findScreen(std::string_view className);
// The same as a bare factory (null for an unknown name): the lookup that start-up installs
// for ShowScreenNamed.
eng::Scene* (*findScreenFactory(std::string_view className))();

}  // namespace lumesca
