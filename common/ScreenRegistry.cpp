/*
 * Keeps a view of the installed table, not a copy, and searches it in order; of duplicate names
 * the first entry wins.
 */
#include "common/ScreenRegistry.hpp"

namespace lumesca {
namespace {

std::span<const ScreenEntry> g_screens;

}  // namespace

void installScreens(std::span<const ScreenEntry> table) { g_screens = table; }

std::span<const ScreenEntry> screens() { return g_screens; }

const ScreenEntry* findScreen(std::string_view className) {
    for (const ScreenEntry& s : g_screens)
        if (className == s.className) return &s;
    return nullptr;
}

}  // namespace lumesca
