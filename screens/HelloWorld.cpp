#include "screens/HelloWorld.hpp"

#include <ctime>

#include "action/Actions.hpp"
#include "common/HostCalls.hpp"
#include "common/SettingsKeys.hpp"
#include "common/demoClass.hpp"
#include "audio/Audio.hpp"
#include "common/DesignNodes.hpp"
#include "common/DesignSpace.hpp"
#include "common/Globals.hpp"
#include "common/MusicFlag.hpp"
#include "common/PressPulse.hpp"
#include "common/TallScreenFit.hpp"
#include "common/TouchPoint.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Runtime.hpp"
#include "render/Sprite.hpp"
#include "screens/Choose_Character.hpp"
#include "common/ScreenChange.hpp"
#include "storage/SettingsStore.hpp"

namespace lumesca {
namespace {

constexpr const char* kTitleVoice = "LUMESCA.mp3";
constexpr const char* kClick = "other button.mp3";
constexpr const char* kSoundOn = "Main_soundon.png";
constexpr const char* kSoundOff = "Main_soundoff.png";
// The store's search page for the publisher's apps; the link belongs to the distribution.
constexpr const char* kPublisherApps = "market://search?q=pub:Quenvaro";

}  // namespace

eng::Scene* HelloWorld::scene() { return LayerCreate<HelloWorld>::scene(); }

bool HelloWorld::init() {
    setBackKeyEnabled(true);
    demoClass::QIVPromotion_ShowMoreButton();
    demoClass::QIVPromotion_ShowHomeScreenPopup(true);

    // Back at the title, every girl starts again from her own look.
    clearMakeupChoices();
    isMainFromMainScreen = true;
    Touch_Off = 1;

    // Nothing may be pressed before the buttons have arrived.
    setTouchEnabled(false);

    screenBackground = TallScreenBackground(this);
    addChild(screenBackground);

    Create_Character();

    screenBorder = DesignSprite("Main_Bg_Border.png", 385, 30);
    addChild(screenBorder);

    playButton = eng::Sprite::create("Main_playbutton.png");
    playButton->setPosition(DesignPoint(389, 201));
    playButton->setScale(0);
    addChild(playButton);
    playButton->runAction(eng::Sequence::create(
        eng::DelayTime::create(2.0f), eng::EaseInOut::create(eng::ScaleTo::create(1.0f, DesignScale()), 3.0f)));
    // The turn happens while the button is still too small to be seen.
    playButton->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::RotateBy::create(1.0f, 360)));

    titleSoundButton = eng::Sprite::create(kSoundOn);
    titleSoundButton->setPosition(DesignPoint(691, -500));
    titleSoundButton->setScale(DesignScale());
    addChild(titleSoundButton);
    titleSoundButton->runAction(eng::Sequence::create(
        eng::DelayTime::create(2.3f), eng::EaseBackInOut::create(eng::MoveTo::create(1.0f, DesignPoint(691, 159)))));

    titlePanel = eng::Sprite::create("Main_name_panel.png");
    titlePanel->setPosition(DesignPoint(385, 833));
    titlePanel->setScaleX(0);
    titlePanel->setScaleY(DesignScaleY());
    addChild(titlePanel);
    titlePanel->runAction(eng::Sequence::create(
        eng::EaseBounceInOut::create(eng::ScaleTo::create(0.5f, Times(1.05, DesignScaleX()), DesignScaleY())),
        eng::EaseBounceInOut::create(eng::ScaleTo::create(0.5f, DesignScaleX(), DesignScaleY()))));

    scheduleOnce(&HelloWorld::Set_Touch_On, 4.0f);

    titleSoundButton->setTexture(ApplyMusicFlag() ? kSoundOn : kSoundOff);

    TallScreenShift(this, screenBackground, 35);

    Idle_Tittle();
    Idle_Button();

    scheduleOnce(&HelloWorld::title_sound_first, 0.5f);
    schedule(&HelloWorld::ChekPromotion);

    RequestReviewIfDue();
    return true;
}

void HelloWorld::Create_Character() {
    titleGirlLayer = eng::Layer::create();
    addChild(titleGirlLayer);
    // She grows up from her feet.
    titleGirlLayer->setAnchorPoint({0.5f, 0});
    titleGirlLayer->setScale(0);

    titleGirlBody = DesignSprite("Main_character_main.png", 392, 333);
    titleGirlLayer->addChild(titleGirlBody);

    titleGirlLayer->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                                    eng::EaseInOut::create(eng::ScaleTo::create(1.0f, 1, 1.02f), 2.0f),
                                                    eng::ScaleTo::create(1.0f, 1, 1)));

    titleGirlEarring = DesignSprite("Main_earring.png", 390, 382);
    titleGirlLayer->addChild(titleGirlEarring, 10);

    titleGirlBlink = DesignSprite("Main_eyeanimation.png", 388, 478);
    titleGirlLayer->addChild(titleGirlBlink);
    titleGirlBlink->setVisible(false);
    titleGirlBlink->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(2.0f), eng::Show::create(), eng::DelayTime::create(0.2f), eng::Hide::create())));

    titleGirlHair = DesignSprite("Main_charhair.png", 406, 405);
    titleGirlLayer->addChild(titleGirlHair);

    // Breathing, from the start and beside the growth above.
    titleGirlLayer->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(1.0f, 1.005f), eng::ScaleTo::create(1.0f, 1.0f))));
}

void HelloWorld::Idle_Tittle() {}

void HelloWorld::Idle_Button() {
    IdlePulse(playButton, 2.5f);
    IdlePulse(titleSoundButton, 2.8f);
}

void HelloWorld::Set_Touch_On(float /*dt*/) { setTouchEnabled(true); }

void HelloWorld::title_sound_first(float /*dt*/) { eng::Audio::instance().playEffect(kTitleVoice); }

void HelloWorld::ChekPromotion(float /*dt*/) {}

void HelloWorld::MultiLanguage_Action() {}

// Nothing calls it: the way to the publisher's other apps in the store.
void HelloWorld::more_method() { demoClass::openURL(kPublisherApps); }

void HelloWorld::Tap_Tittle() {
    eng::Audio::instance().playEffect(kClick);
    titlePanel->runAction(eng::Sequence::create(
        eng::ScaleTo::create(0.2f, Times(1.1, DesignScaleX()), Times(1.1, DesignScaleY())),
        eng::ScaleTo::create(0.2f, DesignScaleX(), DesignScaleY())));
}

void HelloWorld::Sound_Action() {
    if (music == 1) {
        music = 0;
    } else {
        // The click goes out before the volumes come up, so turning sound on is itself silent.
        eng::Audio::instance().playEffect(kClick);
        music = 1;
    }
    titleSoundButton->setTexture(ApplyMusicFlag() ? kSoundOn : kSoundOff);
}

void HelloWorld::Play_Action(float /*dt*/) {
    isMainFromMainScreen = false;
    // Should the character choice fail to build, the title stays and takes touches again.
    if (!ShowScreen<Choose_Character>()) setTouchEnabled(true);
}

void HelloWorld::touchesBegan(const eng::TouchSet& touches) {
    RefreshTouchPoint(touchPoint, *this, touches);
    if (Touch_Off != 1) return;

    // Every test runs for every touch; one touch may hit more than one button.
    if (titlePanel->boundingBox().containsPoint(touchPoint)) {
        Tap_Tittle();
        title_sound_first(0);  // over any copy still playing
    }
    if (playButton->boundingBox().containsPoint(touchPoint)) {
        eng::Audio::instance().playEffect("PLAY BUTTON.mp3");
        eng::ParticleSystem* stars = DesignParticle("Pink_Star_Particle.plist");
        addChild(stars);
        stars->setPosition(playButton->position());
        setTouchEnabled(false);
        PressPulse(playButton);
        scheduleOnce(&HelloWorld::Play_Action, 1.0f);
    }
    if (titleSoundButton->boundingBox().containsPoint(touchPoint)) {
        PressPulse(titleSoundButton);
        Sound_Action();
    }
}

void HelloWorld::touchesMoved(const eng::TouchSet& touches) { RefreshTouchPoint(touchPoint, *this, touches); }

void HelloWorld::touchesEnded(const eng::TouchSet& touches) { RefreshTouchPoint(touchPoint, *this, touches); }

void HelloWorld::backKeyPressed() {
    eng::Audio::instance().stopAllEffects();
    eng::Layer::backKeyPressed();
    // What the back key means on the title is the host's decision; its answer is not ours.
    callHostForObject(host::getInstance);
}

void HelloWorld::requestReview() { callHost(host::requestReview); }

bool HelloWorld::RequestReviewIfDue() {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    if (store.getInt(keys::FirstMail) != 0) return false;
    const std::tm now = eng::Clock::localtime(eng::Clock::time());
    // "FirstHour" holds the year of the first launch, counted from 1900.
    const bool laterYear = now.tm_year > store.getInt(keys::FirstHour);
    const bool weekLater = now.tm_yday > store.getInt(keys::FirstDate) + 6;
    if (!laterYear && !weekLater) return false;
    // Recorded before the call, so a host without the method is not asked again either.
    store.setInt(keys::FirstMail, 1);
    static_cast<void>(store.flush());  // a failed write is logged by the store
    requestReview();
    return true;
}

}  // namespace lumesca
