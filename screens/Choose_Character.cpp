/*
 * Builds the girl-picking layer and turns a touch into a delayed change of screen. init makes two
 * sprites for each row of the slot table, the girl and her hidden tap area, and files both under
 * slot - 1, the index the touch handler uses later. A hit turns touches off, stores the choice in
 * globals and starts a timer. The timer's callback changes the screen, and turns touches on again
 * if that fails.
 */
#include "screens/Choose_Character.hpp"

#include "action/Actions.hpp"
#include "audio/Audio.hpp"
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
#include "particle/ParticleSystem.hpp"
#include "platform/Format.hpp"
#include "render/Sprite.hpp"
#include "screens/BackButton.hpp"
#include "screens/CharacterChoiceLayout.hpp"
#include "screens/CharacterSlots.hpp"
#include "screens/FlyIn.hpp"
#include "screens/HelloWorld.hpp"
#include "screens/Level_Screen.hpp"

namespace lumesca {

using namespace character_choice;

namespace {

eng::Vec2 design(eng::Vec2 p) { return DesignPoint(p.x, p.y); }

}  // namespace

eng::Scene* Choose_Character::scene() { return LayerCreate<Choose_Character>::scene(); }

bool Choose_Character::init() {
    setBackKeyEnabled(true);

    // Whatever a girl wore before, she is picked afresh.
    clearMakeupChoices();
    is_character_selection_screen = true;

    // Touches stay off until the Set_Touch_On timer set below fires. That does not wait for the
    // flights: the Egypt girl only starts hers after 2.5 s.
    setTouchEnabled(false);

    screenBackground = TallScreenBackground(this);
    addChild(screenBackground);

    backButton = AddBackButton(this);

    for (const CharacterSlot& s : kCharacterSlots) {
        eng::Sprite* girl = eng::Sprite::create(eng::format("Character_%d.png", s.slot));
        girl->setScale(DesignScale());
        girl->setPosition(design(kSlotParking));
        addChild(girl);
        girl->setPosition(design(s.entry));
        // Slot 1 goes to index 0 and slot 6 to index 5, so the table's slots must stay unique and
        // within 1..6.
        characterSlots[static_cast<std::size_t>(s.slot - 1)] = girl;
    }
    // The areas only lend their boxes: a hidden sprite keeps its bounding box.
    for (const CharacterSlot& s : kCharacterSlots) {
        eng::Sprite* area = eng::Sprite::create(eng::format("Char_Hide%d.png", s.slot));
        area->setScale(DesignScale());
        area->setPosition(design(kSlotParking));
        addChild(area);
        area->setVisible(false);
        // The area goes straight to its final place, so a girl can be picked there while she is
        // still flying in.
        area->setPosition(design(s.tapCentre));
        slotHitAreas[static_cast<std::size_t>(s.slot - 1)] = area;
    }
    // Each girl must already stand at her entry point here, since the flight only names its end.
    // Slot 4 waits 0.5 s at (-500, 155), then moves to (168, 155).
    for (const CharacterSlot& s : kCharacterSlots)
        FlyIn(characterSlots[static_cast<std::size_t>(s.slot - 1)], design(s.rest), kFlightSeconds, s.flightDelay);

    screenBorder = DesignSprite(assets::kScreenBorder, kBorderPlace);
    addChild(screenBorder);

    ApplyMusicFlag();
    Idle_Effect();
    scheduleOnce(&Choose_Character::Set_Touch_On, 0);
    TallScreenShift(this, screenBackground, kTallScreenShift);
    return true;
}

void Choose_Character::Idle_Effect() { RunIdleCall(backButton, kBackIdle); }

void Choose_Character::MultiLanguage_Action() {}

void Choose_Character::Set_Touch_On(float /*dt*/) { setTouchEnabled(true); }

// The press turned touches off, so a failed change must turn them on again, or the screen would
// stay deaf to taps.
void Choose_Character::Back_Action(float /*dt*/) {
    if (!ShowScreen<HelloWorld>()) setTouchEnabled(true);
}

void Choose_Character::Open_Level(float /*dt*/) {
    isMainFromMainScreen = false;
    if (!ShowScreen<Level_Screen>()) setTouchEnabled(true);
}

void Choose_Character::touchesBegan(const eng::TouchSet& touches) {
    RefreshTouchPoint(touchPoint, *this, touches);
    if (Touch_Off != 1) return;

    eng::Audio& audio = eng::Audio::instance();
    if (backButton->boundingBox().containsPoint(touchPoint)) {
        setTouchEnabled(false);
        audio.playEffect(assets::kClick);
        PressPulse(backButton, kFrontPress);
        scheduleOnce(&Choose_Character::Back_Action, kBackDelay);
    }
    // Every area is tested, also after the back button and after a first hit: a touch inside
    // two areas picks both, and the later slot is the one that stays.
    for (const CharacterSlot& s : kCharacterSlots) {
        const std::size_t i = static_cast<std::size_t>(s.slot - 1);
        if (!slotHitAreas[i]->boundingBox().containsPoint(touchPoint)) continue;
        setTouchEnabled(false);
        audio.playEffect(assets::kClick);
        // SelectedGirl holds the raw slot only until the end of this pass, where SlotToGirlId
        // converts it; Which_Character keeps the slot. A second hit starts again from its own
        // slot, so a converted number is never converted twice.
        SelectedGirl = s.slot;
        Which_Character = s.slot;
        eng::ParticleSystem* stars = DesignParticle(kPickStars);
        addChild(stars);
        stars->setPosition(DesignPoint(kDesignCentre));
        // The offset is zero, so the hop adds height but no lasting movement.
        characterSlots[i]->runAction(eng::JumpBy::create(kJumpSeconds, {0, 0}, kJumpHeight, kJumps));
        scheduleOnce(&Choose_Character::Open_Level, kPickDelay);
        SelectedGirl = SlotToGirlId(SelectedGirl);
    }
}

void Choose_Character::touchesMoved(const eng::TouchSet& touches) { RefreshTouchPoint(touchPoint, *this, touches); }

void Choose_Character::touchesEnded(const eng::TouchSet& touches) { RefreshTouchPoint(touchPoint, *this, touches); }

// No check of the touch state here, and the result can be dropped: this path turned nothing off
// that a failure would have to restore.
void Choose_Character::backKeyPressed() {
    eng::Audio::instance().stopAllEffects();
    static_cast<void>(ShowScreen<HelloWorld>(ScreenChange::Fade, kBackKeyFadeSeconds));
}

}  // namespace lumesca
