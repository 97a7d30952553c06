// HelloWorld: the title screen, the first scene start-up runs and the one the character
// choice goes back to. An animated girl grows in and breathes, the title panel bounces open,
// the play and sound buttons arrive and pulse, the game's name is spoken, and touches come on
// 4.0 s after the screen is built. The play button leads to the character choice; the sound
// button toggles `music`. Building the title clears the makeup choices and, once in the life
// of the installation, asks the host for a store review.
//
// The scene owns this layer, the layer owns its sprites through the scene graph; the member
// pointers below only name them.
#pragma once

#include "base/Math.hpp"
#include "common/LayerCreate.hpp"
#include "scene/Layer.hpp"

namespace eng {
class Sprite;
}

namespace lumesca {

class HelloWorld : public eng::Layer {
    LUMESCA_GAME_CLASS(HelloWorld)

    // A new scene holding one new title layer.
    static eng::Scene* scene();
    // Construction; true when the base layer was set up.
    bool init();

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    // Stops the effects and calls the host's main instance; the title itself stays.
    void backKeyPressed() override;

    // ---- timers and steps, by the names the rest of the game knows them
    void Set_Touch_On(float dt);
    void title_sound_first(float dt);
    void ChekPromotion(float dt);
    void Play_Action(float dt);
    void Tap_Tittle();
    void Sound_Action();
    void Create_Character();
    void Idle_Tittle();
    void Idle_Button();
    void MultiLanguage_Action();
    void more_method();
    static void requestReview();

    // The review rule on its own: asks (and records that it asked) when "FirstMail" is still 0
    // and today is in a later year than the first launch, or at least 7 days of the year after
    // it. true when it asked.
    static bool RequestReviewIfDue();

    eng::Sprite* screenBackground = nullptr;
    eng::Layer* titleGirlLayer = nullptr;
    eng::Sprite* titleGirlBody = nullptr;
    eng::Sprite* titleGirlEarring = nullptr;
    eng::Sprite* titleGirlBlink = nullptr;
    eng::Sprite* titleGirlHair = nullptr;
    eng::Sprite* screenBorder = nullptr;
    eng::Sprite* playButton = nullptr;
    eng::Sprite* titleSoundButton = nullptr;
    eng::Sprite* titlePanel = nullptr;
    eng::Vec2 touchPoint;
};

}  // namespace lumesca
