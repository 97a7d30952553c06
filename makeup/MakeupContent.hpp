// What a makeup scene shows and offers, per girl, as plain constant data. One scene design
// (makeup/MakeupScene.hpp) reads one GirlContent; the six girls' tables live in their own
// files (makeup/content_india.cpp and its siblings), so a test can check them without building
// a scene. Everything here is in design units; scales are factors of the design-space ones.
//
// Items and category numbers. `MakeupItem` names what an item is (hair, bindi...), the same
// for every girl. The number a girl's scene gives a category (`MakeupCategory`, 1..10) picks its
// sparkle clip and voice prompt and indexes the scene's per-category arrays; 1 to 8 mean the
// same everywhere, 9 and 10 do not (India's nose ring and bindi, Dubai's necklace, Western's
// bow, the US necklace and bow), so each girl's table carries its own numbers.
//
// Numbering of thumbnails. A thumbnail's choice number k is its tag minus the list's tag base
// and is what the choice global stores; it puts on picture n = k + (firstFile - first k). Where
// a list's files start at 2 but its tags at base + 1, n is k + 1, and the construction adds
// the one again when it restores the look.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>

#include "common/GirlId.hpp"
#include "common/PictureFormat.hpp"

namespace lumesca {

enum class MakeupItem : int {
    Hair,
    EyeColour,
    Lipstick,
    EyeShadow,
    Eyelash,
    Eyeliner,
    Blush,
    Earring,
    Necklace,
    Bow,
    NoseRing,
    Bindi,
};
inline constexpr int kMakeupItemCount = 12;
constexpr int index(MakeupItem item) { return static_cast<int>(item); }

// The largest category number and the most thumbnails one list holds.
inline constexpr int kMaxCategory = 10;
inline constexpr int kMaxThumbs = 11;

// The choice global that keeps an item between visits (hair_var, EyeLense_var, ...).
int& ChoiceGlobal(MakeupItem item);
const char* ChoiceGlobalName(MakeupItem item);

// ---- the girl's sprites

// The sprites of the girl, one member of the scene each.
enum class Feature : int {
    WhitePart,
    LeftEye,
    RightEye,
    Body,
    Dress,
    EyeShadow,
    Eyeliner,
    DefaultEyeliner,
    Eyelash,
    Lips,
    Blush,
    DefaultHair,
    Hair,
    Earring,
    Necklace,
    Bow,
    Bindi,
};
inline constexpr int kFeatureCount = 17;

enum class ScaleRule {
    Uniform,   // x times DesignScale on both axes
    Separate,  // x times DesignScaleX across, y times DesignScaleY up
    XOnly,     // DesignScale across, 1 up
};
struct ScaleDef {
    ScaleRule rule = ScaleRule::Uniform;
    float x = 1;
    float y = 1;
};
constexpr ScaleDef Uniform(float f = 1) { return {ScaleRule::Uniform, f, f}; }
constexpr ScaleDef Separate(float fx = 1, float fy = 1) { return {ScaleRule::Separate, fx, fy}; }
constexpr ScaleDef XOnly() { return {ScaleRule::XOnly, 1, 1}; }

inline constexpr int kNoItem = -1;

// One sprite of the girl, in the order the construction adds them to the character container.
// A row names what differs from these defaults.
struct SpriteDef {
    Feature feature = Feature::WhitePart;
    const char* picture = nullptr;  // the picture it is made from
    float x = 0, y = 0;             // position in the container, design units
    int z = 0;                      // 0 where it is added without one
    ScaleDef scale = Uniform();
    bool visible = true;     // as made, before a saved choice is put back
    int restores = kNoItem;  // the MakeupItem whose saved choice is put back right after it
};

// What the construction does with a sprite whose choice global is 0.
enum class AtZero {
    Retexture,          // gives it its first picture again; visibility as made
    ShowFirst,          // makes it visible with its first picture (Japan's hair)
    ShowDefaultSprite,  // the separate default sprite stays on show (Western's hair)
    ResetEyes,          // both eyes back to the default picture at DesignScale (Western)
    Nothing,
};

// How one item goes on the girl and comes off again. A row names what differs from these
// defaults; the format has none, so a row without one does not build.
struct ItemDef {
    MakeupItem item = MakeupItem::Hair;
    PictureFormat format;                  // the girl's picture for file n
    const char* defaultPicture = nullptr;  // her own look: the picture a choice of 0 shows or puts back
    AtZero atZero = AtZero::Retexture;
    // Taking the item off (a second tap on the worn thumbnail).
    bool removeHides = false;             // the sprite is hidden, else only retextured
    const char* removePicture = nullptr;  // given to the sprite on removal; null gives none
    // The tapped thumbnail's pulse: peak then rest, factors of DesignScale; the tall-screen
    // pair where it differs (0 when not).
    float pulsePeak = 0.9f, pulseRest = 1.0f;
    float tallPulsePeak = 0, tallPulseRest = 0;
    // Star bursts when it goes on.
    int particleCount = 0;                // 0..2
    std::array<float, 4> particles = {};  // x0, y0, x1, y1, design units
    bool starsAtSprite = false;           // one burst at the sprite's own position value instead
};

// ---- thumbnail lists

// Rows of a fly-in: thumbnail n moves from startBase + startStep n to endBase + endStep n.
struct FlyRows {
    float startBase = 0, startStep = 0, endBase = 0, endStep = 0;
};
inline constexpr FlyRows kFlyRows{-1300, 130, 50, 130};
inline constexpr FlyRows kFlyRowsWide{-1300, 130, 60, 200};

// One girl's thumbnail list of an item. A row names what differs from these defaults; the
// format and the first tag have none worth guessing.
struct ListDef {
    MakeupItem item = MakeupItem::Hair;
    PictureFormat thumbFormat;  // the thumbnail picture for file number
    int firstFile = 1;
    int count = 10;  // thumbnails; never more than kMaxThumbs
    int firstTag = 0;
    ScaleDef scale = Uniform();          // of the thumbnails
    float tallFactor = 0;                // Uniform factor on a tall screen, 0 = as on any other
    float firstRow = 50, rowStep = 130;  // content y of thumbnail k as built, design units
    bool flyInAtBuild = false;           // hair: the thumbnails fly in while the scene starts
    float contentW = 110, contentH = 1300;
    int flyCount = count;  // how many the opening's fly-in moves
    FlyRows fly = kFlyRows;
    bool iconHop = true;  // the strip icon hops when the list opens
};

// What every girl's list of an item shares: tags, frame and the handler's name.
struct ListFrame {
    MakeupItem item;
    int listTag;
    int tagBase;
    float viewWidth;  // visible width; the height is 600 (hair: minus I5_Height)
    float x;          // lower-left corner x; y is 300 (plus I5_move_pos)
    const char* handler;
};
// In the order the lists are built.
inline constexpr ListFrame kListFrames[] = {
    {MakeupItem::Hair, 2000, 2000, 110, 650, "Hair_Thumb_Panel_Touch"},
    {MakeupItem::EyeColour, 3000, 3000, 110, 650, "eyecolor_Thumb_Panel_Touch"},
    {MakeupItem::Eyeliner, 4000, 4000, 110, 650, "eyeliner_Thumb_Panel_Touch"},
    {MakeupItem::Eyelash, 5000, 5000, 110, 645, "eyelash_Thumb_Panel_Touch"},
    {MakeupItem::EyeShadow, 6000, 6000, 110, 650, "eyeshadow_Thumb_Panel_Touch"},
    {MakeupItem::Lipstick, 7000, 7000, 150, 650, "lipstick_Thumb_Panel_Touch"},
    {MakeupItem::Blush, 8000, 8000, 110, 655, "blush_Thumb_Panel_Touch"},
    {MakeupItem::Earring, 9000, 9000, 110, 650, "earring_Thumb_Panel_Touch"},
    {MakeupItem::Necklace, 15000, 10000, 110, 650, "nackless_Thumb_Panel_Touch"},
    {MakeupItem::Bow, 17000, 10000, 110, 650, "bow_Thumb_Panel_Touch"},
};
// The frame of an item's list, or null for items that never have one (nose ring, bindi).
const ListFrame* ListFrameFor(MakeupItem item);

// ---- the category strip

enum class BurstAt {
    Left,   // where page 1's left icon stands
    Right,  // where page 1's right icon stands
    Own,    // the icon's own position
};

struct IconDef {
    int page = 1;  // 1..4
    MakeupItem item = MakeupItem::Hair;
    const char* picture = nullptr;
    float x = 0, y = 0;    // page-local, design units
    bool centred = false;  // x is half the page's width instead
    BurstAt burst = BurstAt::Own;
};

// The strip as most girls have it: eight slots, two to a page, left then right. Each girl's
// strip is this table with her own changes (StripWith).
inline constexpr std::size_t kStripSlots = 8;
// clang-format off
inline constexpr IconDef kStripIcons[kStripSlots] = {
    {.page = 1, .item = MakeupItem::Hair, .picture = "Dubai_Girl_comb.png", .x = 214, .y = 165, .burst = BurstAt::Left},
    {.page = 1, .item = MakeupItem::EyeColour, .picture = "Dubai_Girl_eye colour.png", .x = 515, .y = 175,
     .burst = BurstAt::Right},
    {.page = 2, .item = MakeupItem::Lipstick, .picture = "Dubai_Girl_lips1.png", .x = 214, .y = 205,
     .burst = BurstAt::Left},
    {.page = 2, .item = MakeupItem::EyeShadow, .picture = "Dubai_Girl_eye shadow.png", .x = 515, .y = 173,
     .burst = BurstAt::Right},
    {.page = 3, .item = MakeupItem::Eyelash, .picture = "Dubai_Girl_eye lash.png", .x = 214, .y = 200,
     .burst = BurstAt::Left},
    // The eyeliner's icon is the necklace picture, as the artwork has it.
    {.page = 3, .item = MakeupItem::Eyeliner, .picture = "Dubai_Girl_neckleas.png", .x = 515, .y = 160,
     .burst = BurstAt::Right},
    {.page = 4, .item = MakeupItem::Blush, .picture = "Dubai_Girl_blush.png", .x = 214, .y = 193,
     .burst = BurstAt::Left},
    {.page = 4, .item = MakeupItem::Earring, .picture = "Dubai_Girl_ear ring.png", .x = 515, .y = 200,
     .burst = BurstAt::Right},
};
// clang-format on

// The strip picture of an item's icon in whatever slot it stands: the shared slot's picture,
// and for the necklace (which has no slot of its own) the necklace picture.
constexpr const char* IconPicture(MakeupItem item) {
    if (item == MakeupItem::Necklace) return "Dubai_Girl_neckleas.png";
    for (const IconDef& icon : kStripIcons)
        if (icon.item == item) return icon.picture;
    return nullptr;
}

// One girl's change to a slot of kStripIcons: what it names replaces the shared value, an item
// brings its own picture, and a removed slot leaves her strip.
struct IconChange {
    std::size_t slot = 0;  // index into kStripIcons
    std::optional<MakeupItem> item = std::nullopt;
    std::optional<float> x = std::nullopt, y = std::nullopt;
    std::optional<bool> centred = std::nullopt;
    std::optional<BurstAt> burst = std::nullopt;
    bool removed = false;
};

// A girl's strip icons, in slot order.
struct StripIcons {
    std::array<IconDef, kStripSlots> icons = {};
    std::size_t count = 0;
    constexpr std::span<const IconDef> view() const { return {icons.data(), count}; }
};

// The shared strip with `changes` made. A change naming a slot past the strip fails the build.
consteval StripIcons StripWith(std::initializer_list<IconChange> changes = {}) {
    std::array<IconDef, kStripSlots> slots = {};
    std::array<bool, kStripSlots> removed = {};
    for (std::size_t i = 0; i < kStripSlots; ++i) slots[i] = kStripIcons[i];
    for (const IconChange& c : changes) {
        if (c.slot >= kStripSlots) throw "a strip change names a slot the strip does not have";
        IconDef& icon = slots[c.slot];
        if (c.item) {
            icon.item = *c.item;
            icon.picture = IconPicture(*c.item);
        }
        if (c.x) icon.x = *c.x;
        if (c.y) icon.y = *c.y;
        if (c.centred) icon.centred = *c.centred;
        if (c.burst) icon.burst = *c.burst;
        removed[c.slot] = removed[c.slot] || c.removed;
    }
    StripIcons strip;
    for (std::size_t i = 0; i < kStripSlots; ++i)
        if (!removed[i]) strip.icons[strip.count++] = slots[i];
    return strip;
}

// ---- voices and sounds

// The voice prompt of a category's first opening in a visit: one clip, or one of two picked by
// a random bit (odd picks the first); no clip at all for the eyeliner.
struct CategoryPrompt {
    MakeupItem item;
    const char* first;
    const char* second;
};
inline constexpr CategoryPrompt kCategoryPrompts[] = {
    {MakeupItem::Hair, "select a beautiful hair style .mp3", "let's make a nice hair style .mp3"},
    {MakeupItem::EyeColour, "choose a nice eye color lence .mp3", nullptr},
    {MakeupItem::Lipstick, "time to pick a nice color lips stick .mp3", nullptr},
    {MakeupItem::EyeShadow, "hey i wish to do eye shadow .mp3", nullptr},
    {MakeupItem::Eyelash, "let me put a nice eye lashes .mp3", nullptr},
    {MakeupItem::Blush, "time to do nice shade of blush .mp3", nullptr},
    {MakeupItem::Earring, "i wish to wear nice ear rings today .mp3", nullptr},
    {MakeupItem::Necklace, "select a sparkling neckless .mp3", "select a gorgerous and nice neckless .mp3"},
    {MakeupItem::Bow, "pick a beautiful bow for me .mp3", nullptr},
};
const CategoryPrompt* PromptFor(MakeupItem item);

// Praise after an item goes on, drawn at random, repeats allowed.
inline constexpr const char* kPraisePool[10] = {
    "fantastic .mp3", "gorgeous.mp3", "hmm i loved it .mp3", "i loved it .mp3",      "lovely .mp3",
    "marvelous .mp3", "superb .mp3",  "that's awesome.mp3",  "that's beautiful.mp3", "this looks unique .mp3",
};
inline constexpr const char* kSparkleClips[5] = {"sparkle 1.mp3", "sparkle 2.mp3", "sparkle 3.mp3", "sparkle 4.mp3",
                                                 "sparkle 5.mp3"};
// The sparkle of a category number: hair and eyeliner clip 1, eye colour and blush 2, lipstick
// and earring 3, eye shadow and the ninth 4, eyelash and the tenth 5; null for any other.
constexpr const char* SparkleFor(int category) {
    return category >= 1 && category <= 10 ? kSparkleClips[(category - 1) % 5] : nullptr;
}

enum class SparkleRule {
    ByCategory,  // clip by the category of the tapped icon
    Random,      // one of the five at random
};

// A thumbnail counts only inside the band its list shows (the list runs from 300 to 900).
inline constexpr float kThumbBandLow = 295;
inline constexpr float kThumbBandHigh = 895;

// How a studio speaks and answers its strip. The US studio grew apart from the others; what
// it does differently is code of its own (the form), what it times and where it draws its
// lines is data in its table (GirlContent):
//  - its voices are its own prompts and intros (USPromptFor); a category's prompt follows its
//    first tap instead of the list's opening;
//  - its praise gate is reopened by a repeating 5 s timer that the first praise starts, and
//    its praise never becomes the voice a later prompt stops;
//  - while its strip is locked after a category tap it opens nothing, it opens a category
//    again when its icon is tapped again, and opens nothing while the background still tints.
enum class StudioForm {
    Classic,
    US,
};

// Who puts the stored sound flag on the volumes as a studio opens.
enum class SoundFlagBy {
    Studio,  // the studio itself, as it is built
    Drawer,  // only the settings drawer, when its sound button is pressed
};

// Which once-flags a studio keeps for its celebration: armed until it fires, done once it has
// fired, or both (Japan). Either way it fires once per visit.
enum class OnceFlags {
    Armed,
    Done,
    Both,
};

// ---- one girl

struct GirlContent {
    GirlId girl = GirlId::India;
    const char* className = "";
    // MakeupCategory number of each MakeupItem in this scene (0: the scene has no such
    // category), indexed by index(MakeupItem).
    std::array<int, kMakeupItemCount> category = {};

    const char* background = nullptr;
    const char* tallBackground = nullptr;
    bool tallSqueezeByY = false;  // the tall-screen squeeze is 0.8 x DesignScaleY, not DesignScale

    float containerDrop = 0;  // units the character container is lowered by (not scaled)
    std::span<const SpriteDef> sprites = {};
    std::span<const ItemDef> items = {};
    std::span<const ListDef> lists = {};
    bool listsFollowI5MovePos = false;

    float stripPanelX = 0, stripPanelY = 0;  // design units
    ScaleDef stripPanelScale = Uniform();
    int pageLayers = 4;
    std::span<const IconDef> icons = {};
    int earringFirstPage = 0;  // page whose right icon is hit-tested first (0: none)
    // After a category tap the strip takes no other tap for this long, seconds (0: never).
    float stripLockSeconds = 0;

    // Eyes that follow the finger: lift of the gaze centre and follow factor.
    float eyeLift = 0;
    float eyeFactor = 0;
    float tallEyeFactor = 0;
    // A cancelled touch puts the eyes back at rest (else they wait for the next release).
    bool answersCancel = true;

    // The thumbnails' touch band (kThumbBandLow up to kThumbBandHigh) is scaled by
    // DesignScaleY, and the hair list's band reaches hairBandHigh.
    bool thumbBandScales = false;
    float hairBandHigh = kThumbBandHigh;

    // Voices.
    // The intro starts before the drawer is built, so with sound off the drawer's stop of
    // every effect cuts it at once (the others build the drawer first).
    bool introBeforeDrawer = false;
    // Seconds after construction that the studio's own intro plays, and its second intro
    // (unless a category was tapped first); 0 for the first speaks the shared intro while the
    // studio is built, 0 for the second plays none.
    float introDelay = 0;
    float secondIntroDelay = 0;
    // Seconds after a category's first tap that its prompt plays (0: as its list opens).
    float tapPromptDelay = 0;
    float praiseGate = 5;  // seconds before the next praise may play
    SparkleRule sparkle = SparkleRule::ByCategory;
    StudioForm form = StudioForm::Classic;
    SoundFlagBy soundFlag = SoundFlagBy::Studio;
    // The stored mini-game counters are polled while the studio runs.
    bool pollsStoredCounters = true;
    // Seconds after construction that touches are turned on again (0: not at all).
    float touchOnDelay = 2;
    OnceFlags onceFlags = OnceFlags::Armed;
};

// The content of a makeup girl; null for a number without one.
const GirlContent* MakeupContentFor(int girlId);

extern const GirlContent kIndiaMakeup;
extern const GirlContent kEgyptMakeup;
extern const GirlContent kDubaiMakeup;
extern const GirlContent kJapanMakeup;
extern const GirlContent kWesternMakeup;
extern const GirlContent kUSMakeup;

// The US studio's prompt by `voiceIndex` (1 the intro, c + 1 for category c); null where the
// index names none. Index 12 is ".mp3", a name without a clip, which plays nothing.
const char* USPromptFor(int voiceIndex);
inline constexpr const char* kUSSecondIntro = "i wish to get ready like a girl from U.S.mp3";

// Lookups into one girl's table; null when she has none.
const ItemDef* FindItem(const GirlContent& girl, MakeupItem item);
const ListDef* FindList(const GirlContent& girl, MakeupItem item);

// The choice numbers a list offers: [first, last]; an empty range (first > last) when the girl
// has no list for the item.
struct ChoiceRange {
    int first, last;
    bool contains(int k) const { return k >= first && k <= last; }
};
ChoiceRange ChoicesOf(const GirlContent& girl, MakeupItem item);
// The file number that choice k puts on (k plus the list's offset).
int FileFor(const GirlContent& girl, MakeupItem item, int k);

}  // namespace lumesca
