/*
 * Gives each of the six girls' classes its `scene()` by handing the class's own type to the shared
 * `LayerCreate`; that type decides whose `init()`, and so whose table, builds the studio.
 */
#include "makeup/MakeupScenes.hpp"

namespace lumesca {

eng::Scene* indian_girl_makeup::scene() { return LayerCreate<indian_girl_makeup>::scene(); }
eng::Scene* Egypt_Girl_Makeup::scene() { return LayerCreate<Egypt_Girl_Makeup>::scene(); }
eng::Scene* Dubai_Girl_Makeup::scene() { return LayerCreate<Dubai_Girl_Makeup>::scene(); }
eng::Scene* Japanease_Girl_Makeup::scene() { return LayerCreate<Japanease_Girl_Makeup>::scene(); }
eng::Scene* Westurn_Girl_Makeup::scene() { return LayerCreate<Westurn_Girl_Makeup>::scene(); }
eng::Scene* Phase6_US::scene() { return LayerCreate<Phase6_US>::scene(); }

}  // namespace lumesca
