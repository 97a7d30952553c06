// The Dubai girl's makeup studio (`Dubai_Girl_Makeup`): no eyeliner, a necklace instead, and
// her blush on the third page of the strip.
// The tables here are laid out by hand; a row names only what differs from its defaults.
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

constexpr SpriteDef kSprites[] = {
    {.feature = F::WhitePart, .picture = "Character3_WhitePart.png", .x = 393.02f, .y = 648.81f},
    {.feature = F::LeftEye, .picture = "duabi_girl_defalut_eye-colour.png", .x = 275.29f, .y = 649.7f,
     .scale = Uniform(1.1f)},
    {.feature = F::RightEye, .picture = "duabi_girl_defalut_eye-colour.png", .x = 511.78f, .y = 649.86f,
     .scale = Uniform(1.1f), .restores = R(I::EyeColour)},
    {.feature = F::Body, .picture = "Character3_Body.png", .x = 386, .y = 543},
    {.feature = F::EyeShadow, .picture = "Dubai_Girl_eye_shadow_ (1).png", .x = 391.08f, .y = 663.72f,
     .restores = R(I::EyeShadow)},
    {.feature = F::Eyelash, .picture = "Dubai_Girl_eye_lash_ (1).png", .x = 397.02f, .y = 675.82f, .z = 2,
     .visible = false, .restores = R(I::Eyelash)},
    {.feature = F::Lips, .picture = "Dubai_Girl_lips_ (1).png", .x = 399.07f, .y = 460.99f,
     .restores = R(I::Lipstick)},
    {.feature = F::Blush, .picture = "Dubai_Girl_blush_ (1).png", .x = 394, .y = 455.16f, .scale = Separate(),
     .visible = false, .restores = R(I::Blush)},
    {.feature = F::Hair, .picture = "Dubai_Girl_hair_ (1).png", .x = 409.02f, .y = 336.29f, .z = 3,
     .restores = R(I::Hair)},
    {.feature = F::Earring, .picture = "Dubai_Girl_rar_ring_ (1).png", .x = 394, .y = 478.07f, .z = 4,
     .scale = Separate(), .visible = false, .restores = R(I::Earring)},
    {.feature = F::Necklace, .picture = "Dubai_Girl_neckleas_ (1).png", .x = 413.01f, .y = 183.49f, .z = 1,
     .scale = Separate(), .visible = false, .restores = R(I::Necklace)},
    {.feature = F::Dress, .picture = "Character3_Dress.png", .x = 383.08f, .y = 140.7f, .scale = Separate()},
};

constexpr ItemDef kItems[] = {
    {.item = I::Hair, .format = "Dubai_Girl_hair_ (%d).png", .defaultPicture = "Dubai_Girl_hair_ (1).png",
     .removePicture = "Dubai_Girl_hair_ (1).png", .particleCount = 1, .particles = {384, 900}},
    {.item = I::EyeColour, .format = "Dubai_Girl_Eyecolor_ (%d).png",
     .defaultPicture = "duabi_girl_defalut_eye-colour.png", .removePicture = "duabi_girl_defalut_eye-colour.png",
     .particleCount = 2, .particles = {255, 578, 492, 578}},
    {.item = I::Lipstick, .format = "Dubai_Girl_lips_ (%d).png", .defaultPicture = "Dubai_Girl_lips_ (1).png",
     .removePicture = "Dubai_Girl_lips_ (1).png", .pulsePeak = 0.95f, .pulseRest = 0.7f, .particleCount = 1,
     .particles = {384, 400}},
    // She shows eye shadow 1 by default, yet taking eye shadow off leaves her without any.
    {.item = I::EyeShadow, .format = "Dubai_Girl_eye_shadow_ (%d).png",
     .defaultPicture = "Dubai_Girl_eye_shadow_ (1).png", .removeHides = true,
     .removePicture = "Dubai_Girl_eye_shadow_ (1).png", .pulseRest = 0.7f, .particleCount = 2,
     .particles = {240, 630, 502, 630}},
    {.item = I::Eyelash, .format = "Dubai_Girl_eye_lash_ (%d).png", .defaultPicture = "Dubai_Girl_eye_lash_ (1).png",
     .removeHides = true, .pulseRest = 0.7f, .particleCount = 2, .particles = {220, 590, 599, 590}},
    {.item = I::Blush, .format = "Dubai_Girl_blush_ (%d).png", .defaultPicture = "Dubai_Girl_blush_ (1).png",
     .removeHides = true, .removePicture = "Dubai_Girl_blush_ (1).png", .particleCount = 2,
     .particles = {233, 415, 529, 415}},
    {.item = I::Earring, .format = "Dubai_Girl_rar_ring_ (%d).png", .defaultPicture = "Dubai_Girl_rar_ring_ (1).png",
     .removeHides = true, .removePicture = "Dubai_Girl_rar_ring_ (1).png", .particleCount = 2,
     .particles = {191, 463, 569, 472}},
    {.item = I::Necklace, .format = "Dubai_Girl_neckleas_ (%d).png", .defaultPicture = "Dubai_Girl_neckleas_ (1).png",
     .removeHides = true, .removePicture = "Dubai_Girl_neckleas_ (1).png", .starsAtSprite = true},
};

constexpr ListDef kLists[] = {
    // The hair thumbnails are built at 0.95 while their pulse rests at 1.0.
    {.item = I::Hair, .thumbFormat = "Dubai_Girl_hair_thumb_ (%d).png", .firstFile = 2, .count = 9, .firstTag = 2001,
     .scale = Uniform(0.95f), .flyInAtBuild = true, .contentH = 1200},
    {.item = I::EyeColour, .thumbFormat = "Dubai_Girl_eye_colour_thumb_ (%d).png", .firstTag = 3001},
    {.item = I::Eyelash, .thumbFormat = "Dubai_Girl_eyelash_thumb_ (%d).png", .firstFile = 2, .count = 9,
     .firstTag = 5001, .scale = Uniform(0.7f), .contentW = 130, .contentH = 1200},
    {.item = I::EyeShadow, .thumbFormat = "Dubai_Girl_eye_shadow_tuhmb_ (%d).png", .firstTag = 6001,
     .scale = Uniform(0.7f)},
    {.item = I::Lipstick, .thumbFormat = "Dubai_Girl_lips_thumb_ (%d).png", .firstFile = 2, .count = 9,
     .firstTag = 7001, .scale = Uniform(0.7f), .contentW = 120, .contentH = 1150},
    {.item = I::Blush, .thumbFormat = "Dubai_Girl_blush_thumb_ (%d).png", .firstTag = 8001, .firstRow = 150,
     .rowStep = 120, .contentH = 1600},
    {.item = I::Earring, .thumbFormat = "Dubai_Girl_earring_thumb_ (%d).png", .firstTag = 9001, .firstRow = 350,
     .rowStep = 450, .contentH = 1970, .fly = kFlyRowsWide},
    {.item = I::Necklace, .thumbFormat = "Dubai_Girl_neckleas_thumb_ (%d).png", .firstTag = 10001, .firstRow = 350,
     .rowStep = 300, .contentH = 1970, .fly = kFlyRowsWide},
};

constexpr StripIcons kStrip = StripWith({
    {.slot = 0, .y = 105},
    {.slot = 1, .y = 115},
    {.slot = 2, .y = 105},
    {.slot = 3, .y = 113},
    {.slot = 4, .y = 150},
    // Her blush stands where the others' eyeliner does, her necklace where their blush does.
    {.slot = 5, .item = I::Blush},
    {.slot = 6, .item = I::Necklace, .y = 160, .burst = BurstAt::Own},
    {.slot = 7, .y = 170},
});

}  // namespace

constexpr GirlContent kDubaiMakeup{
    .girl = GirlId::Dubai,
    .className = "Dubai_Girl_Makeup",
    .category = {1, 2, 3, 4, 5, 0, 7, 8, 9, 0, 0, 0},
    .background = "Dubai_girl_Background.png",
    .tallBackground = "Dubai_girl_Background_I-5.png",
    .containerDrop = 30,
    .sprites = kSprites,
    .items = kItems,
    .lists = kLists,
    .listsFollowI5MovePos = true,
    .stripPanelX = 383,
    .stripPanelY = 75,
    .stripPanelScale = Separate(),
    .icons = kStrip.view(),
    .earringFirstPage = 4,
    .eyeLift = 20,
    .eyeFactor = 0.0165f,
    .tallEyeFactor = 0.0165f,
    .praiseGate = 3,
    .sparkle = SparkleRule::Random,
};

}  // namespace lumesca
// clang-format on
