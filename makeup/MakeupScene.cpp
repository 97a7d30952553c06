#include "makeup/MakeupScene.hpp"

#include <string>
#include "action/Actions.hpp"
#include "audio/Audio.hpp"
#include "base/Log.hpp"
#include "common/DesignSpace.hpp"
#include "common/Globals.hpp"
#include "common/MakeupDrawers.hpp"
#include "makeup/MakeupLayout.hpp"
#include "platform/Format.hpp"
#include "render/Sprite.hpp"
#include "scene/Layer.hpp"
#include "scene/WindowSize.hpp"
#include "ui/MenuItemImage.hpp"
#include "ui/ScrollView.hpp"
#include "widgets/MenuTouchDown.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca {

using namespace makeup_layout;

MakeupScene::~MakeupScene() {
    // The drawer goes with this scene; its global must not outlive it.
    if (m_girl) {
        // The global is cleared only while it still points at this scene's drawer. If another
        // scene for the same girl has already stored its own drawer there, that newer pointer must
        // survive this destructor.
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
    // A studio with an intro of its own speaks it a moment later, from setAudio.
    const auto speakIntro = [this, &girl] {
        if (!(girl.introDelay > 0)) voiceId = eng::Audio::instance().playEffect(kIntroVoice);
    };
    if (girl.introBeforeDrawer) speakIntro();
    buildDrawer();
    setTouchEnabled(false);
    if (!girl.introBeforeDrawer) speakIntro();

    phaseCompleteArmed = girl.onceFlags != OnceFlags::Done;
    // Every scene takes touches as soon as it runs; the later set_touch_on finds them on.
    setTouchEnabled(true);

    buildBackground();
    buildCharacter();
    buildStrip();

    thumbPanelBackground = eng::Sprite::create(kPanelPicture);
    thumbPanelBackground->setPosition(DesignPoint(700, 602));
    ApplyScale(thumbPanelBackground, Separate());
    thumbPanelBackground->setVisible(false);
    addChild(thumbPanelBackground, kPanelZ);
    thumbPanelBackground->setTag(kPanelTag);
    create_all_scrollview();

    if (girl.soundFlag == SoundFlagBy::Studio) applyMusicFlag();

    if (girl.introDelay > 0) scheduleOnce(&MakeupScene::setAudio, girl.introDelay);
    if (girl.secondIntroDelay > 0) scheduleOnce(&MakeupScene::setVoiceOver, girl.secondIntroDelay);
    if (girl.pollsStoredCounters) schedule(&MakeupScene::CheckMiniGameCounter, 0.2f);
    if (girl.touchOnDelay > 0) scheduleOnce(&MakeupScene::set_touch_on, girl.touchOnDelay);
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
    // Stored even when the drawer is null, so the global cannot go on pointing at a drawer from an
    // earlier scene.
    if (global) *global = m_drawer;
}

void MakeupScene::buildBackground() {
    const eng::Size win = eng::windowSize();
    if (isIphone5) {
        // The tall picture is drawn larger and the whole scene squeezed, so the studio keeps
        // its proportions on a taller screen.
        setScaleY(Times(0.8, m_girl->tallSqueezeByY ? DesignScaleY() : DesignScale()));
        makeupBackground = eng::Sprite::create(m_girl->tallBackground);
        makeupBackground->setScaleX(Times(2.4, DesignScaleX()));
        makeupBackground->setScaleY(Times(2.25, DesignScaleY()));
    } else {
        makeupBackground = eng::Sprite::create(m_girl->background);
        ApplyScale(makeupBackground, Separate());
    }
    makeupBackground->setPosition(win.width / 2, win.height / 2);
    addChild(makeupBackground);
}

void MakeupScene::buildCharacter() {
    CharacterContainer = eng::Layer::create();
    CharacterContainer->setContentSize(eng::windowSize());
    addChild(CharacterContainer);
    CharacterContainer->setPosition(CharacterContainer->position() - eng::Vec2{0, m_girl->containerDrop});
    // She breathes: two units down and up again, for as long as the scene runs.
    CharacterContainer->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveBy::create(2.0f, {0, -2}), eng::MoveBy::create(2.0f, {0, 2}))));

    for (const SpriteDef& entry : m_girl->sprites) {
        eng::Sprite* sprite = eng::Sprite::create(entry.picture);
        sprite->setPosition(DesignPoint(entry.x, entry.y));
        ApplyScale(sprite, entry.scale);
        sprite->setVisible(entry.visible);
        CharacterContainer->addChild(sprite, entry.z);
        if (eng::Sprite** slot = featureSlot(entry.feature)) *slot = sprite;
        if (entry.feature == Feature::RightEye)
            eyeBase = {leftEye ? leftEye->position() : eng::Vec2{}, sprite->position()};
        if (entry.restores != kNoItem) restoreChoice(static_cast<MakeupItem>(entry.restores));
    }
}

void MakeupScene::restoreChoice(MakeupItem item) {
    const ItemDef* entry = FindItem(*m_girl, item);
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
    ApplyScale(stripPanel, m_girl->stripPanelScale);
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
    for (const IconDef& icon : m_girl->icons) {
        if (n >= categoryIcons.size() || icon.page < 1 || icon.page > pages) break;
        eng::Layer* page = stripPages[static_cast<std::size_t>(icon.page - 1)];
        eng::Sprite* sprite = eng::Sprite::create(icon.picture);
        ApplyScale(sprite, Separate());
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
        const ListDef* list = FindList(*m_girl, frame.item);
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

void MakeupScene::buildList(const ListFrame& frame, const ListDef& list, int c) {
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
            ApplyScale(thumb, list.scale);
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

void MakeupScene::flyIn(int c, const ListDef& list) {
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

// thumbCount gives 0 for an invalid category, so the range test rejects any k there before m_lists
// is indexed. menuAt relies on the same test.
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

// Only the eye colour uses both places; other items leave the second null, and NoseRing has no
// sprite at all. Callers loop over both and skip nulls, so one path serves single and paired
// sprites.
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

// Gives the address of the member, not its value, so buildCharacter can fill it through one loop.
// A new Feature needs a case here before its sprite can be reached later.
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
    // The cast lets this const method share the switch above. It only reads through the slot, so
    // the scene is not changed; the result is null for a feature with no slot.
    eng::Sprite** slot = const_cast<MakeupScene*>(this)->featureSlot(f);
    return slot ? *slot : nullptr;
}

}  // namespace lumesca
