// The India girl's makeup studio (`indian_girl_makeup`).
// The tables here are laid out by hand, one entry to a row.
// clang-format off
#include "makeup/MakeupContent.hpp"

namespace lumesca {
namespace {

using F = Feature;
using I = MakeupItem;
constexpr int R(MakeupItem item) { return index(item); }

constexpr SpriteSpec kSprites[] = {
    // feature, picture, x, y, z, scale, visible as made, choice put back after it
    {F::WhitePart, "Character1_WhitePart.png", 386, 698, 0, XOnly(), true},
    {F::LeftEye, "Indian_Girl_eye_colour_default.png", 296, 697, 0, Uniform(), true},
    {F::RightEye, "Indian_Girl_eye_colour_default.png", 478, 699, 0, Uniform(), true, R(I::EyeColour)},
    {F::Body, "Character1_Body.png", 384, 613, 0, Uniform(), true},
    {F::EyeShadow, "Indian_Girl_eye_shadow_ (1).png", 386, 711, 0, Separate(), false, R(I::EyeShadow)},
    {F::Eyeliner, "Indian_Girl_eye_liner_ (1).png", 386, 266, 1, Uniform(), false, R(I::Eyeliner)},
    {F::Eyelash, "Indian_Girl_eyelash_ (1).png", 386, 715, 2, Uniform(), false, R(I::Eyelash)},
    {F::Lips, "Indian_Girl_lips_ (1).png", 382, 543, 0, Uniform(), true, R(I::Lipstick)},
    {F::Blush, "Indian_Girl_blush_ (1).png", 380, 566, 0, Separate(), false, R(I::Blush)},
    {F::Hair, "Indian_Girl_hair_ (1).png", 386, 491, 3, Separate(), true, R(I::Hair)},
    {F::Earring, "Indian_Girl_ear_ring_ (1).png", 386, 547, 4, Separate(), false, R(I::Earring)},
    {F::Bindi, "Indian_Girl_bindi_ (1).png", 380.055f, 654.858f, 0, Separate(), false, R(I::Bindi)},
    {F::Dress, "Character1_Dress.png", 383.08f, 218.7f, 0, Separate(1.03f, 1), true},
};

constexpr ItemSpec kItems[] = {
    // item, picture n, own look, at 0, removal hides, removal picture, pulse peak/rest,
    // tall pulse peak/rest, stars
    {I::Hair, "Indian_Girl_hair_ (%d).png", "Indian_Girl_hair_ (1).png", AtZero::Retexture, false,
     "Indian_Girl_hair_ (1).png", 0.9f, 1.0f, 0, 0, 1, {384, 900}},
    {I::EyeColour, "Indian_Girl_eye_colour_ (%d).png", "Indian_Girl_eye_colour_default.png", AtZero::Retexture, false,
     "Indian_Girl_eye_colour_default.png", 0.9f, 1.0f, 1.0f, 1.2f, 2, {255, 578, 492, 578}},
    {I::Lipstick, "Indian_Girl_lips_ (%d).png", "Indian_Girl_lips_ (1).png", AtZero::Retexture, false,
     "Indian_Girl_lips_ (1).png", 0.95f, 0.8f, 0, 0, 1, {384, 400}},
    {I::EyeShadow, "Indian_Girl_eye_shadow_ (%d).png", "Indian_Girl_eye_shadow_ (1).png", AtZero::Retexture, true,
     "Indian_Girl_eye_shadow_ (1).png", 0.9f, 0.8f, 0, 0, 2, {240, 630, 502, 630}},
    {I::Eyelash, "Indian_Girl_eyelash_ (%d).png", "Indian_Girl_eyelash_ (1).png", AtZero::Retexture, true, nullptr,
     0.9f, 0.8f, 0, 0, 2, {220, 590, 599, 590}},
    {I::Eyeliner, "Indian_Girl_eye_liner_ (%d).png", "Indian_Girl_eye_liner_ (1).png", AtZero::Retexture, true,
     nullptr, 0.9f, 1.0f, 0, 0, 2, {220, 590, 499, 590}},
    {I::Blush, "Indian_Girl_blush_ (%d).png", "Indian_Girl_blush_ (1).png", AtZero::Retexture, true,
     "Indian_Girl_blush_ (1).png", 0.9f, 1.0f, 0, 0, 2, {233, 415, 529, 415}},
    {I::Earring, "Indian_Girl_ear_ring_ (%d).png", "Indian_Girl_ear_ring_ (1).png", AtZero::Retexture, true,
     "Indian_Girl_ear_ring_ (1).png", 0.9f, 1.0f, 0, 0, 2, {191, 463, 569, 472}},
    // No list or icon reaches the bindi; only a saved choice could show it.
    {I::Bindi, "Indian_Girl_bindi_ (%d).png", "Indian_Girl_bindi_ (1).png", AtZero::Retexture, true,
     "Indian_Girl_bindi_ (1).png", 0.9f, 1.0f, 0, 0, 0, {}},
};

constexpr ListSpec kLists[] = {
    // item, thumbnail picture, first file, count, first tag, scale, tall factor, first row,
    // row step, fly-in at build, content w, h, fly-in count, fly-in rows, icon hop
    {I::Hair, "Indian_Girl_hair_thumb_ (%d).png", 2, 9, 2002, Uniform(1), 0, 50, 130, true, 110, 1200, 9, kFlyRows, true},
    {I::EyeColour, "Indian_Girl_eye_colour_thumb_ (%d).png", 1, 10, 3001, Uniform(1), 1.2f, 50, 130, false, 110, 1300,
     10, kFlyRows, true},
    {I::Eyeliner, "Indian_Girl_eye_liner_thumb_ (%d).png", 1, 10, 4001, Uniform(1), 0, 50, 130, false, 110, 1300, 10,
     kFlyRows, true},
    {I::Eyelash, "Indian_Girl_eyelash_thumb_ (%d).png", 2, 9, 5002, Uniform(0.8f), 0, 50, 130, false, 130, 1200, 9,
     kFlyRows, true},
    {I::EyeShadow, "Indian_Girl_eye_shadow_thumb_ (%d).png", 1, 10, 6001, Uniform(0.8f), 0, 50, 130, false, 110, 1300,
     10, kFlyRows, true},
    {I::Lipstick, "Indian_Girl_lips_thumb_ (%d).png", 2, 9, 7002, Uniform(0.8f), 0, 50, 130, false, 120, 1160, 9,
     kFlyRows, true},
    {I::Blush, "Indian_Girl_blush_thumb_ (%d).png", 1, 10, 8001, Uniform(1), 0, 50, 130, false, 110, 1300, 10, kFlyRows,
     true},
    {I::Earring, "Indian_Girl_ear_ring_thumb_ (%d).png", 1, 10, 9001, Uniform(1), 0, 350, 500, false, 110, 1970, 10,
     kFlyRowsWide, true},
};

constexpr IconSpec kIcons[] = {
    {1, I::Hair, "Dubai_Girl_comb.png", 214, 165, false, BurstAt::Left},
    {1, I::EyeColour, "Dubai_Girl_eye colour.png", 515, 175, false, BurstAt::Right},
    {2, I::Lipstick, "Dubai_Girl_lips1.png", 214, 205, false, BurstAt::Left},
    {2, I::EyeShadow, "Dubai_Girl_eye shadow.png", 515, 173, false, BurstAt::Right},
    {3, I::Eyelash, "Dubai_Girl_eye lash.png", 216, 200, false, BurstAt::Left},
    {3, I::Eyeliner, "Dubai_Girl_neckleas.png", 515, 160, false, BurstAt::Right},
    {4, I::Blush, "Dubai_Girl_blush.png", 214, 193, false, BurstAt::Left},
    {4, I::Earring, "Dubai_Girl_ear ring.png", 515, 200, false, BurstAt::Right},
};

}  // namespace

constexpr GirlContent kIndiaMakeup{
    .girl = GirlId::India,
    .className = "indian_girl_makeup",
    // hair, eye colour, lipstick, eye shadow, eyelash, eyeliner, blush, earring, necklace,
    // bow, nose ring, bindi
    .category = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 9, 10},
    .background = "indian_girl_Background.png",
    .tallBackground = "indian_girl_Background-i-phone-5.png",
    .tallSqueezeByY = true,
    .containerDrop = 0,
    .sprites = kSprites,
    .items = kItems,
    .lists = kLists,
    .listsFollowI5MovePos = true,
    .stripPanelX = 383,
    .stripPanelY = 79,
    .stripPanelScale = Separate(1, 1.2f),
    .pageLayers = 4,
    .icons = kIcons,
    .earringFirstPage = 0,
    .eyeLift = 20,
    .eyeFactor = 0.0165f,
    .tallEyeFactor = 0.0165f,
    .praiseGate = 5,
    .sparkle = SparkleRule::ByCategory,
};

}  // namespace lumesca
// clang-format on
