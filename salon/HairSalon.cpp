#include "salon/HairSalon.hpp"

namespace lumesca {

eng::Scene* HairSalon::scene() { return LayerCreate<HairSalon>::scene(); }

}  // namespace lumesca
