/*
 * Ties each screen's class name to the function that builds its scene and hands that table to the
 * screen registry, from which screens are then opened by name.
 */
#include "app/GameScreens.hpp"

#include <string_view>

#include "common/ScreenRegistry.hpp"
#include "makeup/MakeupScenes.hpp"
#include "salon/HairSalon.hpp"
#include "screens/Choose_Character.hpp"
#include "screens/HelloWorld.hpp"
#include "screens/Level_Screen.hpp"
#include "second_salon/phase1_indianHairSaloon.hpp"

namespace lumesca {
namespace {

// The factories are stored as plain function pointers, so filling the table builds no scene.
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
    // Reached by name only: no screen of the game leads to it.
    {phase1_indianHairSaloon::kClassName, &phase1_indianHairSaloon::scene},
};

// The level choice is also named by a shared constant; if either spelling changes alone, the build
// stops here.
static_assert(std::string_view(Level_Screen::kClassName) == screen_names::kLevelChoice);

}  // namespace

void installGameScreens() { installScreens(kScreens); }

}  // namespace lumesca
