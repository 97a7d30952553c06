// MakeupScene: the makeup studio, one design for the six girls. A scene shows, back to front,
// the girl's background, the girl (a stack of sprites in `CharacterContainer` that breathes up
// and down), the thumbnail panel on the right with one hidden list per category, the
// category strip along the bottom and the settings drawer in the top left corner. What a girl
// shows and offers comes from her GirlContent table (makeup/MakeupContent.hpp); the six thin
// classes of makeup/MakeupScenes.hpp only name the scene and pick the table. The scene is split
// by concern: MakeupScene.cpp builds it, MakeupTouch.cpp answers the strip, the eyes and a
// list's opening, MakeupChoices.cpp the thumbnails, voices, celebration and share picture;
// makeup/MakeupLayout.hpp holds what every girl's studio shares.
//
// Ownership: the scene graph owns every node the scene makes; the member pointers below only
// name them. The drawer global of the girl (common/MakeupDrawers.hpp) names this scene's
// drawer while the scene lives and is cleared when it goes, so it never names a freed drawer.
//
// Bounds: the per-category arrays hold every category number 1..kMaxCategory and every list
// up to kMaxThumbs thumbnails; every look-up by a number that came from outside (a tag, a
// choice global) is checked first, and a number out of range is refused with one log line.
#pragma once

#include <array>

#include "base/Math.hpp"
#include "makeup/MakeupContent.hpp"
#include "widgets/PlaySceneStandIn.hpp"

namespace eng {
class Layer;
class MenuItem;
class MenuItemImage;
class ParticleSystem;
class ScrollView;
class Sprite;
}  // namespace eng

namespace lumesca {

class MenuTouchDown;
class SettingPannel;

// Where the category strip's drag stands: released, at rest on a page after a snap, or
// following a finger that went down on it.
enum class StripDrag {
    Released,
    AtRest,
    Following,
};

// Whether a strip touch can still end as a tap: none down, a candidate, or strayed too far.
enum class StripTap {
    None,
    Candidate,
    Strayed,
};

class MakeupScene : public PlaySceneStandIn {
public:
    ~MakeupScene() override;

    // The girl's table; set by the construction and kept for the scene's life.
    const GirlContent& content() const { return *m_girl; }
    SettingPannel* drawer() const { return m_drawer; }

    // ---- the thumbnail lists
    void create_all_scrollview();
    void hide_all_scrollview();
    // The list of category `c` and its thumbnails; null (or 0) for a number the scene has none for.
    eng::ScrollView* listOf(int c) const;
    int thumbCount(int c) const;
    eng::MenuItemImage* thumbAt(int c, int k) const;
    MenuTouchDown* menuAt(int c, int k) const;
    // The category number this girl gives an item (0: none).
    int categoryOf(MakeupItem item) const { return m_girl->category[static_cast<std::size_t>(index(item))]; }

    // ---- thumbnail handlers, one per category, as the thumbnails call them
    void Hair_Thumb_Panel_Touch(eng::MenuItem* item);
    void eyecolor_Thumb_Panel_Touch(eng::MenuItem* item);
    void eyeliner_Thumb_Panel_Touch(eng::MenuItem* item);
    void eyelash_Thumb_Panel_Touch(eng::MenuItem* item);
    void eyeshadow_Thumb_Panel_Touch(eng::MenuItem* item);
    void lipstick_Thumb_Panel_Touch(eng::MenuItem* item);
    void blush_Thumb_Panel_Touch(eng::MenuItem* item);
    void earring_Thumb_Panel_Touch(eng::MenuItem* item);
    void nackless_Thumb_Panel_Touch(eng::MenuItem* item);
    void bow_Thumb_Panel_Touch(eng::MenuItem* item);

    // ---- touches: the strip, the eyes and the stored touch point
    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    void touchesCancelled(const eng::TouchSet& touches) override;
    // Opens `tappedCategory`: the panel, its list flying in, the icon's hop, the prompt.
    void call_thumb_scrollview();
    // The eyes look towards `touchPoint`, or back at rest.
    void fun_eyeRotateStart();
    void fun_eyeRotateStop();
    // The gaze centre the eyes look from, for the window as it is now.
    eng::Vec2 eyeFollowCentre() const;

    // ---- voices and sparkles
    void randomAppreciation();
    void setApprSound(float dt);
    void sparcleSound();
    // The US studio's voices: its praise and gate, its sparkle, its prompts and intros.
    void play_object_sound();
    void reset_object_sound(float dt);
    void setSparcalSFX();
    void setAudio(float dt);
    void setVoiceOver(float dt);
    // The US strip's lock running out.
    void bottomScrollOn(float dt);
    bool isUS() const { return m_girl->form == StudioForm::US; }

    // ---- the share picture: which list was open, and putting it back
    int checkWhichScroll();
    void shareHideShow();

    // ---- scheduled callbacks
    void set_touch_on(float dt);
    void CheckMiniGameCounter(float dt);
    void openShare(float dt);
    void fullscreen_partical(float dt);

    // ---- the girl's sprite of a feature (null when she has none)
    eng::Sprite* featureSprite(Feature f) const;

    // ---- members, as the studio names them. The scene graph owns every node; these only name
    // them, and each is null until the construction makes it.
    eng::Vec2 touchPoint;
    eng::Sprite* makeupBackground = nullptr;
    eng::Layer* CharacterContainer = nullptr;
    eng::Sprite* whitePartSprite = nullptr;
    eng::Sprite* leftEye = nullptr;
    eng::Sprite* rightEye = nullptr;
    std::array<eng::Vec2, 2> eyeBase = {};
    eng::Sprite* bodySprite = nullptr;
    eng::Sprite* dressSprite = nullptr;
    eng::Sprite* hairSprite = nullptr;
    eng::Sprite* defaultHairSprite = nullptr;
    eng::Sprite* lipsSprite = nullptr;
    eng::Sprite* eyeShadowSprite = nullptr;
    eng::Sprite* eyelashSprite = nullptr;
    eng::Sprite* eyelinerSprite = nullptr;
    eng::Sprite* defaultEyelinerSprite = nullptr;
    eng::Sprite* blushSprite = nullptr;
    eng::Sprite* earringSprite = nullptr;
    eng::Sprite* necklaceSprite = nullptr;
    eng::Sprite* bowSprite = nullptr;
    eng::Sprite* bindiSprite = nullptr;

    eng::Sprite* stripPanel = nullptr;
    int stripWidth = 0;  // design units
    int pageWidth = 0;
    eng::Layer* stripLayer = nullptr;
    std::array<eng::Layer*, 5> stripPages = {};
    std::array<eng::Sprite*, 8> categoryIcons = {};  // parallel to the girl's icon table
    int stripPage = 1;                               // 1..kLastPage
    StripDrag dragState = StripDrag::AtRest;
    bool draggedNext = false;
    bool draggedPrev = false;
    bool flipNext = false;
    bool flipPrev = false;
    int dragStartX = 0;
    int dragDistance = 0;
    eng::Vec2 touchStart;
    StripTap tapCandidate = StripTap::None;
    int tappedCategory = 0;
    int openCategory = 0;
    eng::ParticleSystem* iconTapParticle = nullptr;

    eng::Sprite* thumbPanelBackground = nullptr;
    std::array<bool, kMaxCategory + 1> categoryUsed = {};
    std::array<int, kMaxCategory + 1> selectedThumb = {};
    std::array<bool, kMaxCategory + 1> promptPlayed = {};

    unsigned voiceId = 0;  // the voice a later prompt or praise stops
    bool apprSoundBusy = false;
    bool objectSoundReady = true;
    int voiceIndex = 1;  // the US prompt to play next (USPromptFor)
    bool categoryBarBusy = false;
    int sparkleCategory = 0;
    bool phaseCompleteArmed = false;
    bool phaseDone = false;
    int shareListCategory = 0;

protected:
    // The construction step of every girl's class: builds the scene from `girl`.
    bool init(const GirlContent& girl);

private:
    struct CategoryLists {
        eng::ScrollView* thumbList = nullptr;
        int count = 0;
        std::array<eng::MenuItemImage*, kMaxThumbs> thumbItems = {};
        std::array<MenuTouchDown*, kMaxThumbs> thumbMenus = {};
    };

    static bool validCategory(int c) { return c >= 1 && c <= kMaxCategory; }
    eng::Sprite** featureSlot(Feature f);
    void buildDrawer();
    void buildBackground();
    void buildCharacter();
    void buildStrip();
    void buildList(const ListFrame& frame, const ListDef& list, int c);
    // Puts a saved choice back on the girl, right after the item's sprite has been added.
    void restoreChoice(MakeupItem item);
    void applyMusicFlag();
    void flyIn(int c, const ListDef& list);
    void thumbTapped(MakeupItem item, eng::MenuItem* thumb);
    void removeItem(const ItemDef& entry, int c);
    void applyItem(const ItemDef& entry, int c, int k);
    // The girl's sprites an item changes (both eyes for the eye colour); null where none.
    std::array<eng::Sprite*, 2> spritesOf(MakeupItem item) const;
    // The strip's tap at `touchPoint` on the page it rests on.
    void stripTap();
    // The icon the tap hits (the icon count: none), taking its category as the tapped one.
    std::size_t stripHit();
    // A category's prompt, asked for a moment after its first tap.
    void askTapPrompt(int c);
    // The burst and click of a tapped icon.
    void burstOnIcon(std::size_t icon);
    eng::Vec2 restOfPage(int page) const;
    void snapStrip(int page);
    // The strip icon of category `c`, or null.
    eng::Sprite* iconOf(int c) const;
    eng::Vec2 burstPoint(std::size_t icon) const;

    // The girl's table, taken once by the construction; never null after it.
    const GirlContent* m_girl = nullptr;
    SettingPannel* m_drawer = nullptr;  // null when it could not be built
    std::array<CategoryLists, kMaxCategory + 1> m_lists = {};
};

}  // namespace lumesca
