#include "screens/HelloWorld.hpp"

#include <cstdint>
#include <ctime>

#include "action/Actions.hpp"
#include "audio/Audio.hpp"
#include "common/AssetNames.hpp"
#include "common/DesignNodes.hpp"
#include "common/DesignSpace.hpp"
#include "common/Globals.hpp"
#include "common/HostCalls.hpp"
#include "common/MusicFlag.hpp"
#include "common/PressPulse.hpp"
#include "common/ScreenChange.hpp"
#include "common/SettingsKeys.hpp"
#include "common/TallScreenFit.hpp"
#include "common/TouchPoint.hpp"
#include "common/demoClass.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Runtime.hpp"
#include "render/Sprite.hpp"
#include "screens/Choose_Character.hpp"
#include "screens/TitleLayout.hpp"
#include "storage/SettingsStore.hpp"

namespace lumesca {

using namespace title;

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

    screenBorder = DesignSprite(assets::kScreenBorder, kBorderPlace);
    addChild(screenBorder);

    playButton = eng::Sprite::create(kPlayButton.name);
    playButton->setPosition(DesignPoint(kPlayButton.place));
    playButton->setScale(0);
    addChild(playButton);
    playButton->runAction(eng::Sequence::create(
        eng::DelayTime::create(kPlayGrowDelay),
        eng::EaseInOut::create(eng::ScaleTo::create(kPlayGrowSeconds, DesignScale()), kPlayGrowRate)));
    // The turn happens while the button is still too small to be seen.
    playButton->runAction(eng::Sequence::create(eng::DelayTime::create(kPlayTurnDelay),
                                                eng::RotateBy::create(kPlayTurnSeconds, kPlayTurnDegrees)));

    titleSoundButton = eng::Sprite::create(kSoundOnPicture);
    titleSoundButton->setPosition(DesignPoint(kSoundEntry));
    titleSoundButton->setScale(DesignScale());
    addChild(titleSoundButton);
    titleSoundButton->runAction(eng::Sequence::create(
        eng::DelayTime::create(kSoundDelay),
        eng::EaseBackInOut::create(eng::MoveTo::create(kSoundSeconds, DesignPoint(kSoundPlace)))));

    titlePanel = eng::Sprite::create(kTitlePanel.name);
    titlePanel->setPosition(DesignPoint(kTitlePanel.place));
    titlePanel->setScaleX(0);
    titlePanel->setScaleY(DesignScaleY());
    addChild(titlePanel);
    titlePanel->runAction(eng::Sequence::create(
        eng::EaseBounceInOut::create(
            eng::ScaleTo::create(kPanelOpenSeconds, Times(kPanelOpenOvershoot, DesignScaleX()), DesignScaleY())),
        eng::EaseBounceInOut::create(eng::ScaleTo::create(kPanelOpenSeconds, DesignScaleX(), DesignScaleY()))));

    scheduleOnce(&HelloWorld::Set_Touch_On, kTouchOnDelay);

    titleSoundButton->setTexture(ApplyMusicFlag() ? kSoundOnPicture : kSoundOffPicture);

    TallScreenShift(this, screenBackground, kTallScreenShift);

    Idle_Tittle();
    Idle_Button();

    scheduleOnce(&HelloWorld::title_sound_first, kVoiceDelay);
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

    titleGirlBody = DesignSprite(kGirlBody.name, kGirlBody.place);
    titleGirlLayer->addChild(titleGirlBody);

    titleGirlLayer->runAction(
        eng::Sequence::create(eng::DelayTime::create(kGrowDelay),
                              eng::EaseInOut::create(eng::ScaleTo::create(kGrowSeconds, 1, kGrowStretchY), kGrowRate),
                              eng::ScaleTo::create(kSettleSeconds, 1, 1)));

    titleGirlEarring = DesignSprite(kGirlEarring.name, kGirlEarring.place);
    titleGirlLayer->addChild(titleGirlEarring, kEarringZ);

    titleGirlBlink = DesignSprite(kGirlBlink.name, kGirlBlink.place);
    titleGirlLayer->addChild(titleGirlBlink);
    titleGirlBlink->setVisible(false);
    titleGirlBlink->runAction(
        eng::RepeatForever::create(eng::Sequence::create(eng::DelayTime::create(kBlinkEvery), eng::Show::create(),
                                                         eng::DelayTime::create(kBlinkSeconds), eng::Hide::create())));

    titleGirlHair = DesignSprite(kGirlHair.name, kGirlHair.place);
    titleGirlLayer->addChild(titleGirlHair);

    // Breathing, from the start and beside the growth above.
    titleGirlLayer->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(kBreathSeconds, kBreathScale), eng::ScaleTo::create(kBreathSeconds, 1.0f))));
}

void HelloWorld::Idle_Tittle() {}

void HelloWorld::Idle_Button() {
    IdlePulse(playButton, kPlayIdleRest);
    IdlePulse(titleSoundButton, kSoundIdleRest);
}

void HelloWorld::Set_Touch_On(float /*dt*/) { setTouchEnabled(true); }

void HelloWorld::title_sound_first(float /*dt*/) { eng::Audio::instance().playEffect(kTitleVoice); }

void HelloWorld::ChekPromotion(float /*dt*/) {}

void HelloWorld::MultiLanguage_Action() {}

// Nothing calls it: the way to the publisher's other apps in the store.
void HelloWorld::more_method() { demoClass::openURL(kPublisherApps); }

void HelloWorld::Tap_Tittle() {
    eng::Audio::instance().playEffect(assets::kClick);
    titlePanel->runAction(
        eng::Sequence::create(eng::ScaleTo::create(kPanelTapSeconds, Times(kPanelTapScale, DesignScaleX()),
                                                   Times(kPanelTapScale, DesignScaleY())),
                              eng::ScaleTo::create(kPanelTapSeconds, DesignScaleX(), DesignScaleY())));
}

void HelloWorld::Sound_Action() {
    if (music == 1) {
        music = 0;
    } else {
        // The click goes out before the volumes come up, so turning sound on is itself silent.
        eng::Audio::instance().playEffect(assets::kClick);
        music = 1;
    }
    titleSoundButton->setTexture(ApplyMusicFlag() ? kSoundOnPicture : kSoundOffPicture);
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
        eng::Audio::instance().playEffect(kPlaySound);
        eng::ParticleSystem* stars = DesignParticle(kPlayStars);
        addChild(stars);
        stars->setPosition(playButton->position());
        setTouchEnabled(false);
        PressPulse(playButton, kFrontPress);
        scheduleOnce(&HelloWorld::Play_Action, kPlayLeaveDelay);
    }
    if (titleSoundButton->boundingBox().containsPoint(touchPoint)) {
        PressPulse(titleSoundButton, kFrontPress);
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
    // In 64 bits: a stored day near the top of int's range must not overflow with the week.
    const bool weekLater = now.tm_yday > std::int64_t{store.getInt(keys::FirstDate)} + 6;
    if (!laterYear && !weekLater) return false;
    // Recorded before the call, so a host without the method is not asked again either.
    store.setInt(keys::FirstMail, 1);
    static_cast<void>(store.flush());  // a failed write is logged by the store
    requestReview();
    return true;
}

}  // namespace lumesca
