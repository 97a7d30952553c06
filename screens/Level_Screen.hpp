// Level_Screen: the level choice, where the picked girl (`Which_Character`) goes to the hair
// salon (phase 1) or to her makeup scene (phase 2), and where every play scene comes back
// to. Its two level buttons show the girl's own pictures (screens/LevelChoices.hpp); without
// a girl picked (a slot outside 1..6) there are none, and nothing can be opened. Every build
// asks the host for a full-screen advertisement at the first tick and clears `isHairView`
// and `isSharing`. The back button (after 1.0 s) and the back key (a 1.0 s fade) return to
// the character choice.
//
// Leaving is decided once: one touch may hit the back button and a level button together,
// and both timers then come due in the same tick. The first navigation that gets under way
// wins; any later one of this screen does nothing, so the character choice is never built
// (clearing the girl's makeup) only to be thrown away.
//
// The scene owns this layer and the layer owns its sprites through the scene graph; the
// member pointers only name them (the two level buttons are null without a girl).
#pragma once

#include "base/Math.hpp"
#include "common/LayerCreate.hpp"
#include "scene/Layer.hpp"

namespace eng {
class Sprite;
}

namespace lumesca {

class Level_Screen : public eng::Layer {
    LUMESCA_GAME_CLASS(Level_Screen)

    // A new scene holding one new level-choice layer.
    static eng::Scene* scene();
    // Construction; always succeeds.
    bool init();

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    // Stops the effects and fades to the character choice, also while touches are off.
    void backKeyPressed() override;

    void FullAddDElay(float dt);
    void Back_Action(float dt);
    void Open_Level(float dt);
    void Idle_Effect();
    void MultiLanguage_Action();

    // Whether a navigation of this screen is already under way.
    bool isLeaving() const { return m_leaving; }

    eng::Sprite* screenBackground = nullptr;
    eng::Sprite* backButton = nullptr;
    eng::Sprite* hairSalonButton = nullptr;
    eng::Sprite* makeupButton = nullptr;
    eng::Sprite* screenBorder = nullptr;
    eng::Vec2 touchPoint;

private:
    // The press of a level button: `phase` is what Open_Level will open.
    void pressLevel(eng::Sprite* button, int phase);

    bool m_leaving = false;
};

}  // namespace lumesca
