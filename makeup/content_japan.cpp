// The Japan girl's makeup studio (`Japanease_Girl_Makeup`): her lists sit at the panel's
// height without the tall-screen lift, and her hair is put on show whatever she wore.
// The tables here are laid out by hand, one entry to a row.
// clang-format off
#include "makeup/MakeupContent.hpp"

namespace lumesca {
namespace {

using F = Feature;
using I = MakeupItem;
// Turns an item into the plain int that a sprite row keeps as its last field, the choice to put
// back after that sprite. It must be constexpr because kSprites is, so index() has to stay usable
// at compile time.
constexpr int R(MakeupItem item) { return index(item); }

// Rows stand in building order, and a choice is put back after the row that names it, so that row
// must follow every sprite the choice changes. Eye colour changes both eyes, so it hangs on
// RightEye, the second of them. Hair is made hidden and relies on its ShowFirst rule in kItems to
// appear at choice 0. The pictures of the changeable features repeat the own look in kItems, so
// change the two together.
constexpr SpriteSpec kSprites[] = {
    {F::WhitePart, "Character4_WhitePart.png", 377.03f, 683.6f, 0, Uniform(), true},
    {F::LeftEye, "japaness_girl_default_eye-colour.png", 273.29f, 678.63f, 0, Uniform(), true},
    {F::RightEye, "japaness_girl_default_eye-colour.png", 472.88f, 677.77f, 0, Uniform(), true, R(I::EyeColour)},
    {F::Body, "Character4_Body.png", 384, 613, 0, Uniform(), true},
    {F::EyeShadow, "Japanease_Girl_Eye Shadow1.png", 374.11f, 685.76f, 0, Uniform(), false, R(I::EyeShadow)},
    {F::Eyeliner, "Japanease_Girl_Eye Line1.png", 385.03f, 241.41f, 0, Uniform(), false, R(I::Eyeliner)},
    {F::Eyelash, "Japanease_Girl_Eye Lash1.png", 374.11f, 689.65f, 2, Uniform(), false, R(I::Eyelash)},
    {F::Lips, "Japanease_Girl_Lips1.png", 374.11f, 513.08f, 0, Uniform(), true, R(I::Lipstick)},
    {F::Blush, "Japanease_Girl_Blush1.png", 371.09f, 540.96f, 0, Separate(), false, R(I::Blush)},
    {F::Hair, "Japanease_Girl_Hair1.png", 358.12f, 591.97f, 3, Uniform(), false, R(I::Hair)},
    {F::Earring, "Japanease_Girl_Ear rings1.png", 374.11f, 520, 4, Uniform(), true, R(I::Earring)},
};

// The %d takes the number of the choice, so lipstick 4 is Japanease_Girl_Lips4.png, while choice 0
// follows the AtZero column instead. Hair, eye colour and lipstick go back to a picture on
// removal; the other rows hide their sprite. The star count must agree with the x, y pairs after
// it: 1 goes with {384, 900}, 2 with {255, 578, 492, 578}.
constexpr ItemSpec kItems[] = {
    {I::Hair, "Japanease_Girl_Hair%d.png", "Japanease_Girl_Hair1.png", AtZero::ShowFirst, false,
     "Japanease_Girl_Hair1.png", 0.9f, 1.0f, 0, 0, 1, {384, 900}},
    {I::EyeColour, "Japanease_Girl_eye_colour_ (%d).png", "japaness_girl_default_eye-colour.png", AtZero::Retexture,
     false, "japaness_girl_default_eye-colour.png", 1.1f, 1.3f, 0, 0, 2, {255, 578, 492, 578}},
    {I::Lipstick, "Japanease_Girl_Lips%d.png", "Japanease_Girl_Lips1.png", AtZero::Nothing, false,
     "Japanease_Girl_Lips1.png", 0.95f, 0.8f, 0, 0, 1, {384, 317}},
    {I::EyeShadow, "Japanease_Girl_Eye Shadow%d.png", "Japanease_Girl_Eye Shadow1.png", AtZero::Retexture, true,
     "Japanease_Girl_Eye Shadow1.png", 0.9f, 0.8f, 0, 0, 2, {240, 630, 502, 630}},
    {I::Eyelash, "Japanease_Girl_Eye Lash%d.png", "Japanease_Girl_Eye Lash1.png", AtZero::Nothing, true, nullptr, 0.5f,
     0.6f, 0, 0, 2, {220, 590, 599, 590}},
    {I::Eyeliner, "Japanease_Girl_Eye Line%d.png", "Japanease_Girl_Eye Line1.png", AtZero::Nothing, true, nullptr,
     0.5f, 0.6f, 0, 0, 2, {220, 590, 499, 590}},
    {I::Blush, "Japanease_Girl_Blush%d.png", "Japanease_Girl_Blush1.png", AtZero::Retexture, true,
     "Japanease_Girl_Blush1.png", 0.6f, 0.7f, 0, 0, 2, {233, 415, 529, 415}},
    // She wears earring 1 by default; taking earrings off leaves her without any.
    {I::Earring, "Japanease_Girl_Ear rings%d.png", "Japanease_Girl_Ear rings1.png", AtZero::Retexture, true,
     "Japanease_Girl_Ear rings1.png", 1.1f, 1.3f, 0, 0, 2, {191, 463, 569, 472}},
};

// First file, count and first tag belong together: hair starts at file 2 with 9 thumbnails, so it
// uses files 2 to 10 and tags 2002 to 2010, and the tag less 2000 is the picture number. The
// content height must grow with the count: nine rows from 50 at step 130 end at 1090, within 1200.
constexpr ListSpec kLists[] = {
    {I::Hair, "Japanease_Girl_Hair_thumb_%d.png", 2, 9, 2002, Uniform(1), 0, 50, 130, true, 110, 1200, 9, kFlyRows,
     true},
    {I::EyeColour, "Japanease_Girl_Eyes_thumb_%d.png", 2, 9, 3002, Uniform(1.3f), 0, 50, 130, false, 110, 1200, 9,
     kFlyRows, true},
    {I::Eyeliner, "Japanease_Girl_Eye Line_thumb_%d.png", 1, 10, 4001, Uniform(0.6f), 0, 50, 130, false, 110, 1300, 10,
     kFlyRows, true},
    {I::Eyelash, "Japanease_Girl_Eye Lash_thumb_%d.png", 2, 9, 5002, Uniform(0.6f), 0, 50, 130, false, 130, 1200, 9,
     kFlyRows, true},
    {I::EyeShadow, "japanes_girl_eyeshadow_thumb (%d).png", 1, 10, 6001, Uniform(0.8f), 0, 50, 130, false, 110, 1300,
     10, kFlyRows, true},
    // Ten lipsticks, nine of which fly in; the tenth already stands at its row.
    {I::Lipstick, "Japanease_Girl_Lips_thumb_%d.png", 1, 10, 7001, Uniform(0.8f), 0, 50, 130, false, 120, 1250, 9,
     kFlyRows, true},
    {I::Blush, "Japanease_Girl_Blusher_thumb_%d.png", 1, 10, 8001, Uniform(0.7f), 0, 50, 120, false, 110, 1300, 10,
     kFlyRows, true},
    // The eleventh earring is built far beyond the list's end and never reached.
    {I::Earring, "Japanease_Girl_Earrings_thumb_%d.png", 1, 11, 9001, Uniform(1.3f), 0, 350, 450, false, 110, 1970, 10,
     kFlyRowsWide, true},
};

// The leading number is the strip page, with two icons to a page: x 214 bursts on the left, x 515
// on the right. The item column decides what an icon stands for, not its picture name; the
// eyeliner icon uses Dubai_Girl_neckleas.png.
constexpr IconSpec kIcons[] = {
    {1, I::Hair, "Dubai_Girl_comb.png", 214, 165, false, BurstAt::Left},
    {1, I::EyeColour, "Dubai_Girl_eye colour.png", 515, 175, false, BurstAt::Right},
    {2, I::Lipstick, "Dubai_Girl_lips1.png", 214, 205, false, BurstAt::Left},
    {2, I::EyeShadow, "Dubai_Girl_eye shadow.png", 515, 173, false, BurstAt::Right},
    {3, I::Eyelash, "Dubai_Girl_eye lash.png", 214, 200, false, BurstAt::Left},
    {3, I::Eyeliner, "Dubai_Girl_neckleas.png", 515, 160, false, BurstAt::Right},
    {4, I::Blush, "Dubai_Girl_blush.png", 214, 193, false, BurstAt::Left},
    {4, I::Earring, "Dubai_Girl_ear ring.png", 515, 200, false, BurstAt::Right},
};

}  // namespace

// The category numbers follow a fixed item order, and the four zeros at the end are necklace, bow,
// nose ring and bindi, which have no row in her tables. Designated initialisers must keep the
// order in which GirlContent declares its members; one left out, such as form, takes its default.
constexpr GirlContent kJapanMakeup{
    .girl = GirlId::Japan,
    .className = "Japanease_Girl_Makeup",
    .category = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0},
    .background = "japan_girl_Background.png",
    .tallBackground = "japan_girl_Background_I-5.png",
    .tallSqueezeByY = false,
    .containerDrop = 30,
    .sprites = kSprites,
    .items = kItems,
    .lists = kLists,
    .listsFollowI5MovePos = false,
    .stripPanelX = 383,
    .stripPanelY = 79,
    .stripPanelScale = Separate(),
    .pageLayers = 5,
    .icons = kIcons,
    .earringFirstPage = 0,
    .eyeLift = 50,
    .eyeFactor = 0.0165f,
    .tallEyeFactor = 0.0165f,
    .praiseGate = 5,
    .sparkle = SparkleRule::ByCategory,
    .onceFlags = OnceFlags::Both,
};

}  // namespace lumesca
// clang-format on
