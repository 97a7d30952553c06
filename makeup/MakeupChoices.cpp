#include "makeup/MakeupScene.hpp"

#include <string>
#include "audio/Audio.hpp"
#include "base/Log.hpp"
#include "common/DesignSpace.hpp"
#include "common/Globals.hpp"
#include "common/PressPulse.hpp"
#include "common/SharePicture.hpp"
#include "makeup/MakeupLayout.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Format.hpp"
#include "platform/Runtime.hpp"
#include "render/Sprite.hpp"
#include "storage/SettingsStore.hpp"
#include "ui/MenuItem.hpp"
#include "ui/ScrollView.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca {

using namespace makeup_layout;

void MakeupScene::set_touch_on(float /*dt*/) { setTouchEnabled(true); }

void MakeupScene::CheckMiniGameCounter(float /*dt*/) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    for (int i = 1; i <= 6; ++i) {
        const std::string key = eng::format("RemainingMiniGameToPlay_%d", i);
        if (store.getInt(key, 0) == 1) {
            store.setInt(key, 2);
            // The store logs a failed write itself; the value stays set for this run.
            static_cast<void>(store.flush());
        }
    }
}

void MakeupScene::fullscreen_partical(float /*dt*/) {
    // Every category the strip offers must have been tried in this visit.
    for (const IconDef& icon : m_girl->icons) {
        const int c = categoryOf(icon.item);
        if (!validCategory(c) || !categoryUsed[static_cast<std::size_t>(c)]) return;
    }
    const OnceFlags once = m_girl->onceFlags;
    if (once != OnceFlags::Done && !phaseCompleteArmed) return;
    if (once != OnceFlags::Armed && phaseDone) return;
    phaseCompleteArmed = false;
    phaseDone = true;

    addChild(eng::ParticleSystem::create("PhaseCompleteParticle.plist"), 1000);
    eng::Audio::instance().playEffect("sparkle 1.mp3");
    // A drawer that could not be built has nothing to open.
    if (m_drawer) m_drawer->AfterComletePhase();
}

int MakeupScene::checkWhichScroll() {
    for (int c = 1; c <= kMaxCategory; ++c) {
        eng::ScrollView* list = listOf(c);
        if (list && list->isVisible()) {
            shareListCategory = c;
            return c;
        }
    }
    return 0;
}

void MakeupScene::shareHideShow() {
    if (eng::ScrollView* list = listOf(shareListCategory)) {
        thumbPanelBackground->setVisible(true);
        list->setVisible(true);
        list->setTouchEnabled(true);
    }
    shareListCategory = 0;
}

void MakeupScene::openShare(float /*dt*/) {
    if (!isSharing) return;
    isSharing = false;
    // The picture shows the studio at full height; the squeeze comes back exactly as it was.
    const float squeezed = scaleY();
    TakeSharePicture({
        .scene = this,
        .width = static_cast<int>(768 * DesignScaleX()),
        .height = static_cast<int>(1024 * DesignScaleY()),
        .hide =
            [this] {
                if (isIphone5) setScaleY(DesignScale());
                shareListCategory = 0;
                if (m_drawer) m_drawer->setVisible(false);
                thumbPanelBackground->setVisible(false);
                checkWhichScroll();
                hide_all_scrollview();
            },
        .show =
            [this, squeezed] {
                if (m_drawer) m_drawer->setVisible(true);
                shareHideShow();
                if (isIphone5) setScaleY(squeezed);
            },
        .subsystem = "makeup",
        .who = m_girl->className,
    });
}

// ---- voices

void MakeupScene::randomAppreciation() {
    if (apprSoundBusy) return;
    apprSoundBusy = true;
    scheduleOnce(&MakeupScene::setApprSound, m_girl->praiseGate);
    eng::Audio& audio = eng::Audio::instance();
    audio.stopEffect(voiceId);
    voiceId = audio.playEffect(kPraisePool[eng::random32() % 10]);
}

void MakeupScene::setApprSound(float /*dt*/) { apprSoundBusy = false; }

void MakeupScene::play_object_sound() {
    if (!objectSoundReady) return;
    eng::Audio& audio = eng::Audio::instance();
    audio.stopEffect(voiceId);
    objectSoundReady = false;
    // Not kept as the voice: a later prompt lets this praise finish.
    audio.playEffect(kPraisePool[eng::random32() % 10]);
    // Scheduling the running timer again keeps its phase, so the gate opens on the timer's beat.
    schedule(&MakeupScene::reset_object_sound, 5.0f);
}

void MakeupScene::reset_object_sound(float /*dt*/) { objectSoundReady = true; }

void MakeupScene::setSparcalSFX() {
    if (const char* clip = SparkleFor(sparkleCategory)) eng::Audio::instance().playEffect(clip);
}

void MakeupScene::setAudio(float /*dt*/) {
    const char* clip = USPromptFor(voiceIndex);
    // A name that is only an extension names no clip: nothing to play, nothing to cut short.
    if (clip && clip[0] == '.') return;
    eng::Audio& audio = eng::Audio::instance();
    audio.stopEffect(voiceId);
    if (clip) voiceId = audio.playEffect(clip);
}

void MakeupScene::setVoiceOver(float /*dt*/) {
    eng::Audio& audio = eng::Audio::instance();
    audio.stopEffect(voiceId);
    if (voiceIndex == 1) voiceId = audio.playEffect(kUSSecondIntro);
}

void MakeupScene::bottomScrollOn(float /*dt*/) { categoryBarBusy = false; }

void MakeupScene::sparcleSound() {
    const char* clip =
        m_girl->sparkle == SparkleRule::Random ? kSparkleClips[eng::random32() % 5] : SparkleFor(sparkleCategory);
    if (clip) eng::Audio::instance().playEffect(clip);
}

// ---- thumbnails

void MakeupScene::thumbTapped(MakeupItem item, eng::MenuItem* thumb) {
    // The thumbnail's menu fires before this layer sees the release, so touchPoint still holds
    // the finger's last press or move.
    const float y = touchPoint.y;
    const float high = item == MakeupItem::Hair ? m_girl->hairBandHigh : kThumbBandHigh;
    if (m_girl->thumbBandScales) {
        if (!(y > kThumbBandLow * DesignScaleY() && y < high * DesignScaleY())) return;
    } else if (!(y > kThumbBandLow && y < high)) {
        return;
    }
    const ListFrame* frame = ListFrameFor(item);
    const ItemDef* entry = FindItem(*m_girl, item);
    const int c = categoryOf(item);
    if (!thumb || !frame || !entry || !validCategory(c)) return;
    const int k = thumb->tag() - frame->tagBase;
    if (!ChoicesOf(*m_girl, item).contains(k)) {
        eng::logf("makeup", "%s: thumbnail tag %d is not one of the %s choices", m_girl->className, thumb->tag(),
                  ChoiceGlobalName(item));
        return;
    }
    categoryUsed[static_cast<std::size_t>(c)] = true;
    // The pulse runs on the thumbnail that was tapped, whatever its row in the list.
    const bool tall = isIphone5 && entry->tallPulsePeak > 0;
    PressPulse(thumb, Pulse{0.2f, tall ? entry->tallPulsePeak : entry->pulsePeak,
                            tall ? entry->tallPulseRest : entry->pulseRest, false});
    if (k == selectedThumb[static_cast<std::size_t>(c)]) {
        removeItem(*entry, c);
    } else {
        applyItem(*entry, c, k);
    }
}

void MakeupScene::removeItem(const ItemDef& entry, int c) {
    if (entry.item == MakeupItem::Hair && defaultHairSprite && entry.atZero == AtZero::ShowDefaultSprite) {
        defaultHairSprite->setVisible(true);
        if (hairSprite) hairSprite->setVisible(false);
    } else {
        for (eng::Sprite* s : spritesOf(entry.item)) {
            if (!s) continue;
            if (entry.atZero == AtZero::ShowFirst) s->setVisible(true);
            if (entry.removeHides) s->setVisible(false);
            if (entry.removePicture) s->setTexture(entry.removePicture);
            if (entry.atZero == AtZero::ResetEyes) s->setScale(DesignScale());
        }
    }
    selectedThumb[static_cast<std::size_t>(c)] = 0;
    ChoiceGlobal(entry.item) = 0;
}

void MakeupScene::applyItem(const ItemDef& entry, int c, int k) {
    if (entry.item == MakeupItem::Hair && defaultHairSprite && entry.atZero == AtZero::ShowDefaultSprite) {
        defaultHairSprite->setVisible(false);
        if (hairSprite) hairSprite->setVisible(true);
    }
    if (isUS()) {
        setSparcalSFX();
        ChoiceGlobal(entry.item) = k;
        play_object_sound();
    } else {
        ChoiceGlobal(entry.item) = k;
        randomAppreciation();
        sparcleSound();
    }
    const std::array<eng::Sprite*, 2> sprites = spritesOf(entry.item);
    if (entry.atZero == AtZero::ResetEyes)
        for (eng::Sprite* s : sprites)
            if (s) s->setScale(DesignScale());
    if (entry.starsAtSprite) {
        if (sprites[0]) {
            eng::ParticleSystem* stars = eng::ParticleSystem::create(kItemStars);
            stars->setPosition(sprites[0]->position());
            addChild(stars, kStarsZ);
        }
    } else {
        for (int i = 0; i < entry.particleCount && i < 2; ++i) {
            eng::ParticleSystem* stars = eng::ParticleSystem::create(kItemStars);
            const std::size_t at = 2 * static_cast<std::size_t>(i);
            stars->setPosition(DesignPoint(entry.particles[at], entry.particles[at + 1]));
            addChild(stars, kStarsZ);
        }
    }
    const std::string picture = eng::format(entry.format.c_str(), FileFor(*m_girl, entry.item, k));
    for (eng::Sprite* s : sprites) {
        if (!s) continue;
        s->setVisible(true);
        s->setTexture(picture);
    }
    selectedThumb[static_cast<std::size_t>(c)] = k;
}

void MakeupScene::Hair_Thumb_Panel_Touch(eng::MenuItem* item) { thumbTapped(MakeupItem::Hair, item); }
void MakeupScene::eyecolor_Thumb_Panel_Touch(eng::MenuItem* item) { thumbTapped(MakeupItem::EyeColour, item); }
void MakeupScene::eyeliner_Thumb_Panel_Touch(eng::MenuItem* item) { thumbTapped(MakeupItem::Eyeliner, item); }
void MakeupScene::eyelash_Thumb_Panel_Touch(eng::MenuItem* item) { thumbTapped(MakeupItem::Eyelash, item); }
void MakeupScene::eyeshadow_Thumb_Panel_Touch(eng::MenuItem* item) { thumbTapped(MakeupItem::EyeShadow, item); }
void MakeupScene::lipstick_Thumb_Panel_Touch(eng::MenuItem* item) { thumbTapped(MakeupItem::Lipstick, item); }
void MakeupScene::blush_Thumb_Panel_Touch(eng::MenuItem* item) { thumbTapped(MakeupItem::Blush, item); }
void MakeupScene::earring_Thumb_Panel_Touch(eng::MenuItem* item) { thumbTapped(MakeupItem::Earring, item); }
void MakeupScene::nackless_Thumb_Panel_Touch(eng::MenuItem* item) { thumbTapped(MakeupItem::Necklace, item); }
void MakeupScene::bow_Thumb_Panel_Touch(eng::MenuItem* item) { thumbTapped(MakeupItem::Bow, item); }

}  // namespace lumesca
