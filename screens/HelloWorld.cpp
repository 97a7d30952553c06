#include "screens/HelloWorld.hpp"

namespace lumesca {

eng::Scene* HelloWorld::scene() { return LayerCreate<HelloWorld>::scene(); }

bool HelloWorld::init() {
    setBackKeyEnabled(true);
    return true;
}

void HelloWorld::backKeyPressed() {}

}  // namespace lumesca
