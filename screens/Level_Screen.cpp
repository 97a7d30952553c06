#include "screens/Level_Screen.hpp"

#include "action/Actions.hpp"
#include "common/demoClass.hpp"
#include "audio/Audio.hpp"
#include "base/Log.hpp"
#include "common/DesignNodes.hpp"
#include "common/DesignSpace.hpp"
#include "common/GirlId.hpp"
#include "common/Globals.hpp"
#include "common/MusicFlag.hpp"
#include "common/PressPulse.hpp"
#include "common/TallScreenFit.hpp"
#include "common/TouchPoint.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"
#include "salon/HairSalon.hpp"
#include "screens/BackButton.hpp"
#include "screens/Choose_Character.hpp"
#include "screens/LevelChoices.hpp"
#include "common/ScreenChange.hpp"

namespace lumesca {
namespace {

constexpr const char* kClick = "other button.mp3";

}  // namespace

eng::Scene* Level_Screen::scene() { return LayerCreate<Level_Screen>::scene(); }

bool Level_Screen::init() {
    Touch_Off = 1;
    setBackKeyEnabled(true);
    demoClass::QIVPromotion_ShowMoreButton();
    eng::Audio::instance().stopAllEffects();
    setTouchEnabled(true);

    isHairView = false;
    // A share asked of a makeup scene that was left before it could take the picture must
    // not be taken by the next one.
    isSharing = false;

    scheduleOnce(&Level_Screen::FullAddDElay, 0);

    screenBackground = TallScreenBackground(this);
    addChild(screenBackground);

    backButton = AddBackButton(this);

    if (const LevelChoice* choice = LevelChoiceFor(Which_Character)) {
        hairSalonButton = eng::Sprite::create(choice->hairPicture);
        hairSalonButton->setScale(DesignScale());
        hairSalonButton->setPosition(DesignPoint(218, 1400));
        addChild(hairSalonButton);

        makeupButton = eng::Sprite::create(choice->makeupPicture);
        makeupButton->setScale(DesignScale());
        makeupButton->setPosition(DesignPoint(590, -500));
        addChild(makeupButton);

        hairSalonButton->runAction(eng::EaseBackOut::create(eng::MoveTo::create(1.0f, DesignPoint(218, 711))));
        makeupButton->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.5f), eng::EaseBackOut::create(eng::MoveTo::create(1.0f, DesignPoint(590, 478)))));
    } else {
        eng::logf("screens", "Level_Screen: no girl in slot %d; no level to offer", Which_Character);
    }

    screenBorder = DesignSprite("Main_Bg_Border.png", 385, 25);
    addChild(screenBorder);

    ApplyMusicFlag();
    Idle_Effect();
    TallScreenShift(this, screenBackground, 35);
    return true;
}

void Level_Screen::Idle_Effect() {
    // Unlike the character choice's, this back button ends each round at 1.1.
    const float ds = DesignScale();
    backButton->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(2.0f), eng::ScaleTo::create(0.1f, Times(1.2, ds)), eng::ScaleTo::create(0.1f, Times(1.1, ds)),
        eng::ScaleTo::create(0.1f, Times(1.2, ds)), eng::ScaleTo::create(0.1f, Times(1.1, ds)))));
    // Small pulses: how a level button says "tap me".
    if (hairSalonButton) IdlePulse(hairSalonButton, 2.5f, 1.01);
    if (makeupButton) IdlePulse(makeupButton, 2.8f, 1.01);
}

void Level_Screen::MultiLanguage_Action() {}

void Level_Screen::FullAddDElay(float /*dt*/) { demoClass::ShowFullScreenAd(); }

void Level_Screen::Back_Action(float /*dt*/) {
    if (m_leaving) return;
    m_leaving = ShowScreen<Choose_Character>();
    if (!m_leaving) setTouchEnabled(true);
}

void Level_Screen::Open_Level(float /*dt*/) {
    if (m_leaving) return;
    is_character_selection_screen = false;
    demoClass::QIVPromotion_HideMoreButton();
    const LevelChoice* choice = LevelChoiceFor(Which_Character);
    if (!choice) return;  // no girl, no buttons: nothing can have been pressed
    if (Which_Phase == 1) {
        // The drawer of the salon takes its own share picture; the salon reads the girl.
        isHairView = true;
        SelectedGirl = SlotToGirlId(Which_Character);
        m_leaving = ShowScreen<HairSalon>();
        // Still here: the makeup button must not open a scene that thinks it is the salon.
        if (!m_leaving) isHairView = false;
    } else if (Which_Phase == 2) {
        m_leaving = ReplaceScreen(choice->makeupScene(), choice->makeupClass);
    } else {
        return;
    }
    if (!m_leaving) setTouchEnabled(true);
}

void Level_Screen::pressLevel(eng::Sprite* button, int phase) {
    setTouchEnabled(false);
    eng::Audio::instance().playEffect(kClick);
    Which_Phase = phase;
    eng::ParticleSystem* sparkle = DesignParticle("Level_Selection_Particle.plist");
    addChild(sparkle);
    sparkle->setPosition(button->position());
    PressPulse(button, 1.05);
    scheduleOnce(&Level_Screen::Open_Level, 1.0f);
}

void Level_Screen::touchesBegan(const eng::TouchSet& touches) {
    RefreshTouchPoint(touchPoint, *this, touches);
    if (Touch_Off != 1) return;

    // All three tests run for every touch, none stops the others.
    if (backButton->boundingBox().containsPoint(touchPoint)) {
        setTouchEnabled(false);
        eng::Audio::instance().playEffect(kClick);
        PressPulse(backButton);
        scheduleOnce(&Level_Screen::Back_Action, 1.0f);
    }
    if (hairSalonButton && hairSalonButton->boundingBox().containsPoint(touchPoint)) pressLevel(hairSalonButton, 1);
    if (makeupButton && makeupButton->boundingBox().containsPoint(touchPoint)) pressLevel(makeupButton, 2);
}

void Level_Screen::touchesMoved(const eng::TouchSet& touches) { RefreshTouchPoint(touchPoint, *this, touches); }

void Level_Screen::touchesEnded(const eng::TouchSet& touches) { RefreshTouchPoint(touchPoint, *this, touches); }

void Level_Screen::backKeyPressed() {
    eng::Audio::instance().stopAllEffects();
    if (m_leaving) return;
    m_leaving = ShowScreen<Choose_Character>(ScreenChange::Fade, 1.0f);
}

}  // namespace lumesca
