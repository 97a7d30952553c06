/*
 * Ties each slot to its button pictures and makeup scene in one constant table, storing the
 * scene's factory function so that no scene is built until a caller invokes it.
 */
#include "screens/LevelChoices.hpp"

#include <array>

#include "makeup/MakeupScenes.hpp"

namespace lumesca {
namespace {

// Class name and factory both come from T, so a row cannot name one scene and open another.
template <class T>
constexpr LevelChoice row(int slot, const char* hair, const char* makeup) {
    return {slot, hair, makeup, T::kClassName, &T::scene};
}

// In slot order; the file names are the artwork's own, spaces included.
const std::array<LevelChoice, 6> kLevelChoices{{
    row<Phase6_US>(1, "level_US_Hair Salon.png", "level_US_MakeUp.png"),
    row<Westurn_Girl_Makeup>(2, "level_Westurn_Hair Salon.png", "level_Westurn_MakeUp.png"),
    row<Dubai_Girl_Makeup>(3, "level_Dubai_Hair Salon.png", "level_Dubai_MakeUp.png"),
    row<Japanease_Girl_Makeup>(4, "level_Japanese_Hair Salon.png", "level_Japanese_MakeUp.png"),
    row<indian_girl_makeup>(5, "level_Indian_Hair Salon.png", "level_Indian_MakeUp.png"),
    row<Egypt_Girl_Makeup>(6, "level_Egypt_Hair Salon.png", "level_Egypt_MakeUp.png"),
}};

}  // namespace

// Slot 6 gives index 5; 0 and 7 give nullptr. The row belongs to the table, so callers must not
// free it.
const LevelChoice* LevelChoiceFor(int slot) {
    if (slot < 1 || slot > static_cast<int>(kLevelChoices.size())) return nullptr;
    return &kLevelChoices[static_cast<std::size_t>(slot - 1)];
}

}  // namespace lumesca
