// HairSalon: the hair salon, phase 1 of every girl, opened by the level choice for the girl
// in `SelectedGirl` (with `isHairView` set). For now the play-scene stand-in: an empty layer
// whose back key returns to the level choice. Its scene owns it.
#pragma once

#include "common/LayerCreate.hpp"
#include "widgets/PlaySceneStandIn.hpp"

namespace lumesca {

class HairSalon final : public PlaySceneStandIn {
    LUMESCA_GAME_CLASS(HairSalon)

    // A new scene holding one new salon layer.
    static eng::Scene* scene();
};

}  // namespace lumesca
