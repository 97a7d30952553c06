// The shared globals by name: every int, bool and float global of common/Globals.hpp with
// its type and address, for tools that drive the game from outside (the host stand-in's
// `set NAME VALUE` and `globals` commands) and for tests. The table is built from the same
// list that defines the globals, so a global cannot be defined and missing here. Pointers
// and the screen size are not listed: nothing outside the scenes may set them.
// The addresses are the globals themselves: writing through one is writing the global, on
// the engine's thread like every other write.
#pragma once

#include <span>
#include <string_view>

namespace lumesca {

struct GlobalRef {
    const char* name;
    enum class Type { Int, Bool, Float } type;
    void* ptr;
};

// Every number-valued shared global, in declaration order.
std::span<const GlobalRef> sharedGlobals();
// The global of that exact name, or nullptr.
const GlobalRef* findGlobal(std::string_view name);

}  // namespace lumesca
