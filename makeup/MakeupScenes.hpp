// The six makeup scenes, phase 2 of each girl, one class per girl as the level choice opens
// them: `indian_girl_makeup`, `Egypt_Girl_Makeup`, `Dubai_Girl_Makeup`,
// `Japanease_Girl_Makeup`, `Westurn_Girl_Makeup`, `Phase6_US` (the spellings are the
// classes' own). Each is the one studio design (makeup/MakeupScene.hpp) built from its girl's
// table. Each scene owns its layer.
#pragma once

#include "common/LayerCreate.hpp"
#include "makeup/MakeupScene.hpp"

namespace lumesca {

class indian_girl_makeup final : public MakeupScene {
    LUMESCA_GAME_CLASS(indian_girl_makeup)
    static eng::Scene* scene();
    bool init() { return MakeupScene::init(kIndiaMakeup); }
};

class Egypt_Girl_Makeup final : public MakeupScene {
    LUMESCA_GAME_CLASS(Egypt_Girl_Makeup)
    static eng::Scene* scene();
    bool init() { return MakeupScene::init(kEgyptMakeup); }
};

class Dubai_Girl_Makeup final : public MakeupScene {
    LUMESCA_GAME_CLASS(Dubai_Girl_Makeup)
    static eng::Scene* scene();
    bool init() { return MakeupScene::init(kDubaiMakeup); }
};

class Japanease_Girl_Makeup final : public MakeupScene {
    LUMESCA_GAME_CLASS(Japanease_Girl_Makeup)
    static eng::Scene* scene();
    bool init() { return MakeupScene::init(kJapanMakeup); }
};

class Westurn_Girl_Makeup final : public MakeupScene {
    LUMESCA_GAME_CLASS(Westurn_Girl_Makeup)
    static eng::Scene* scene();
    bool init() { return MakeupScene::init(kWesternMakeup); }
};

class Phase6_US final : public MakeupScene {
    LUMESCA_GAME_CLASS(Phase6_US)
    static eng::Scene* scene();
    bool init() { return MakeupScene::init(kUSMakeup); }
    // The US studio's own names for the shared routines.
    void funEyeRotateStart() { fun_eyeRotateStart(); }
    void funEyeRotateStop() { fun_eyeRotateStop(); }
    void touchOn() { setTouchEnabled(true); }
};

}  // namespace lumesca
