// PlaySceneStandIn: what a play scene is until its own design lands (the hair salon, the six
// makeup scenes). A bare layer that shows nothing and answers the back key the way every play
// scene does: all sound effects stop and the level choice replaces it at once. It lets the
// whole road from the title to each level and back be walked. Each play class derives from
// it, names itself with LUMESCA_GAME_CLASS and builds its scene with LayerCreate; the layer
// owns nothing beyond what a node owns. It sits below the play scenes, so it reaches the level
// choice by name through the screen registry (common/ScreenRegistry.hpp), never by its class.
#pragma once

#include "scene/Layer.hpp"

namespace lumesca {

class PlaySceneStandIn : public eng::Layer {
public:
    // Turns the back key on; always succeeds.
    bool init();
    void backKeyPressed() override;
};

}  // namespace lumesca
