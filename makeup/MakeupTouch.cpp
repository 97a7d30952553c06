#include "makeup/MakeupScene.hpp"

#include <cmath>
#include "action/Actions.hpp"
#include "audio/Audio.hpp"
#include "common/AssetNames.hpp"
#include "common/DesignSpace.hpp"
#include "common/Globals.hpp"
#include "common/TouchPoint.hpp"
#include "makeup/MakeupLayout.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Runtime.hpp"
#include "render/Sprite.hpp"
#include "scene/WindowSize.hpp"
#include "ui/ScrollView.hpp"

namespace lumesca {

using namespace makeup_layout;

// ---- touches

void MakeupScene::touchesBegan(const eng::TouchSet& touches) {
    RefreshTouchPoint(touchPoint, *this, touches);
    if (!stripLayer || !stripLayer->boundingBox().containsPoint(touchPoint)) return;
    dragState = StripDrag::Following;
    draggedNext = false;
    draggedPrev = false;
    tapCandidate = StripTap::Candidate;
    dragStartX = static_cast<int>(touchPoint.x);
    touchStart = touchPoint;
}

void MakeupScene::touchesMoved(const eng::TouchSet& touches) {
    RefreshTouchPoint(touchPoint, *this, touches);
    // The eyes leave the strip and the panel alone, so choosing does not make her squint.
    const eng::Rect finger(touchPoint.x, touchPoint.y, 1, 1);
    const bool overStrip = stripPanel && finger.intersects(stripPanel->boundingBox());
    const bool overPanel = thumbPanelBackground && finger.intersects(thumbPanelBackground->boundingBox());
    if (!overStrip && !overPanel) fun_eyeRotateStart();

    const eng::Vec2 d = touchPoint - touchStart;
    if (std::sqrt(d.x * d.x + d.y * d.y) > kTapSlop) tapCandidate = StripTap::Strayed;
    if (dragState != StripDrag::Following) return;

    const float s = static_cast<float>(dragStartX);
    const float x = touchPoint.x;
    // A move back onto the very x the drag counts from has no direction yet; any other value,
    // however near, picks a side. The comparison is exact on purpose.
    if (x == s) return;
    const bool next = x < s;
    if (next ? draggedPrev : draggedNext) return;
    dragDistance = static_cast<int>(s - x);
    const float offset = x - s;
    const float at =
        stripPage == 1 ? offset : (offset - static_cast<float>(pageWidth * (stripPage - 1))) * DesignScaleX();
    // The finger holds the strip now: the entry slide, still running, would pull it back to
    // page 1 after the snap while the strip counts another page.
    stripLayer->stopActionByTag(kStripEntryTag);
    stripLayer->setPosition(at, 0);
    if (next) {
        flipNext = true;
        draggedNext = true;
    } else {
        flipPrev = true;
        draggedPrev = true;
    }
}

void MakeupScene::touchesEnded(const eng::TouchSet& touches) {
    RefreshTouchPoint(touchPoint, *this, touches);
    fun_eyeRotateStop();
    draggedNext = false;
    draggedPrev = false;
    dragState = StripDrag::Released;
    if (tapCandidate == StripTap::Candidate) stripTap();
    const float flip = kPageFlip * DesignScaleX();
    if (flipNext) {
        if (stripPage < kLastPage && static_cast<float>(dragDistance) >= flip) ++stripPage;
        snapStrip(stripPage);
        flipNext = false;
        dragState = StripDrag::AtRest;
    }
    if (flipPrev) {
        if (stripPage > 1 && static_cast<float>(dragDistance) <= -flip) --stripPage;
        snapStrip(stripPage);
        flipPrev = false;
        dragState = StripDrag::AtRest;
    }
}

void MakeupScene::touchesCancelled(const eng::TouchSet& /*touches*/) {
    // A studio that does not answer a cancel leaves the eyes to the next release.
    if (m_girl->answersCancel) fun_eyeRotateStop();
}

eng::Vec2 MakeupScene::restOfPage(int page) const {
    return {-static_cast<float>(pageWidth * (page - 1)) * DesignScaleX(), 0};
}

void MakeupScene::snapStrip(int page) {
    // Not stopping an earlier snap is harmless: both end on a page's rest.
    stripLayer->runAction(eng::MoveTo::create(kSnapSeconds, restOfPage(page)));
}

eng::Sprite* MakeupScene::iconOf(int c) const {
    for (std::size_t n = 0; n < m_girl->icons.size() && n < categoryIcons.size(); ++n)
        if (categoryOf(m_girl->icons[n].item) == c) return categoryIcons[n];
    return nullptr;
}

eng::Vec2 MakeupScene::burstPoint(std::size_t icon) const {
    const IconDef& entry = m_girl->icons[icon];
    MakeupItem anchor = MakeupItem::Hair;
    switch (entry.burst) {
        case BurstAt::Own: return categoryIcons[icon]->position();
        case BurstAt::Left: anchor = MakeupItem::Hair; break;
        case BurstAt::Right: anchor = MakeupItem::EyeColour; break;
    }
    const eng::Sprite* at = iconOf(categoryOf(anchor));
    return at ? at->position() : categoryIcons[icon]->position();
}

std::size_t MakeupScene::stripHit() {
    // Icons are tested at their page-local boxes: the strip's own offset is not counted, so a
    // tap during the entry slide or a snap hits where the icon rests.
    std::size_t order[2] = {0, 0};
    std::size_t found = 0;
    for (std::size_t n = 0; n < m_girl->icons.size() && n < categoryIcons.size() && found < 2; ++n)
        if (m_girl->icons[n].page == stripPage && categoryIcons[n]) order[found++] = n;
    if (found == 2 && m_girl->earringFirstPage == stripPage) std::swap(order[0], order[1]);
    std::size_t hit = categoryIcons.size();
    for (std::size_t i = 0; i < found; ++i) {
        const std::size_t n = order[i];
        if (!categoryIcons[n]->boundingBox().containsPoint(touchPoint)) continue;
        // Only a studio that locks its strip ever sets the lock.
        if (categoryBarBusy) continue;
        tappedCategory = categoryOf(m_girl->icons[n].item);
        if (m_girl->sparkle == SparkleRule::ByCategory) sparkleCategory = tappedCategory;
        hit = n;
        if (m_girl->tapPromptDelay > 0) askTapPrompt(tappedCategory);
    }
    return hit;
}

void MakeupScene::askTapPrompt(int c) {
    if (!validCategory(c) || promptPlayed[static_cast<std::size_t>(c)]) return;
    // The first tap of a category asks for its prompt a moment later, instead of the intros
    // still waiting.
    promptPlayed[static_cast<std::size_t>(c)] = true;
    unschedule(&MakeupScene::setVoiceOver);
    unschedule(&MakeupScene::setAudio);
    voiceIndex = c + 1;
    scheduleOnce(&MakeupScene::setAudio, m_girl->tapPromptDelay);
}

void MakeupScene::burstOnIcon(std::size_t icon) {
    iconTapParticle = eng::ParticleSystem::create(kIconBurst);
    iconTapParticle->setPosition(burstPoint(icon));
    addChild(iconTapParticle, kStripZ);
    eng::Audio::instance().playEffect(assets::kTapButton);
}

void MakeupScene::stripTap() {
    const std::size_t hit = stripHit();
    const bool onIcon = hit < categoryIcons.size();
    if (isUS()) {
        if (!validCategory(tappedCategory) || categoryBarBusy || !onIcon) return;
        categoryBarBusy = true;
        scheduleOnce(&MakeupScene::bottomScrollOn, m_girl->stripLockSeconds);
        burstOnIcon(hit);
        // While the background still tints from the last opening, the list stays as it is.
        if (makeupBackground->numberOfRunningActions() == 0) {
            call_thumb_scrollview();
            eng::Audio::instance().playEffect(assets::kTapButton);
        }
        tappedCategory = 0;
        return;
    }
    if (tappedCategory == openCategory) return;
    openCategory = tappedCategory;
    if (!validCategory(tappedCategory) || !onIcon) return;
    burstOnIcon(hit);
    call_thumb_scrollview();
    tappedCategory = 0;
}

void MakeupScene::call_thumb_scrollview() {
    eng::Audio& audio = eng::Audio::instance();
    if (isUS()) {
        // The US studio's own click; its voice goes on.
        audio.playEffect(kUSListClick);
    } else {
        audio.stopEffect(voiceId);
        audio.playEffect(assets::kTapButton);
    }
    thumbPanelBackground->setVisible(true);
    const int c = tappedCategory;
    eng::ScrollView* list = listOf(c);
    if (!list) return;
    const ListDef* entry = nullptr;
    for (const ListDef& l : m_girl->lists)
        if (categoryOf(l.item) == c) entry = &l;
    if (!entry) return;

    if (!isUS() && !promptPlayed[static_cast<std::size_t>(c)]) {
        promptPlayed[static_cast<std::size_t>(c)] = true;
        if (const CategoryPrompt* prompt = PromptFor(entry->item)) {
            const char* clip = prompt->first;
            if (prompt->second && (eng::random32() & 1u) == 0) clip = prompt->second;
            voiceId = audio.playEffect(clip);
        }
    }
    makeupBackground->runAction(eng::TintTo::create(1.5f, 255, 255, 255));
    hide_all_scrollview();
    list->setVisible(true);
    list->setTouchEnabled(true);
    // A category without an icon of its own has nothing to hop.
    eng::Sprite* icon = iconOf(c);
    if (entry->iconHop && icon && icon->numberOfRunningActions() == 0)
        icon->runAction(eng::JumpBy::create(0.2f, {0, 0}, 10, 1));
    flyIn(c, *entry);
}

// ---- eyes

eng::Vec2 MakeupScene::eyeFollowCentre() const {
    const eng::Size win = eng::windowSize();
    const float d = win.width > win.height ? 768.0f : 1024.0f;
    return {win.width * 0.5f, win.height * 0.5f + m_girl->eyeLift * win.height / d};
}

void MakeupScene::fun_eyeRotateStart() {
    const float k = isIphone5 ? m_girl->tallEyeFactor : m_girl->eyeFactor;
    eng::Sprite* eyes[2] = {leftEye, rightEye};
    for (std::size_t i = 0; i < 2; ++i) {
        if (!eyes[i]) continue;
        eyes[i]->setPosition(eyeBase[i] + (touchPoint - eyeFollowCentre()) * k);
    }
}

void MakeupScene::fun_eyeRotateStop() {
    eng::Sprite* eyes[2] = {leftEye, rightEye};
    for (eng::Sprite* eye : eyes)
        if (eye) eye->stopAllActions();
    for (std::size_t i = 0; i < 2; ++i)
        if (eyes[i]) eyes[i]->setPosition(eyeBase[i]);
}

}  // namespace lumesca
