// Choose_Character: the character choice. The six girls fly into a grid of two rows of
// three (screens/CharacterSlots.hpp); a tap inside a girl's tap area makes her hop under a
// shower of stars, leaves her slot in `Which_Character` and her girl number in
// `SelectedGirl`, and 2.0 s later the level choice replaces this screen. The back button
// (after 1.0 s) and the back key (a 1.0 s fade) return to the title. Building it clears the
// makeup choices. Touches come on at the first frame.
//
// The scene owns this layer and the layer owns its sprites through the scene graph; the
// member pointers only name them.
#pragma once

#include <array>

#include "base/Math.hpp"
#include "common/LayerCreate.hpp"
#include "scene/Layer.hpp"

namespace eng {
class Sprite;
}

namespace lumesca {

class Choose_Character : public eng::Layer {
    LUMESCA_GAME_CLASS(Choose_Character)

    // A new scene holding one new character-choice layer.
    static eng::Scene* scene();
    // Construction; always succeeds.
    bool init();

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    // Stops the effects and fades to the title, whenever it comes (also after a pick).
    void backKeyPressed() override;

    void Set_Touch_On(float dt);
    void Back_Action(float dt);
    void Open_Level(float dt);
    void Idle_Effect();
    void MultiLanguage_Action();

    eng::Sprite* screenBackground = nullptr;
    eng::Sprite* screenBorder = nullptr;
    eng::Sprite* backButton = nullptr;
    std::array<eng::Sprite*, 6> characterSlots{};  // [slot - 1]
    std::array<eng::Sprite*, 6> slotHitAreas{};    // [slot - 1], hidden
    eng::Vec2 touchPoint;
};

}  // namespace lumesca
