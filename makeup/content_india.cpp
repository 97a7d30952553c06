// The India girl's makeup studio (`indian_girl_makeup`).
// The tables here are laid out by hand; a row names only what differs from its defaults.
// clang-format off
#include "makeup/MakeupContent.hpp"

namespace lumesca {
namespace {

using F = Feature;
using I = MakeupItem;
constexpr int R(MakeupItem item) { return index(item); }

constexpr SpriteDef kSprites[] = {
    {.feature = F::WhitePart, .picture = "Character1_WhitePart.png", .x = 386, .y = 698, .scale = XOnly()},
    {.feature = F::LeftEye, .picture = "Indian_Girl_eye_colour_default.png", .x = 296, .y = 697},
    {.feature = F::RightEye, .picture = "Indian_Girl_eye_colour_default.png", .x = 478, .y = 699,
     .restores = R(I::EyeColour)},
    {.feature = F::Body, .picture = "Character1_Body.png", .x = 384, .y = 613},
    {.feature = F::EyeShadow, .picture = "Indian_Girl_eye_shadow_ (1).png", .x = 386, .y = 711, .scale = Separate(),
     .visible = false, .restores = R(I::EyeShadow)},
    {.feature = F::Eyeliner, .picture = "Indian_Girl_eye_liner_ (1).png", .x = 386, .y = 266, .z = 1,
     .visible = false, .restores = R(I::Eyeliner)},
    {.feature = F::Eyelash, .picture = "Indian_Girl_eyelash_ (1).png", .x = 386, .y = 715, .z = 2, .visible = false,
     .restores = R(I::Eyelash)},
    {.feature = F::Lips, .picture = "Indian_Girl_lips_ (1).png", .x = 382, .y = 543, .restores = R(I::Lipstick)},
    {.feature = F::Blush, .picture = "Indian_Girl_blush_ (1).png", .x = 380, .y = 566, .scale = Separate(),
     .visible = false, .restores = R(I::Blush)},
    {.feature = F::Hair, .picture = "Indian_Girl_hair_ (1).png", .x = 386, .y = 491, .z = 3, .scale = Separate(),
     .restores = R(I::Hair)},
    {.feature = F::Earring, .picture = "Indian_Girl_ear_ring_ (1).png", .x = 386, .y = 547, .z = 4,
     .scale = Separate(), .visible = false, .restores = R(I::Earring)},
    {.feature = F::Bindi, .picture = "Indian_Girl_bindi_ (1).png", .x = 380.055f, .y = 654.858f, .scale = Separate(),
     .visible = false, .restores = R(I::Bindi)},
    {.feature = F::Dress, .picture = "Character1_Dress.png", .x = 383.08f, .y = 218.7f, .scale = Separate(1.03f, 1)},
};

constexpr ItemDef kItems[] = {
    {.item = I::Hair, .format = "Indian_Girl_hair_ (%d).png", .defaultPicture = "Indian_Girl_hair_ (1).png",
     .removePicture = "Indian_Girl_hair_ (1).png", .particleCount = 1, .particles = {384, 900}},
    {.item = I::EyeColour, .format = "Indian_Girl_eye_colour_ (%d).png",
     .defaultPicture = "Indian_Girl_eye_colour_default.png", .removePicture = "Indian_Girl_eye_colour_default.png",
     .tallPulsePeak = 1.0f, .tallPulseRest = 1.2f, .particleCount = 2, .particles = {255, 578, 492, 578}},
    {.item = I::Lipstick, .format = "Indian_Girl_lips_ (%d).png", .defaultPicture = "Indian_Girl_lips_ (1).png",
     .removePicture = "Indian_Girl_lips_ (1).png", .pulsePeak = 0.95f, .pulseRest = 0.8f, .particleCount = 1,
     .particles = {384, 400}},
    {.item = I::EyeShadow, .format = "Indian_Girl_eye_shadow_ (%d).png",
     .defaultPicture = "Indian_Girl_eye_shadow_ (1).png", .removeHides = true,
     .removePicture = "Indian_Girl_eye_shadow_ (1).png", .pulseRest = 0.8f, .particleCount = 2,
     .particles = {240, 630, 502, 630}},
    {.item = I::Eyelash, .format = "Indian_Girl_eyelash_ (%d).png", .defaultPicture = "Indian_Girl_eyelash_ (1).png",
     .removeHides = true, .pulseRest = 0.8f, .particleCount = 2, .particles = {220, 590, 599, 590}},
    {.item = I::Eyeliner, .format = "Indian_Girl_eye_liner_ (%d).png",
     .defaultPicture = "Indian_Girl_eye_liner_ (1).png", .removeHides = true, .particleCount = 2,
     .particles = {220, 590, 499, 590}},
    {.item = I::Blush, .format = "Indian_Girl_blush_ (%d).png", .defaultPicture = "Indian_Girl_blush_ (1).png",
     .removeHides = true, .removePicture = "Indian_Girl_blush_ (1).png", .particleCount = 2,
     .particles = {233, 415, 529, 415}},
    {.item = I::Earring, .format = "Indian_Girl_ear_ring_ (%d).png",
     .defaultPicture = "Indian_Girl_ear_ring_ (1).png", .removeHides = true,
     .removePicture = "Indian_Girl_ear_ring_ (1).png", .particleCount = 2, .particles = {191, 463, 569, 472}},
    // No list or icon reaches the bindi; only a saved choice could show it.
    {.item = I::Bindi, .format = "Indian_Girl_bindi_ (%d).png", .defaultPicture = "Indian_Girl_bindi_ (1).png",
     .removeHides = true, .removePicture = "Indian_Girl_bindi_ (1).png"},
};

constexpr ListDef kLists[] = {
    {.item = I::Hair, .thumbFormat = "Indian_Girl_hair_thumb_ (%d).png", .firstFile = 2, .count = 9, .firstTag = 2002,
     .flyInAtBuild = true, .contentH = 1200},
    {.item = I::EyeColour, .thumbFormat = "Indian_Girl_eye_colour_thumb_ (%d).png", .firstTag = 3001,
     .tallFactor = 1.2f},
    {.item = I::Eyeliner, .thumbFormat = "Indian_Girl_eye_liner_thumb_ (%d).png", .firstTag = 4001},
    {.item = I::Eyelash, .thumbFormat = "Indian_Girl_eyelash_thumb_ (%d).png", .firstFile = 2, .count = 9,
     .firstTag = 5002, .scale = Uniform(0.8f), .contentW = 130, .contentH = 1200},
    {.item = I::EyeShadow, .thumbFormat = "Indian_Girl_eye_shadow_thumb_ (%d).png", .firstTag = 6001,
     .scale = Uniform(0.8f)},
    {.item = I::Lipstick, .thumbFormat = "Indian_Girl_lips_thumb_ (%d).png", .firstFile = 2, .count = 9,
     .firstTag = 7002, .scale = Uniform(0.8f), .contentW = 120, .contentH = 1160},
    {.item = I::Blush, .thumbFormat = "Indian_Girl_blush_thumb_ (%d).png", .firstTag = 8001},
    {.item = I::Earring, .thumbFormat = "Indian_Girl_ear_ring_thumb_ (%d).png", .firstTag = 9001, .firstRow = 350,
     .rowStep = 500, .contentH = 1970, .fly = kFlyRowsWide},
};

constexpr StripIcons kStrip = StripWith({{.slot = 4, .x = 216}});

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
    .sprites = kSprites,
    .items = kItems,
    .lists = kLists,
    .listsFollowI5MovePos = true,
    .stripPanelX = 383,
    .stripPanelY = 79,
    .stripPanelScale = Separate(1, 1.2f),
    .icons = kStrip.view(),
    .eyeLift = 20,
    .eyeFactor = 0.0165f,
    .tallEyeFactor = 0.0165f,
};

}  // namespace lumesca
// clang-format on
