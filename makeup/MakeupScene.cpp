#include "makeup/MakeupScene.hpp"

#include <cmath>
#include <string>

#include "action/Actions.hpp"
#include "audio/Audio.hpp"
#include "base/Log.hpp"
#include "common/AssetNames.hpp"
#include "common/DesignSpace.hpp"
#include "common/Globals.hpp"
#include "common/MakeupDrawers.hpp"
#include "common/PressPulse.hpp"
#include "common/TouchPoint.hpp"
#include "common/demoClass.hpp"
#include "director/Director.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Format.hpp"
#include "platform/Runtime.hpp"
#include "render/RenderTarget.hpp"
#include "render/Sprite.hpp"
#include "render/TextureCache.hpp"
#include "scene/Layer.hpp"
#include "storage/SettingsStore.hpp"
#include "ui/MenuItemImage.hpp"
#include "ui/ScrollView.hpp"
#include "widgets/MenuTouchDown.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca {
namespace {

constexpr const char* kIntroVoice = "time to look different today.mp3";
constexpr const char* kPanelPicture = "Dubai_Girl_panel.png";
constexpr const char* kStripPanelPicture = "INDpanel.png";
constexpr int kPanelTag = 1000;
constexpr int kPanelZ = 10;
constexpr int kStripPanelZ = 20;
constexpr int kListZ = 22;
constexpr int kStripZ = 200;
constexpr int kPageZ = 210;
constexpr int kIconZ = 230;
constexpr int kDrawerZ = 999;
constexpr float kStripHeight = 250;
constexpr int kStripWidth = 8464;
constexpr int kPageWidth = 768;
constexpr const char* kIconBurst = "toolComplete.plist";
constexpr const char* kItemStars = "SHINING_STAR.plist";
constexpr int kStarsZ = 20;
// A thumbnail counts only inside the band its list shows (the list runs from 300 to 900).
constexpr float kThumbBandLow = 295;
constexpr float kThumbBandHigh = 895;
constexpr float kTapSlop = 200;   // a strip touch that strays further is no tap
constexpr float kPageFlip = 150;  // a drag this long turns the page
constexpr int kLastPage = 4;
constexpr float kSnapSeconds = 0.2f;
constexpr int kStripEntryTag = 1;  // the strip's entry slide among its actions

void applyScale(eng::Node* node, ScaleSpec s) {
    switch (s.rule) {
        case ScaleRule::Uniform: node->setScale(Times(s.x, DesignScale())); break;
        case ScaleRule::Separate:
            node->setScaleX(Times(s.x, DesignScaleX()));
            node->setScaleY(Times(s.y, DesignScaleY()));
            break;
        case ScaleRule::XOnly: node->setScaleX(DesignScale()); break;
    }
}

eng::Size windowSize() { return eng::Director::instance().windowSize(); }

}  // namespace

MakeupScene::~MakeupScene() {
    // The drawer goes with this scene; its global must not outlive it.
    if (m_girl) {
        if (SettingPannel** global = MakeupDrawerGlobal(static_cast<int>(m_girl->girl)); global && *global == m_drawer)
            *global = nullptr;
    }
}

bool MakeupScene::init(const GirlContent& girl) {
    m_girl = &girl;
    setBackKeyEnabled(true);
    levelis = static_cast<int>(girl.girl);
    // A share asked of another scene that went before it could answer is not ours to take.
    isSharing = false;
    // The US studio speaks its intro a moment later, from setAudio.
    const auto speakIntro = [this] {
        if (!isUS()) voiceId = eng::Audio::instance().playEffect(kIntroVoice);
    };
    if (girl.introBeforeDrawer) speakIntro();
    buildDrawer();
    setTouchEnabled(false);
    if (!girl.introBeforeDrawer) speakIntro();

    stripPage = 1;
    dragState = 1;
    openCategory = 0;
    phaseCompleteArmed = girl.onceFlags != OnceFlags::Done;
    phaseDone = false;
    objectSoundReady = true;
    voiceIndex = 1;
    // Every scene takes touches as soon as it runs; the later set_touch_on finds them on.
    setTouchEnabled(true);

    buildBackground();
    buildCharacter();
    buildStrip();

    thumbPanelBackground = eng::Sprite::create(kPanelPicture);
    thumbPanelBackground->setPosition(DesignPoint(700, 602));
    applyScale(thumbPanelBackground, Separate());
    thumbPanelBackground->setVisible(false);
    addChild(thumbPanelBackground, kPanelZ);
    thumbPanelBackground->setTag(kPanelTag);
    create_all_scrollview();

    // The US studio leaves the sound flag to its drawer.
    if (!isUS()) applyMusicFlag();

    if (isUS()) {
        scheduleOnce(&MakeupScene::setAudio, 0.5f);
        scheduleOnce(&MakeupScene::setVoiceOver, 3.0f);
    } else {
        schedule(&MakeupScene::CheckMiniGameCounter, 0.2f);
        scheduleOnce(&MakeupScene::set_touch_on, 2.0f);
    }
    schedule(&MakeupScene::openShare);
    schedule(&MakeupScene::fullscreen_partical);
    return true;
}

void MakeupScene::buildDrawer() {
    SettingPannel** global = MakeupDrawerGlobal(static_cast<int>(m_girl->girl));
    m_drawer = LayerCreate<SettingPannel>::layer();
    if (m_drawer) {
        addChild(m_drawer, kDrawerZ);
    } else {
        eng::logf("makeup", "%s: the settings drawer could not be built; the scene goes on without it",
                  m_girl->className);
    }
    if (global) *global = m_drawer;
}

void MakeupScene::buildBackground() {
    const eng::Size win = windowSize();
    if (isIphone5) {
        // The tall picture is drawn larger and the whole scene squeezed, so the studio keeps
        // its proportions on a taller screen.
        setScaleY(Times(0.8, m_girl->tallSqueezeByY ? DesignScaleY() : DesignScale()));
        makeupBackground = eng::Sprite::create(m_girl->tallBackground);
        makeupBackground->setScaleX(Times(2.4, DesignScaleX()));
        makeupBackground->setScaleY(Times(2.25, DesignScaleY()));
    } else {
        makeupBackground = eng::Sprite::create(m_girl->background);
        applyScale(makeupBackground, Separate());
    }
    makeupBackground->setPosition(win.width / 2, win.height / 2);
    addChild(makeupBackground);
}

void MakeupScene::buildCharacter() {
    CharacterContainer = eng::Layer::create();
    CharacterContainer->setContentSize(windowSize());
    addChild(CharacterContainer);
    CharacterContainer->setPosition(CharacterContainer->position() - eng::Vec2{0, m_girl->containerDrop});
    // She breathes: two units down and up again, for as long as the scene runs.
    CharacterContainer->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveBy::create(2.0f, {0, -2}), eng::MoveBy::create(2.0f, {0, 2}))));

    for (const SpriteSpec& entry : m_girl->sprites) {
        eng::Sprite* sprite = eng::Sprite::create(entry.picture);
        sprite->setPosition(DesignPoint(entry.x, entry.y));
        applyScale(sprite, entry.scale);
        sprite->setVisible(entry.visible);
        CharacterContainer->addChild(sprite, entry.z);
        if (eng::Sprite** slot = featureSlot(entry.feature)) *slot = sprite;
        if (entry.feature == Feature::RightEye)
            eyeBase = {leftEye ? leftEye->position() : eng::Vec2{}, sprite->position()};
        if (entry.restores != kNoItem) restoreChoice(static_cast<MakeupItem>(entry.restores));
    }
}

void MakeupScene::restoreChoice(MakeupItem item) {
    const ItemSpec* entry = FindItem(*m_girl, item);
    if (!entry) return;
    int& saved = ChoiceGlobal(item);
    if (saved != 0 && !ChoicesOf(*m_girl, item).contains(saved)) {
        // Only this girl's own thumbnails store these numbers; anything else would name a
        // picture past her list, so she wears her own look instead.
        eng::logf("makeup", "%s: %s %d is not one of her choices; her own look is shown", m_girl->className,
                  ChoiceGlobalName(item), saved);
        saved = 0;
    }
    const std::array<eng::Sprite*, 2> sprites = spritesOf(item);
    if (saved != 0) {
        const std::string picture = eng::format(entry->format.c_str(), FileFor(*m_girl, item, saved));
        for (eng::Sprite* s : sprites) {
            if (!s) continue;
            s->setVisible(true);
            s->setTexture(picture);
        }
        if (item == MakeupItem::Hair && defaultHairSprite) defaultHairSprite->setVisible(false);
        return;
    }
    for (eng::Sprite* s : sprites) {
        if (!s) continue;
        switch (entry->atZero) {
            case AtZero::Retexture: s->setTexture(entry->defaultPicture); break;
            case AtZero::ShowFirst:
                s->setVisible(true);
                s->setTexture(entry->defaultPicture);
                break;
            case AtZero::ResetEyes:
                s->setScale(DesignScale());
                s->setTexture(entry->defaultPicture);
                break;
            case AtZero::ShowDefaultSprite:
            case AtZero::Nothing: break;
        }
    }
}

void MakeupScene::buildStrip() {
    stripPanel = eng::Sprite::create(kStripPanelPicture);
    stripPanel->setPosition(DesignPoint(m_girl->stripPanelX, m_girl->stripPanelY));
    applyScale(stripPanel, m_girl->stripPanelScale);
    addChild(stripPanel, kStripPanelZ);

    stripWidth = kStripWidth;
    pageWidth = kPageWidth;
    const float height = kStripHeight * DesignScaleY() - iplus;
    stripLayer = eng::Layer::create();
    stripLayer->setContentSize({static_cast<float>(stripWidth) * DesignScaleX(), height});
    addChild(stripLayer, kStripZ);
    const int pages = m_girl->pageLayers < 1 ? 1 : (m_girl->pageLayers > 5 ? 5 : m_girl->pageLayers);
    for (int k = 1; k <= pages; ++k) {
        eng::Layer* page = eng::Layer::create();
        page->setContentSize({static_cast<float>(pageWidth) * DesignScaleX(), height});
        page->setPosition(static_cast<float>(pageWidth * (k - 1)) * DesignScaleX(), 0);
        stripLayer->addChild(page, kPageZ);
        stripPages[static_cast<std::size_t>(k - 1)] = page;
    }
    std::size_t n = 0;
    for (const IconSpec& icon : m_girl->icons) {
        if (n >= categoryIcons.size() || icon.page < 1 || icon.page > pages) break;
        eng::Layer* page = stripPages[static_cast<std::size_t>(icon.page - 1)];
        eng::Sprite* sprite = eng::Sprite::create(icon.picture);
        applyScale(sprite, Separate());
        const float x = icon.centred ? page->contentSize().width / 2 : icon.x * DesignScaleX();
        sprite->setPosition(x, icon.y * DesignScaleY() - static_cast<float>(I5_Height_Panel));
        page->addChild(sprite, kIconZ);
        categoryIcons[n++] = sprite;
    }
    // The strip slides in from the left while the scene starts.
    stripLayer->setPosition(-2000 * DesignScaleX(), 0);
    eng::Action* entry = stripLayer->runAction(eng::MoveTo::create(1.0f, {0, 0}));
    entry->setTag(kStripEntryTag);
}

void MakeupScene::create_all_scrollview() {
    for (const ListFrame& frame : kListFrames) {
        const ListSpec* list = FindList(*m_girl, frame.item);
        if (!list) continue;
        const int c = categoryOf(frame.item);
        if (!validCategory(c) || m_lists[static_cast<std::size_t>(c)].thumbList) {
            eng::logf("makeup", "%s: the %s list has no category of its own; not built", m_girl->className,
                      frame.handler);
            continue;
        }
        buildList(frame, *list, c);
    }
}

void MakeupScene::buildList(const ListFrame& frame, const ListSpec& list, int c) {
    CategoryLists& lists = m_lists[static_cast<std::size_t>(c)];
    const float viewHeight =
        600 * DesignScaleY() - (frame.item == MakeupItem::Hair ? static_cast<float>(I5_Height) : 0.0f);
    eng::ScrollView* view = eng::ScrollView::create({frame.viewWidth * DesignScaleX(), viewHeight});
    addChild(view, kListZ);
    lists.thumbList = view;
    eng::Vec2 corner = DesignPoint(frame.x, 300);
    if (m_girl->listsFollowI5MovePos) corner.y += static_cast<float>(I5_move_pos);
    view->setPosition(corner);
    view->setDirection(eng::ScrollDirection::Vertical);
    view->setContainerSize({list.contentW * DesignScaleX(), list.contentH * DesignScaleY()});
    view->setVisible(false);
    view->setTouchEnabled(false);
    view->setTag(frame.listTag);

    const int count = list.count > kMaxThumbs ? kMaxThumbs : list.count;
    for (int k = 0; k < count; ++k) {
        const std::string picture = eng::format(list.thumbFormat.c_str(), list.firstFile + k);
        const MakeupItem item = frame.item;
        // The scene owns every thumbnail through its lists, so the thumbnail never outlives it.
        eng::MenuItemImage* thumb = eng::MenuItemImage::create(
            picture, {}, {}, [this, item](eng::MenuItem* tapped) { thumbTapped(item, tapped); });
        if (isIphone5 && list.tallFactor > 0) {
            thumb->setScale(Times(list.tallFactor, DesignScale()));
        } else {
            applyScale(thumb, list.scale);
        }
        thumb->setTag(list.firstTag + k);
        MenuTouchDown* menu = MenuTouchDown::createWithItems(thumb, {});
        if (!menu) continue;
        menu->setPosition(DesignPoint(60, list.firstRow + list.rowStep * static_cast<float>(k)));
        view->container()->addChild(menu);
        lists.thumbItems[static_cast<std::size_t>(lists.count)] = thumb;
        lists.thumbMenus[static_cast<std::size_t>(lists.count)] = menu;
        ++lists.count;
    }
    if (list.flyInAtBuild) flyIn(c, list);
}

void MakeupScene::flyIn(int c, const ListSpec& list) {
    if (!validCategory(c)) return;
    CategoryLists& lists = m_lists[static_cast<std::size_t>(c)];
    const int n = list.flyCount < lists.count ? list.flyCount : lists.count;
    for (int i = 0; i < n; ++i) {
        MenuTouchDown* menu = lists.thumbMenus[static_cast<std::size_t>(i)];
        const float row = list.fly.startBase + list.fly.startStep * static_cast<float>(i);
        menu->setPosition(menu->position().x, row * DesignScaleY());
    }
    for (int i = 0; i < n; ++i) {
        MenuTouchDown* menu = lists.thumbMenus[static_cast<std::size_t>(i)];
        const float row = list.fly.endBase + list.fly.endStep * static_cast<float>(i);
        menu->stopAllActions();
        menu->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                              eng::MoveTo::create(1.0f, {menu->position().x, row * DesignScaleY()})));
    }
}

void MakeupScene::hide_all_scrollview() {
    for (CategoryLists& lists : m_lists) {
        if (!lists.thumbList) continue;
        lists.thumbList->setVisible(false);
        lists.thumbList->setTouchEnabled(false);
    }
}

eng::ScrollView* MakeupScene::listOf(int c) const {
    return validCategory(c) ? m_lists[static_cast<std::size_t>(c)].thumbList : nullptr;
}

int MakeupScene::thumbCount(int c) const { return validCategory(c) ? m_lists[static_cast<std::size_t>(c)].count : 0; }

eng::MenuItemImage* MakeupScene::thumbAt(int c, int k) const {
    if (k < 0 || k >= thumbCount(c)) return nullptr;
    return m_lists[static_cast<std::size_t>(c)].thumbItems[static_cast<std::size_t>(k)];
}

MenuTouchDown* MakeupScene::menuAt(int c, int k) const {
    if (k < 0 || k >= thumbCount(c)) return nullptr;
    return m_lists[static_cast<std::size_t>(c)].thumbMenus[static_cast<std::size_t>(k)];
}

void MakeupScene::applyMusicFlag() {
    // The studio's own form: volumes only, the music and effects keep playing as they were.
    const float volume = music == 1 ? 1.0f : 0.0f;
    eng::Audio::instance().setMusicVolume(volume);
    eng::Audio::instance().setEffectsVolume(volume);
}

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
    for (const IconSpec& icon : m_girl->icons) {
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
    eng::TextureCache::instance().removeAll();

    const int width = static_cast<int>(768 * DesignScaleX());
    const int height = static_cast<int>(1024 * DesignScaleY());
    eng::RenderTarget* target = eng::RenderTarget::create(width, height);
    // The picture shows the studio at full height; the squeeze comes back exactly as it was.
    const float squeezed = scaleY();
    if (isIphone5) setScaleY(DesignScale());
    shareListCategory = 0;
    if (m_drawer) m_drawer->setVisible(false);
    thumbPanelBackground->setVisible(false);
    checkWhichScroll();
    hide_all_scrollview();
    target->begin();
    target->visit(*this);
    target->end();
    if (m_drawer) m_drawer->setVisible(true);
    shareHideShow();
    if (isIphone5) setScaleY(squeezed);

    if (!target->saveToFile(assets::kSharePicture)) {
        // The host would be handed an old picture or none at all.
        eng::logf("makeup", "%s: share picture \"%s\" was not saved; nothing is shared", m_girl->className,
                  assets::kSharePicture);
        return;
    }
    demoClass::Open_Share_Sheet();
}

std::array<eng::Sprite*, 2> MakeupScene::spritesOf(MakeupItem item) const {
    switch (item) {
        case MakeupItem::EyeColour: return {leftEye, rightEye};
        case MakeupItem::Hair: return {hairSprite, nullptr};
        case MakeupItem::Lipstick: return {lipsSprite, nullptr};
        case MakeupItem::EyeShadow: return {eyeShadowSprite, nullptr};
        case MakeupItem::Eyelash: return {eyelashSprite, nullptr};
        case MakeupItem::Eyeliner: return {eyelinerSprite, nullptr};
        case MakeupItem::Blush: return {blushSprite, nullptr};
        case MakeupItem::Earring: return {earringSprite, nullptr};
        case MakeupItem::Necklace: return {necklaceSprite, nullptr};
        case MakeupItem::Bow: return {bowSprite, nullptr};
        case MakeupItem::Bindi: return {bindiSprite, nullptr};
        case MakeupItem::NoseRing: break;
    }
    return {nullptr, nullptr};
}

// ---- touches

void MakeupScene::touchesBegan(const eng::TouchSet& touches) {
    RefreshTouchPoint(touchPoint, *this, touches);
    if (!stripLayer || !stripLayer->boundingBox().containsPoint(touchPoint)) return;
    dragState = 10;
    draggedNext = false;
    draggedPrev = false;
    tapCandidate = 1;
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
    if (std::sqrt(d.x * d.x + d.y * d.y) > kTapSlop) tapCandidate = 2;
    if (dragState != 10) return;

    const float s = static_cast<float>(dragStartX);
    const float x = touchPoint.x;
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
    dragState = 0;
    if (tapCandidate == 1) stripTap();
    const float flip = kPageFlip * DesignScaleX();
    if (flipNext) {
        if (stripPage < kLastPage && static_cast<float>(dragDistance) >= flip) ++stripPage;
        snapStrip(stripPage);
        flipNext = false;
        dragState = 1;
    }
    if (flipPrev) {
        if (stripPage > 1 && static_cast<float>(dragDistance) <= -flip) --stripPage;
        snapStrip(stripPage);
        flipPrev = false;
        dragState = 1;
    }
}

void MakeupScene::touchesCancelled(const eng::TouchSet& /*touches*/) {
    // The US studio has no answer to a cancel: the eyes wait for the next release.
    if (!isUS()) fun_eyeRotateStop();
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
    const IconSpec& entry = m_girl->icons[icon];
    MakeupItem anchor = MakeupItem::Hair;
    switch (entry.burst) {
        case BurstAt::Own: return categoryIcons[icon]->position();
        case BurstAt::Left: anchor = MakeupItem::Hair; break;
        case BurstAt::Right: anchor = MakeupItem::EyeColour; break;
    }
    const eng::Sprite* at = iconOf(categoryOf(anchor));
    return at ? at->position() : categoryIcons[icon]->position();
}

void MakeupScene::stripTap() {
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
        if (isUS() && categoryBarBusy) continue;
        tappedCategory = categoryOf(m_girl->icons[n].item);
        if (m_girl->sparkle == SparkleRule::ByCategory) sparkleCategory = tappedCategory;
        hit = n;
        if (isUS() && validCategory(tappedCategory) && !promptPlayed[static_cast<std::size_t>(tappedCategory)]) {
            // The first tap of a category asks for its prompt a moment later, instead of the
            // intros still waiting.
            promptPlayed[static_cast<std::size_t>(tappedCategory)] = true;
            unschedule(&MakeupScene::setVoiceOver);
            unschedule(&MakeupScene::setAudio);
            voiceIndex = tappedCategory + 1;
            scheduleOnce(&MakeupScene::setAudio, 0.7f);
        }
    }
    if (isUS()) {
        if (!validCategory(tappedCategory) || categoryBarBusy || hit == categoryIcons.size()) return;
        categoryBarBusy = true;
        scheduleOnce(&MakeupScene::bottomScrollOn, 2.0f);
        iconTapParticle = eng::ParticleSystem::create(kIconBurst);
        iconTapParticle->setPosition(burstPoint(hit));
        addChild(iconTapParticle, kStripZ);
        eng::Audio::instance().playEffect(assets::kTapButton);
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
    if (!validCategory(tappedCategory) || hit == categoryIcons.size()) return;

    iconTapParticle = eng::ParticleSystem::create(kIconBurst);
    iconTapParticle->setPosition(burstPoint(hit));
    addChild(iconTapParticle, kStripZ);
    eng::Audio::instance().playEffect(assets::kTapButton);
    call_thumb_scrollview();
    tappedCategory = 0;
}

void MakeupScene::call_thumb_scrollview() {
    eng::Audio& audio = eng::Audio::instance();
    if (isUS()) {
        // The US studio's own click; its voice goes on.
        audio.playEffect("Other button.mp3");
    } else {
        audio.stopEffect(voiceId);
        audio.playEffect(assets::kTapButton);
    }
    thumbPanelBackground->setVisible(true);
    const int c = tappedCategory;
    eng::ScrollView* list = listOf(c);
    if (!list) return;
    const ListSpec* entry = nullptr;
    for (const ListSpec& l : m_girl->lists)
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
    const eng::Size win = windowSize();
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
    if (isUS()) {
        // The US lists scale their band with the screen; her hair list reaches to 900.
        const float high = item == MakeupItem::Hair ? 900.0f : kThumbBandHigh;
        if (!(y > kThumbBandLow * DesignScaleY() && y < high * DesignScaleY())) return;
    } else if (!(y > kThumbBandLow && y < kThumbBandHigh)) {
        return;
    }
    const ListFrame* frame = ListFrameFor(item);
    const ItemSpec* entry = FindItem(*m_girl, item);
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

void MakeupScene::removeItem(const ItemSpec& entry, int c) {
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

void MakeupScene::applyItem(const ItemSpec& entry, int c, int k) {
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
            const std::size_t at = static_cast<std::size_t>(2 * i);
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

eng::Sprite** MakeupScene::featureSlot(Feature f) {
    switch (f) {
        case Feature::WhitePart: return &whitePartSprite;
        case Feature::LeftEye: return &leftEye;
        case Feature::RightEye: return &rightEye;
        case Feature::Body: return &bodySprite;
        case Feature::Dress: return &dressSprite;
        case Feature::EyeShadow: return &eyeShadowSprite;
        case Feature::Eyeliner: return &eyelinerSprite;
        case Feature::DefaultEyeliner: return &defaultEyelinerSprite;
        case Feature::Eyelash: return &eyelashSprite;
        case Feature::Lips: return &lipsSprite;
        case Feature::Blush: return &blushSprite;
        case Feature::DefaultHair: return &defaultHairSprite;
        case Feature::Hair: return &hairSprite;
        case Feature::Earring: return &earringSprite;
        case Feature::Necklace: return &necklaceSprite;
        case Feature::Bow: return &bowSprite;
        case Feature::Bindi: return &bindiSprite;
    }
    return nullptr;
}

eng::Sprite* MakeupScene::featureSprite(Feature f) const {
    eng::Sprite** slot = const_cast<MakeupScene*>(this)->featureSlot(f);
    return slot ? *slot : nullptr;
}

}  // namespace lumesca
