// The US girl's makeup studio (`Phase6_US`): every sprite stretched with the screen, eyes that
// follow more keenly, and her own timing of voices and strip (see the switches at the end).
// The tables here are laid out by hand, one entry to a row.
// clang-format off
#include "makeup/MakeupContent.hpp"

namespace lumesca {
namespace {

using F = Feature;
using I = MakeupItem;
// Gives the last field of a sprite row, the choice put back after that sprite, as an int. Rows
// without a choice of their own, such as WhitePart, leave the field out and take the default that
// SpriteSpec gives it.
constexpr int R(MakeupItem item) { return index(item); }

// The visible column sets her bare look: eyes, lips and hair show from the start, while eye
// shadow, eyeliner, eyelash, blush, earring and bow wait hidden for a choice. Because every item
// uses AtZero::Nothing, these flags and pictures alone decide what she looks like at choice 0. The
// bow starts from picture 10, not 1, and kItems names the same picture as its own look, so the two
// must change together.
constexpr SpriteSpec kSprites[] = {
    {F::WhitePart, "Character6_WhitePart.png", 370, 686, 0, Separate(), true},
    {F::LeftEye, "default_us_eye-colour.png", 280, 687, 0, Separate(), true},
    {F::RightEye, "default_us_eye-colour.png", 463, 685, 0, Separate(), true},
    // Her eye colour is put back once the body is in place.
    {F::Body, "Character6_Body.png", 384, 613, 0, Separate(), true, R(I::EyeColour)},
    {F::EyeShadow, "Phase6_EyeShadow_Char_1.png", 371, 706, 0, Separate(), false, R(I::EyeShadow)},
    {F::Eyeliner, "Phase6_EyeLiner_Char_1.png", 364, 340, 0, Separate(), false, R(I::Eyeliner)},
    {F::Eyelash, "Phase6_EyeLash_Char_1.png", 374, 691.5f, 2, Separate(), false, R(I::Eyelash)},
    {F::Lips, "Phase6_Lips_Char_1.png", 375, 540, 0, Separate(), true, R(I::Lipstick)},
    {F::Blush, "Phase6_Blush_Char_1.png", 367, 576, 0, Separate(), false, R(I::Blush)},
    {F::Hair, "Phase6_Hair_Char_1.png", 384, 528, 3, Separate(), true, R(I::Hair)},
    {F::Earring, "Phase6_EarRings_Char_1.png", 375, 510, 4, Separate(), false, R(I::Earring)},
    {F::Bow, "Phase6_Bow_Char_10.png", 300, 916, 4, Separate(), false, R(I::Bow)},
};

// AtZero::Nothing works in every row because the sprites already carry the right picture and
// visibility when they are made. Removal mirrors that: the three features visible at the start,
// hair, eye colour and lipstick, go back to a picture, and the rest are hidden. The pulse columns
// give peak, then rest, and the rest scale need not be 1: eye colour goes to 1.1 and settles at
// 1.3, lipstick goes to 0.7 and settles at 0.8.
constexpr ItemSpec kItems[] = {
    {I::Hair, "Phase6_Hair_Char_%d.png", "Phase6_Hair_Char_1.png", AtZero::Nothing, false, "Phase6_Hair_Char_1.png",
     0.9f, 1.0f, 0, 0, 1, {384, 900}},
    {I::EyeColour, "Phase6_EyeColour_Char_%d.png", "default_us_eye-colour.png", AtZero::Nothing, false,
     "default_us_eye-colour.png", 1.1f, 1.3f, 0, 0, 2, {255, 647, 492, 578}},
    {I::Lipstick, "Phase6_Lips_Char_%d.png", "Phase6_Lips_Char_1.png", AtZero::Nothing, false, "Phase6_Lips_Char_1.png",
     0.7f, 0.8f, 0, 0, 1, {384, 500}},
    {I::EyeShadow, "Phase6_EyeShadow_Char_%d.png", "Phase6_EyeShadow_Char_1.png", AtZero::Nothing, true,
     "Phase6_EyeShadow_Char_1.png", 0.7f, 0.8f, 0, 0, 2, {240, 630, 502, 630}},
    {I::Eyelash, "Phase6_EyeLash_Char_%d.png", "Phase6_EyeLash_Char_1.png", AtZero::Nothing, true, nullptr, 0.7f, 0.8f,
     0, 0, 2, {220, 670, 599, 590}},
    {I::Eyeliner, "Phase6_EyeLiner_Char_%d.png", "Phase6_EyeLiner_Char_1.png", AtZero::Nothing, true,
     "Phase6_EyeLiner_Char_1.png", 0.9f, 1.0f, 0, 0, 2, {220, 650, 499, 590}},
    {I::Blush, "Phase6_Blush_Char_%d.png", "Phase6_Blush_Char_1.png", AtZero::Nothing, true, "Phase6_Blush_Char_1.png",
     0.9f, 1.0f, 0, 0, 2, {233, 555, 529, 415}},
    {I::Earring, "Phase6_EarRings_Char_%d.png", "Phase6_EarRings_Char_1.png", AtZero::Nothing, true,
     "Phase6_EarRings_Char_1.png", 1.1f, 1.3f, 0, 0, 2, {191, 510, 569, 472}},
    // Her bow list is built, but nothing on her strip opens it.
    {I::Bow, "Phase6_Bow_Char_%d.png", "Phase6_Bow_Char_10.png", AtZero::Nothing, true, nullptr, 1.0f, 1.0f, 0, 0, 0,
     {}},
};

// In every list the first tag ends in the first file number, so a tag leads back to its picture:
// eyelash runs over files 1 to 9 with tags 5001 to 5009, eye colour over files 2 to 10 with tags
// 3002 to 3010. Keep that when a thumbnail is added or dropped. The lipstick list has ten
// thumbnails but a fly-in count of nine; its tenth row, at 50 + 9 * 130 = 1220, still lies within
// the height of 1250.
constexpr ListSpec kLists[] = {
    {I::Hair, "Phase6_Thumb_Hair_%d.png", 2, 9, 2002, Uniform(1), 0, 50, 130, true, 110, 1200, 9, kFlyRows, true},
    {I::EyeColour, "Phase6_Thumb_EyeColour_%d.png", 2, 9, 3002, Uniform(1.3f), 0, 50, 130, false, 110, 1200, 9,
     kFlyRows, true},
    {I::Eyeliner, "Phase6_Thumb_EyeLiner_%d.png", 1, 10, 4001, Uniform(1), 0, 50, 130, false, 110, 1300, 10, kFlyRows,
     true},
    {I::Eyelash, "Phase6_Thumb_EyeLash_%d.png", 1, 9, 5001, Uniform(0.8f), 0, 50, 130, false, 130, 1150, 9, kFlyRows,
     true},
    {I::EyeShadow, "Phase6_Thumb_EyeShadow_%d.png", 1, 10, 6001, Uniform(0.8f), 0, 50, 130, false, 110, 1300, 10,
     kFlyRows, true},
    {I::Lipstick, "Phase6_Thumb_Lips_%d.png", 1, 10, 7001, Uniform(0.8f), 0, 50, 130, false, 120, 1250, 9, kFlyRows,
     true},
    {I::Blush, "Phase6_Thumb_Blusher_%d.png", 1, 10, 8001, Uniform(1), 0, 50, 120, false, 110, 1300, 10, kFlyRows, true},
    {I::Earring, "Phase6_Thumb_BluEaring_%d.png", 1, 10, 9001, Uniform(1.3f), 0, 350, 450, false, 110, 1970, 10,
     kFlyRowsWide, true},
    // The necklace and bow lists share their tags; each calls its own handler.
    {I::Necklace, "Phase6_Thumb_Neckless_%d.png", 1, 10, 10001, Separate(), 0, 350, 300, false, 110, 1970, 10,
     kFlyRowsWide, true},
    {I::Bow, "Phase6_Thumb_BluBow_%d.png", 1, 10, 10001, Separate(), 0, 350, 300, false, 110, 1970, 10, kFlyRowsWide,
     true},
};

// Eight of the ten lists get an icon, two to each of the pages 1 to 4; necklace and bow have none.
// An icon needs a row in kLists for the same item, and the order here is that of the strip, not of
// the lists.
constexpr IconSpec kIcons[] = {
    {1, I::Hair, "Dubai_Girl_comb.png", 214, 165, false, BurstAt::Left},
    {1, I::EyeColour, "Dubai_Girl_eye colour.png", 515, 170, false, BurstAt::Right},
    {2, I::Lipstick, "Dubai_Girl_lips1.png", 214, 200, false, BurstAt::Left},
    {2, I::EyeShadow, "Dubai_Girl_eye shadow.png", 515, 170, false, BurstAt::Right},
    {3, I::Eyelash, "Dubai_Girl_eye lash.png", 214, 205, false, BurstAt::Left},
    {3, I::Eyeliner, "Dubai_Girl_neckleas.png", 515, 160, false, BurstAt::Right},
    {4, I::Blush, "Dubai_Girl_blush.png", 214, 190, false, BurstAt::Left},
    {4, I::Earring, "Dubai_Girl_ear ring.png", 515, 200, false, BurstAt::Right},
};

}  // namespace

// All ten of her lists have a category here, necklace 9 and bow 10, and only nose ring and bindi
// stay 0. The eyes use 0.021 where the Japan and Western girls use 0.0165, about 27 percent more,
// and 0.019 on tall screens, about 15 percent more. StudioForm::US selects her own form of the
// studio; the Japan and Western entries leave that member at its default.
constexpr GirlContent kUSMakeup{
    .girl = GirlId::US,
    .className = "Phase6_US",
    .category = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0},
    .background = "us_girl_Background.png",
    .tallBackground = "us_girl_Background_I-5.png",
    .tallSqueezeByY = false,
    .containerDrop = 30,
    .sprites = kSprites,
    .items = kItems,
    .lists = kLists,
    .listsFollowI5MovePos = true,
    .stripPanelX = 383,
    .stripPanelY = 79,
    .stripPanelScale = Separate(1, 1.2f),
    .pageLayers = 5,
    .icons = kIcons,
    .earringFirstPage = 0,
    .eyeLift = 40,
    .eyeFactor = 0.021f,
    .tallEyeFactor = 0.019f,
    .praiseGate = 5,
    .sparkle = SparkleRule::ByCategory,
    .form = StudioForm::US,
    .onceFlags = OnceFlags::Done,
};

}  // namespace lumesca
// clang-format on
