/*
 * Offers the picked girl's two level buttons and carries a press through to the scene it opens.
 * init looks up the girl's row by Which_Character and builds the buttons from it. pressLevel notes
 * the wanted phase in Which_Phase, and Open_Level reads it when the timer fires, looking the row
 * up again. Back_Action, Open_Level and backKeyPressed share m_leaving, which holds the result of
 * the latest attempt to leave: once it is true the others give up, while a failed attempt leaves
 * it false so another can be made.
 */
#include "screens/Level_Screen.hpp"

#include "audio/Audio.hpp"
#include "base/Log.hpp"
#include "common/AssetNames.hpp"
#include "common/DesignNodes.hpp"
#include "common/DesignSpace.hpp"
#include "common/GirlId.hpp"
#include "common/Globals.hpp"
#include "common/MusicFlag.hpp"
#include "common/PressPulse.hpp"
#include "common/ScreenChange.hpp"
#include "common/TallScreenFit.hpp"
#include "common/TouchPoint.hpp"
#include "common/demoClass.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"
#include "salon/HairSalon.hpp"
#include "screens/BackButton.hpp"
#include "screens/Choose_Character.hpp"
#include "screens/FlyIn.hpp"
#include "screens/LevelChoiceLayout.hpp"
#include "screens/LevelChoices.hpp"

namespace lumesca {

using namespace level_choice;

namespace {

// A level button, built where its flight in starts.
eng::Sprite* addLevelButton(eng::Node* screen, const char* picture, const Flight& flight) {
    eng::Sprite* button = eng::Sprite::create(picture);
    button->setScale(DesignScale());
    button->setPosition(DesignPoint(flight.entry));
    screen->addChild(button);
    return button;
}

// With the makeup flight, the button waits 0.5 s at (590, -500), then takes 1.0 s to reach (590,
// 478), arriving 1.5 s after the build.
void flyIn(eng::Sprite* button, const Flight& flight) {
    FlyIn(button, DesignPoint(flight.place), flight.seconds, flight.delay);
}

}  // namespace

eng::Scene* Level_Screen::scene() { return LayerCreate<Level_Screen>::scene(); }

bool Level_Screen::init() {
    Touch_Off = 1;
    setBackKeyEnabled(true);
    demoClass::QIVPromotion_ShowMoreButton();
    eng::Audio::instance().stopAllEffects();
    // Touches are on from the start, while the buttons are still flying. The hit tests use each
    // sprite's current box, so a moving button is pressed where it is at that moment.
    setTouchEnabled(true);

    isHairView = false;
    // A share asked of a makeup scene that was left before it could take the picture must
    // not be taken by the next one.
    isSharing = false;

    // Left to a timer, so the advertisement call does not run in the middle of building the
    // screen.
    scheduleOnce(&Level_Screen::FullAddDElay, 0);

    screenBackground = TallScreenBackground(this);
    addChild(screenBackground);

    backButton = AddBackButton(this);

    // Without a row no button is made, which is why Idle_Effect and touchesBegan test both
    // pointers before using them.
    if (const LevelChoice* choice = LevelChoiceFor(Which_Character)) {
        hairSalonButton = addLevelButton(this, choice->hairPicture, kHairSalonFlight);
        makeupButton = addLevelButton(this, choice->makeupPicture, kMakeupFlight);
        flyIn(hairSalonButton, kHairSalonFlight);
        flyIn(makeupButton, kMakeupFlight);
    } else {
        eng::logf("screens", "Level_Screen: no girl in slot %d; no level to offer", Which_Character);
    }

    screenBorder = DesignSprite(assets::kScreenBorder, kBorderPlace);
    addChild(screenBorder);

    ApplyMusicFlag();
    // Must come after the buttons are built, because it starts the pulses on whatever the members
    // point to.
    Idle_Effect();
    TallScreenShift(this, screenBackground, kTallScreenShift);
    return true;
}

void Level_Screen::Idle_Effect() {
    RunIdleCall(backButton, kBackIdle);
    // The rests differ, 2.5 s here and 2.8 s for makeup, so the two pulses drift apart.
    if (hairSalonButton) IdlePulse(hairSalonButton, kHairSalonFlight.idleRest, kLevelIdlePeak);
    if (makeupButton) IdlePulse(makeupButton, kMakeupFlight.idleRest, kLevelIdlePeak);
}

void Level_Screen::MultiLanguage_Action() {}

void Level_Screen::FullAddDElay(float /*dt*/) { demoClass::ShowFullScreenAd(); }

// If Open_Level or the back key has already got a change under way, this late timer does nothing.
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
        // Worked out again from the slot, so the salon gets the picked girl whatever SelectedGirl
        // held before.
        SelectedGirl = SlotToGirlId(Which_Character);
        m_leaving = ShowScreen<HairSalon>();
        // Still here: the makeup button must not open a scene that thinks it is the salon.
        if (!m_leaving) isHairView = false;
    } else if (Which_Phase == 2) {
        // The factory runs as an argument, so the new scene already exists when ReplaceScreen is
        // entered.
        m_leaving = ReplaceScreen(choice->makeupScene(), choice->makeupClass);
    } else {
        return;
    }
    // pressLevel turned touches off; after a failed change they must come back so the player can
    // try again.
    if (!m_leaving) setTouchEnabled(true);
}

// Only records the phase and starts the timer; the scene change waits for Open_Level, which leaves
// time for the sparkle and the pulse.
void Level_Screen::pressLevel(eng::Sprite* button, int phase) {
    setTouchEnabled(false);
    eng::Audio::instance().playEffect(assets::kClick);
    Which_Phase = phase;
    eng::ParticleSystem* sparkle = DesignParticle(kLevelSparkle);
    addChild(sparkle);
    sparkle->setPosition(button->position());
    // Takes the timing of the usual front press but a peak of 1.05.
    PressPulse(button, Pulse{kFrontPress.seconds, kLevelPressPeak, kFrontPress.rest, false});
    scheduleOnce(&Level_Screen::Open_Level, kOpenDelay);
}

void Level_Screen::touchesBegan(const eng::TouchSet& touches) {
    RefreshTouchPoint(touchPoint, *this, touches);
    if (Touch_Off != 1) return;

    // All three tests run for every touch, none stops the others.
    if (backButton->boundingBox().containsPoint(touchPoint)) {
        setTouchEnabled(false);
        eng::Audio::instance().playEffect(assets::kClick);
        PressPulse(backButton, kFrontPress);
        scheduleOnce(&Level_Screen::Back_Action, kBackDelay);
    }
    if (hairSalonButton && hairSalonButton->boundingBox().containsPoint(touchPoint)) pressLevel(hairSalonButton, 1);
    // Tested last, so a touch inside both level buttons leaves Which_Phase at 2 and makeup is what
    // opens.
    if (makeupButton && makeupButton->boundingBox().containsPoint(touchPoint)) pressLevel(makeupButton, 2);
}

void Level_Screen::touchesMoved(const eng::TouchSet& touches) { RefreshTouchPoint(touchPoint, *this, touches); }

void Level_Screen::touchesEnded(const eng::TouchSet& touches) { RefreshTouchPoint(touchPoint, *this, touches); }

// Works during the wait after a press too: if the fade gets under way, m_leaving is true and a
// pending Open_Level or Back_Action returns at once. The effects are stopped even when a change is
// already running.
void Level_Screen::backKeyPressed() {
    eng::Audio::instance().stopAllEffects();
    if (m_leaving) return;
    m_leaving = ShowScreen<Choose_Character>(ScreenChange::Fade, kBackKeyFadeSeconds);
}

}  // namespace lumesca
