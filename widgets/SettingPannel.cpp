#include "widgets/SettingPannel.hpp"

#include "action/Actions.hpp"
#include "audio/Audio.hpp"
#include "common/AssetNames.hpp"
#include "common/DesignSpace.hpp"
#include "common/Globals.hpp"
#include "common/PressPulse.hpp"
#include "common/ScreenChange.hpp"
#include "common/ScreenRegistry.hpp"
#include "common/SharePicture.hpp"
#include "common/TouchPoint.hpp"
#include "render/Sprite.hpp"
#include "scene/WindowSize.hpp"
#include "ui/Menu.hpp"
#include "ui/MenuItemImage.hpp"
#include "widgets/DrawerLayout.hpp"
#include "widgets/DrawerPressBounce.hpp"

namespace lumesca {
namespace {

using namespace drawer;

// Turn once round while travelling to `to` and growing (or shrinking) to `scale`.
eng::Action* spin(eng::Node* button, float seconds, eng::Vec2 to, float scale) {
    return button->runAction(eng::Spawn::create(eng::RotateBy::create(seconds, 360), eng::MoveTo::create(seconds, to),
                                                eng::ScaleTo::create(seconds, scale)));
}

}  // namespace

eng::Scene* SettingPannel::scene() { return LayerCreate<SettingPannel>::scene(); }

bool SettingPannel::init() {
    setTouchEnabled(true);
    drawerOpen = false;
    gearBusy = false;
    drawerHidden = false;

    const float rest = Times(kRestScale, DesignScale());
    gearItem = eng::MenuItemImage::create(kGearPicture, kGearPicture, this, &SettingPannel::Menu_Action);
    gearItem->setScale(rest);
    gearItem->setTag(kGearTag);
    gearMenu = eng::Menu::create(gearItem);
    gearMenu->setPosition(DesignPoint(kGearPlace));
    addChild(gearMenu, kGearZ);

    // All three wait under the gear, too small to be seen, until the drawer opens.
    auto makeButton = [this](const char* picture) {
        eng::Sprite* button = eng::Sprite::create(picture);
        button->setPosition(DesignPoint(kGearPlace));
        button->setScale(0);
        addChild(button, kButtonZ);
        return button;
    };
    menuButton = makeButton(kMenuPicture);
    soundButton = makeButton(kSoundOnPicture);
    shareButton = makeButton(kSharePicture);

    eng::Audio& audio = eng::Audio::instance();
    if (music == 1) {
        soundButton->setTexture(kSoundOnPicture);
        audio.resumeMusic();
        audio.setEffectsVolume(1);
        audio.setMusicVolume(1);
    } else {
        soundButton->setTexture(kSoundOffPicture);
        audio.pauseMusic();
        audio.stopAllEffects();
        audio.setEffectsVolume(0);
        audio.setMusicVolume(0);
    }

    if (isIphone5 || isIphone6) {
        setPosition(kTallScreenPlace.x, kTallScreenPlace.y);
        setScale(kTallScreenScale);
    }
    return true;
}

void SettingPannel::spinOpen() {
    DrawerPressBounce(gearItem);
    const float rest = Times(kRestScale, DesignScale());
    spin(menuButton, kMenuPlace.spinSeconds, DesignPoint(kMenuPlace.open), rest);
    spin(soundButton, kSoundPlace.spinSeconds, DesignPoint(kSoundPlace.open), rest);
    spin(shareButton, kSharePlace.spinSeconds, DesignPoint(kSharePlace.open), rest);
}

void SettingPannel::spinClosed() {
    DrawerPressBounce(gearItem);
    spin(menuButton, kMenuPlace.spinSeconds, DesignPoint(kGearPlace), 0);
    spin(soundButton, kSoundPlace.spinSeconds, DesignPoint(kGearPlace), 0);
    spin(shareButton, kSharePlace.spinSeconds, DesignPoint(kGearPlace), 0);
}

void SettingPannel::OpenSettingPannel() {
    // The flag follows the intent at once, not the end of the animation.
    if (!drawerOpen) {
        spinOpen();
        drawerOpen = true;
    } else {
        drawerOpen = false;
        spinClosed();
    }
}

void SettingPannel::Menu_Action(eng::MenuItem* item) {
    if (!item || item->tag() != kGearTag || drawerHidden || gearBusy) return;
    obj_tag = 0;
    // Ends the completion invitation along with any spin of the menu button.
    menuButton->stopAllActions();
    eng::Audio::instance().playEffect(assets::kClick);
    OpenSettingPannel();
    gearBusy = true;
    scheduleOnce(&SettingPannel::WaitForMultiTouch, kGearGuardSeconds);
}

void SettingPannel::WaitForMultiTouch(float /*dt*/) { gearBusy = false; }

void SettingPannel::AfterComletePhase() {
    if (!drawerOpen) {
        spinOpen();
        drawerOpen = true;
    }
    // Started after the spin, so its scale wins while the turn and the move go on.
    PressPulse(menuButton, Pulse{kInvitePulseStep, kInvitePulseLow, kInvitePulseHigh, true});
}

void SettingPannel::tabtool() {
    drawerHidden = true;
    gearItem->setVisible(false);
    menuButton->setVisible(false);
    shareButton->setVisible(false);
    soundButton->setVisible(false);
}

void SettingPannel::viewPannel() {
    gearItem->setVisible(true);
    menuButton->setVisible(true);
    shareButton->setVisible(true);
    soundButton->setVisible(true);
    drawerHidden = false;
}

void SettingPannel::touchesBegan(const eng::TouchSet& touches) {
    RefreshTouchPoint(touchPoint, *this, touches);
    if (!drawerOpen || drawerHidden) return;
    // Three separate tests: a point on two boxes presses both buttons.
    if (soundButton->boundingBox().containsPoint(touchPoint)) pressSound();
    if (menuButton->boundingBox().containsPoint(touchPoint)) pressMenu();
    if (shareButton->boundingBox().containsPoint(touchPoint)) pressShare();
}

void SettingPannel::touchesMoved(const eng::TouchSet& touches) { RefreshTouchPoint(touchPoint, *this, touches); }

void SettingPannel::touchesEnded(const eng::TouchSet& touches) { RefreshTouchPoint(touchPoint, *this, touches); }

void SettingPannel::pressSound() {
    obj_tag = 0;
    DrawerPressBounce(soundButton);
    eng::Audio& audio = eng::Audio::instance();
    if (music == 1) {
        // Silence by the effects volume and a paused track; the music volume stays where it
        // was, and what is already sounding is left alone.
        soundButton->setTexture(kSoundOffPicture);
        audio.pauseMusic();
        audio.setEffectsVolume(0);
        music = 0;
    } else {
        audio.playEffect(assets::kClick);
        soundButton->setTexture(kSoundOnPicture);
        audio.resumeMusic();
        audio.setEffectsVolume(1);
        audio.setMusicVolume(1);
        music = 1;
    }
}

void SettingPannel::pressMenu() {
    obj_tag = 0;
    eng::Audio::instance().stopAllEffects();
    setTouchEnabled(false);
    eng::Audio::instance().playEffect(assets::kClick);
    DrawerPressBounce(menuButton);
    scheduleOnce(&SettingPannel::back_scene_replace_level, kLeaveDelaySeconds);
}

void SettingPannel::back_scene_replace_level(float /*dt*/) {
    unscheduleAll();
    if (!ShowScreenNamed(screen_names::kLevelChoice, ScreenChange::CrossFade, kLeaveFadeSeconds)) {
        // Still here: the drawer must answer again, or the player has no way out but the key.
        setTouchEnabled(true);
    }
}

void SettingPannel::pressShare() {
    obj_tag = 0;
    eng::Audio::instance().playEffect(assets::kClick);
    DrawerPressBounce(shareButton);
    if (!isHairView) {
        // The makeup scene takes the picture on its next frame; a second press before then
        // asks for the same one picture.
        isSharing = true;
        return;
    }
    takeSalonPicture();
}

void SettingPannel::takeSalonPicture() {
    eng::Node* salon = parent();
    if (!salon) return;  // a drawer hears touches only while it runs inside a scene

    const eng::Size window = eng::windowSize();
    const float W = window.width;
    const float H = window.height;
    const bool tall = isIphone5;
    // The target sees the rectangle from (0, 0) up, wherever it would be shown: a tall one
    // reaches 250 units above the window, and the salon, raised by half of that and stretched
    // back to full height, stands in the middle of the picture.
    int width = 0;
    int height = 0;
    if (!tall) {
        width = static_cast<int>(kDesignWidth * DesignScaleX());
        height = static_cast<int>(kDesignHeight * DesignScaleY());
    } else {
        width = static_cast<int>(W);
        height = static_cast<int>(H + 250 * DesignScaleY());
    }
    // Kept exactly, so the salon goes back to where it was, whatever the sums below round to.
    const eng::Vec2 savedPosition = salon->position();
    const float savedScaleY = salon->scaleY();
    TakeSharePicture({
        .scene = salon,
        .width = width,
        .height = height,
        .hide =
            [&] {
                if (tall) {
                    salon->setScaleY(savedScaleY + 0.2f);
                    salon->setPosition(savedPosition.x, savedPosition.y + 125);
                }
                setVisible(false);
            },
        .show =
            [&] {
                if (tall) {
                    salon->setPosition(savedPosition);
                    salon->setScaleY(savedScaleY);
                }
                setVisible(true);
            },
        .subsystem = "drawer",
    });
}

}  // namespace lumesca
