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
struct ScaleSpec {
    ScaleRule rule = ScaleRule::Uniform;
    float x = 1;
    float y = 1;
};
constexpr ScaleSpec Uniform(float f = 1) { return {ScaleRule::Uniform, f, f}; }
constexpr ScaleSpec Separate(float fx = 1, float fy = 1) { return {ScaleRule::Separate, fx, fy}; }
constexpr ScaleSpec XOnly() { return {ScaleRule::XOnly, 1, 1}; }

inline constexpr int kNoItem = -1;

// One sprite of the girl, in the order the construction adds them to the character container.
struct SpriteSpec {
    Feature feature;
    const char* picture;  // the picture it is made from
    float x, y;           // position in the container
    int z;                // 0 where it is added without one
    ScaleSpec scale;
    bool visible;            // as made, before a saved choice is put back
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

// How one item goes on the girl and comes off again.
struct ItemSpec {
    MakeupItem item;
    PictureFormat format;        // the girl's picture for file n
    const char* defaultPicture;  // her own look: the picture a choice of 0 shows or puts back
    AtZero atZero;
    // Taking the item off (a second tap on the worn thumbnail).
    bool removeHides;           // the sprite is hidden, else only retextured
    const char* removePicture;  // given to the sprite on removal; null gives none
    // The tapped thumbnail's pulse: peak then rest, factors of DesignScale; the tall-screen
    // pair where it differs (0 when not).
    float pulsePeak, pulseRest;
    float tallPulsePeak, tallPulseRest;
    // Star bursts when it goes on.
    int particleCount;
    std::array<float, 4> particles;  // x0, y0, x1, y1
    bool starsAtSprite = false;      // one burst at the sprite's own position value instead
};

// ---- thumbnail lists

// Rows of a fly-in: thumbnail n moves from startBase + startStep n to endBase + endStep n.
struct FlyRows {
    float startBase, startStep, endBase, endStep;
};
inline constexpr FlyRows kFlyRows{-1300, 130, 50, 130};
inline constexpr FlyRows kFlyRowsWide{-1300, 130, 60, 200};

struct ListSpec {
    MakeupItem item;
    PictureFormat thumbFormat;  // the thumbnail picture for file number
    int firstFile;
    int count;  // thumbnails; never more than kMaxThumbs
    int firstTag;
    ScaleSpec scale;          // of the thumbnails
    float tallFactor;         // Uniform factor on a tall screen, 0 = as on any other
    float firstRow, rowStep;  // content y of thumbnail k as built
    bool flyInAtBuild;        // hair: the thumbnails fly in while the scene starts
    float contentW, contentH;
    int flyCount;  // how many the opening's fly-in moves
    FlyRows fly;
    bool iconHop;  // the strip icon hops when the list opens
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

struct IconSpec {
    int page;  // 1..4
    MakeupItem item;
    const char* picture;
    float x, y;    // page-local
    bool centred;  // x is half the page's width instead
    BurstAt burst;
};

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

// How a studio times its voices and answers its strip. The US studio grew apart from the
// others and keeps its own ways in one place:
//  - no intro while it is built: the intro follows 0.5 s later, a second one at 3.0 s unless a
//    category was tapped; each category's prompt follows its first tap by 0.7 s;
//  - its praise gate is reopened by a repeating 5 s timer that the first praise starts, and
//    its praise never becomes the voice a later prompt stops;
//  - its strip locks for 2.0 s after a category tap, opens a category again when its icon is
//    tapped again, and opens nothing while the background still tints;
//  - its thumbnails count a touch inside the band scaled by DesignScaleY (hair up to 900);
//  - it leaves the sound flag to its drawer, polls no stored counters and ignores a cancel.
enum class StudioForm {
    Classic,
    US,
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
    GirlId girl;
    const char* className;
    // MakeupCategory number of each MakeupItem in this scene (0: the scene has no such
    // category), indexed by index(MakeupItem).
    std::array<int, kMakeupItemCount> category;

    const char* background;
    const char* tallBackground;
    bool tallSqueezeByY;  // the tall-screen squeeze is 0.8 x DesignScaleY, not DesignScale

    float containerDrop;  // units the character container is lowered by (not scaled)
    std::span<const SpriteSpec> sprites;
    std::span<const ItemSpec> items;
    std::span<const ListSpec> lists;
    bool listsFollowI5MovePos;

    float stripPanelX, stripPanelY;
    ScaleSpec stripPanelScale;
    int pageLayers;
    std::span<const IconSpec> icons;
    int earringFirstPage;  // page whose right icon is hit-tested first (0: none)

    // Eyes that follow the finger: lift of the gaze centre and follow factor.
    float eyeLift;
    float eyeFactor;
    float tallEyeFactor;

    // Voices.
    // The intro starts before the drawer is built, so with sound off the drawer's stop of
    // every effect cuts it at once (the others build the drawer first).
    bool introBeforeDrawer = false;
    float praiseGate;  // seconds before the next praise may play
    SparkleRule sparkle;
    StudioForm form = StudioForm::Classic;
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
const ItemSpec* FindItem(const GirlContent& girl, MakeupItem item);
const ListSpec* FindList(const GirlContent& girl, MakeupItem item);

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
