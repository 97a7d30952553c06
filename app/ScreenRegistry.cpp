/*
 * Looks a screen up by class name in a constant table and gives back its row or just its scene
 * factory; no scene is built until the caller calls that factory.
 */
#include "app/ScreenRegistry.hpp"

#include "makeup/MakeupScenes.hpp"
#include "salon/HairSalon.hpp"
#include "screens/Choose_Character.hpp"
#include "screens/HelloWorld.hpp"
#include "screens/Level_Screen.hpp"

namespace lumesca {
namespace {

const ScreenEntry kScreens[] = {
    {HelloWorld::kClassName, &HelloWorld::scene},
    {Choose_Character::kClassName, &Choose_Character::scene},
    {Level_Screen::kClassName, &Level_Screen::scene},
    {HairSalon::kClassName, &HairSalon::scene},
    {indian_girl_makeup::kClassName, &indian_girl_makeup::scene},
    {Egypt_Girl_Makeup::kClassName, &Egypt_Girl_Makeup::scene},
    {Dubai_Girl_Makeup::kClassName, &Dubai_Girl_Makeup::scene},
    {Japanease_Girl_Makeup::kClassName, &Japanease_Girl_Makeup::scene},
    {Westurn_Girl_Makeup::kClassName, &Westurn_Girl_Makeup::scene},
    {Phase6_US::kClassName, &Phase6_US::scene},
};

}  // namespace

std::span<const ScreenEntry> screens() { return kScreens; }

// Compares the whole text, case included, row by row. The result points into the static table, so
// the caller must not free it.
const ScreenEntry* findScreen(std::string_view className) {
    for (const ScreenEntry& s : kScreens)
        if (className == s.className) return &s;
    return nullptr;
}

// The return type is a pointer to a function that takes nothing and returns a Scene pointer.
eng::Scene* (*findScreenFactory(std::string_view className))() {
    const ScreenEntry* entry = findScreen(className);
    return entry ? entry->scene : nullptr;
}

}  // namespace lumesca
