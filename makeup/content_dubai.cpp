// The Dubai girl's makeup studio (`Dubai_Girl_Makeup`): no eyeliner, a necklace instead, and
// her blush on the third page of the strip.
// The tables here are laid out by hand, one entry to a row.
// clang-format off
#include "makeup/MakeupContent.hpp"

namespace lumesca {
namespace {

using F = Feature;
using I = MakeupItem;
// The number of an item as the sprite rows below store it, the same index by which
// `MakeupScene::categoryOf` reads the girl's category table. It has to stay constexpr because a
// constexpr table calls it.
constexpr int R(MakeupItem item) { return index(item); }

// Row order is building order. `restoreChoice` runs right after an item's sprite has been added,
// so the eye colour is named on the right eye's row, when both eyes are there to be changed. The
// white part and the eyes come before the body so that, on the same layer 0, the body covers them.
// The necklace is on layer 1 and so stays above the dress, although the dress is added last.
constexpr SpriteSpec kSprites[] = {
    {F::WhitePart, "Character3_WhitePart.png", 393.02f, 648.81f, 0, Uniform(), true},
    {F::LeftEye, "duabi_girl_defalut_eye-colour.png", 275.29f, 649.7f, 0, Uniform(1.1f), true},
    {F::RightEye, "duabi_girl_defalut_eye-colour.png", 511.78f, 649.86f, 0, Uniform(1.1f), true, R(I::EyeColour)},
    {F::Body, "Character3_Body.png", 386, 543, 0, Uniform(), true},
    {F::EyeShadow, "Dubai_Girl_eye_shadow_ (1).png", 391.08f, 663.72f, 0, Uniform(), true, R(I::EyeShadow)},
    {F::Eyelash, "Dubai_Girl_eye_lash_ (1).png", 397.02f, 675.82f, 2, Uniform(), false, R(I::Eyelash)},
    {F::Lips, "Dubai_Girl_lips_ (1).png", 399.07f, 460.99f, 0, Uniform(), true, R(I::Lipstick)},
    {F::Blush, "Dubai_Girl_blush_ (1).png", 394, 455.16f, 0, Separate(), false, R(I::Blush)},
    {F::Hair, "Dubai_Girl_hair_ (1).png", 409.02f, 336.29f, 3, Uniform(), true, R(I::Hair)},
    {F::Earring, "Dubai_Girl_rar_ring_ (1).png", 394, 478.07f, 4, Separate(), false, R(I::Earring)},
    {F::Necklace, "Dubai_Girl_neckleas_ (1).png", 413.01f, 183.49f, 1, Separate(), false, R(I::Necklace)},
    {F::Dress, "Character3_Dress.png", 383.08f, 140.7f, 0, Separate(), true},
};

// The second of the two scales is where a thumbnail's pulse comes to rest, so it goes with the
// scale in `kLists`: lipstick has 0.7 in both. The number before each brace counts the x, y points
// inside it: 1 for hair, 2 for blush, 0 for the necklace's empty braces. Eyelash has null where
// the other rows name a picture, so code that reads that column has to check it.
constexpr ItemSpec kItems[] = {
    {I::Hair, "Dubai_Girl_hair_ (%d).png", "Dubai_Girl_hair_ (1).png", AtZero::Retexture, false,
     "Dubai_Girl_hair_ (1).png", 0.9f, 1.0f, 0, 0, 1, {384, 900}},
    {I::EyeColour, "Dubai_Girl_Eyecolor_ (%d).png", "duabi_girl_defalut_eye-colour.png", AtZero::Retexture, false,
     "duabi_girl_defalut_eye-colour.png", 0.9f, 1.0f, 0, 0, 2, {255, 578, 492, 578}},
    {I::Lipstick, "Dubai_Girl_lips_ (%d).png", "Dubai_Girl_lips_ (1).png", AtZero::Retexture, false,
     "Dubai_Girl_lips_ (1).png", 0.95f, 0.7f, 0, 0, 1, {384, 400}},
    // She shows eye shadow 1 by default, yet taking eye shadow off leaves her without any.
    {I::EyeShadow, "Dubai_Girl_eye_shadow_ (%d).png", "Dubai_Girl_eye_shadow_ (1).png", AtZero::Retexture, true,
     "Dubai_Girl_eye_shadow_ (1).png", 0.9f, 0.7f, 0, 0, 2, {240, 630, 502, 630}},
    {I::Eyelash, "Dubai_Girl_eye_lash_ (%d).png", "Dubai_Girl_eye_lash_ (1).png", AtZero::Retexture, true, nullptr,
     0.9f, 0.7f, 0, 0, 2, {220, 590, 599, 590}},
    {I::Blush, "Dubai_Girl_blush_ (%d).png", "Dubai_Girl_blush_ (1).png", AtZero::Retexture, true,
     "Dubai_Girl_blush_ (1).png", 0.9f, 1.0f, 0, 0, 2, {233, 415, 529, 415}},
    {I::Earring, "Dubai_Girl_rar_ring_ (%d).png", "Dubai_Girl_rar_ring_ (1).png", AtZero::Retexture, true,
     "Dubai_Girl_rar_ring_ (1).png", 0.9f, 1.0f, 0, 0, 2, {191, 463, 569, 472}},
    {I::Necklace, "Dubai_Girl_neckleas_ (%d).png", "Dubai_Girl_neckleas_ (1).png", AtZero::Retexture, true,
     "Dubai_Girl_neckleas_ (1).png", 0.9f, 1.0f, 0, 0, 0, {}, true},
};

// Each list numbers its tags in a thousand of its own, so no two lists share a tag: hair starts at
// 2001, eye colour at 3001. The thousand is not the category number, as the necklace has tags from
// 10001 and category 9. Nothing here starts at 4001, where the Egypt girl has her eyeliner.
constexpr ListSpec kLists[] = {
    // The hair thumbnails are built at 0.95 while their pulse rests at 1.0.
    {I::Hair, "Dubai_Girl_hair_thumb_ (%d).png", 2, 9, 2001, Uniform(0.95f), 0, 50, 130, true, 110, 1200, 9, kFlyRows,
     true},
    {I::EyeColour, "Dubai_Girl_eye_colour_thumb_ (%d).png", 1, 10, 3001, Uniform(1), 0, 50, 130, false, 110, 1300, 10,
     kFlyRows, true},
    {I::Eyelash, "Dubai_Girl_eyelash_thumb_ (%d).png", 2, 9, 5001, Uniform(0.7f), 0, 50, 130, false, 130, 1200, 9,
     kFlyRows, true},
    {I::EyeShadow, "Dubai_Girl_eye_shadow_tuhmb_ (%d).png", 1, 10, 6001, Uniform(0.7f), 0, 50, 130, false, 110, 1300,
     10, kFlyRows, true},
    {I::Lipstick, "Dubai_Girl_lips_thumb_ (%d).png", 2, 9, 7001, Uniform(0.7f), 0, 50, 130, false, 120, 1150, 9,
     kFlyRows, true},
    {I::Blush, "Dubai_Girl_blush_thumb_ (%d).png", 1, 10, 8001, Uniform(1), 0, 150, 120, false, 110, 1600, 10, kFlyRows,
     true},
    {I::Earring, "Dubai_Girl_earring_thumb_ (%d).png", 1, 10, 9001, Uniform(1), 0, 350, 450, false, 110, 1970, 10,
     kFlyRowsWide, true},
    {I::Necklace, "Dubai_Girl_neckleas_thumb_ (%d).png", 1, 10, 10001, Uniform(1), 0, 350, 300, false, 110, 1970, 10,
     kFlyRowsWide, true},
};

// The scene's `categoryIcons` runs parallel to this table and has eight slots, which these rows
// fill, so a ninth icon needs a larger array. The first number is the strip page, two icons to a
// page.
constexpr IconSpec kIcons[] = {
    {1, I::Hair, "Dubai_Girl_comb.png", 214, 105, false, BurstAt::Left},
    {1, I::EyeColour, "Dubai_Girl_eye colour.png", 515, 115, false, BurstAt::Right},
    {2, I::Lipstick, "Dubai_Girl_lips1.png", 214, 105, false, BurstAt::Left},
    {2, I::EyeShadow, "Dubai_Girl_eye shadow.png", 515, 113, false, BurstAt::Right},
    {3, I::Eyelash, "Dubai_Girl_eye lash.png", 214, 150, false, BurstAt::Left},
    {3, I::Blush, "Dubai_Girl_blush.png", 515, 160, false, BurstAt::Right},
    {4, I::Necklace, "Dubai_Girl_neckleas.png", 214, 160, false, BurstAt::Own},
    {4, I::Earring, "Dubai_Girl_ear ring.png", 515, 170, false, BurstAt::Right},
};

}  // namespace

// The designated initialisers have to keep the order in which the struct declares its members. The
// sixth category is 0 because she has no eyeliner; `validCategory` starts at 1 and so refuses it.
constexpr GirlContent kDubaiMakeup{
    .girl = GirlId::Dubai,
    .className = "Dubai_Girl_Makeup",
    .category = {1, 2, 3, 4, 5, 0, 7, 8, 9, 0, 0, 0},
    .background = "Dubai_girl_Background.png",
    .tallBackground = "Dubai_girl_Background_I-5.png",
    .tallSqueezeByY = false,
    .containerDrop = 30,
    .sprites = kSprites,
    .items = kItems,
    .lists = kLists,
    .listsFollowI5MovePos = true,
    .stripPanelX = 383,
    .stripPanelY = 75,
    .stripPanelScale = Separate(),
    .pageLayers = 4,
    .icons = kIcons,
    .earringFirstPage = 4,
    .eyeLift = 20,
    .eyeFactor = 0.0165f,
    .tallEyeFactor = 0.0165f,
    .praiseGate = 3,
    .sparkle = SparkleRule::Random,
};

}  // namespace lumesca
// clang-format on
