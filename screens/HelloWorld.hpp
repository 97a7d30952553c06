// HelloWorld: the title screen, the first scene that start-up runs. For now an empty layer
// that takes the back key and does nothing with it, so the game starts and can be driven
// before the title itself is built. Its scene owns it.
#pragma once

#include "common/LayerCreate.hpp"
#include "scene/Layer.hpp"

namespace lumesca {

class HelloWorld : public eng::Layer {
    LUMESCA_GAME_CLASS(HelloWorld)

    static eng::Scene* scene();
    bool init();
    void backKeyPressed() override;
};

}  // namespace lumesca
