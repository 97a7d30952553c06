#include "app/ScreenRegistry.hpp"

#include "screens/HelloWorld.hpp"

namespace lumesca {
namespace {

const ScreenEntry kScreens[] = {
    {HelloWorld::kClassName, &HelloWorld::scene},
};

}  // namespace

std::span<const ScreenEntry> screens() { return kScreens; }

const ScreenEntry* findScreen(std::string_view className) {
    for (const ScreenEntry& s : kScreens)
        if (className == s.className) return &s;
    return nullptr;
}

}  // namespace lumesca
