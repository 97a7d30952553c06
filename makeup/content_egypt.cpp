// The Egypt girl's makeup studio (`Egypt_Girl_Makeup`). Her hair, eye colour, eyelash and
// lipstick lists number their tags from base + 1 while their files start at 2: the choice she
// keeps is one less than the picture she wears.
// The tables here are laid out by hand; a row names only what differs from its defaults.
// clang-format off
#include "makeup/MakeupContent.hpp"

namespace lumesca {
namespace {

using F = Feature;
using I = MakeupItem;
// Gives the plain number in the last column of the sprite rows, which names the item whose saved
// choice is put back once that row's sprite is on the girl. Rows such as the body and the dress
// leave it out, having no choice to restore.
constexpr int R(MakeupItem item) { return index(item); }

constexpr SpriteDef kSprites[] = {
    {.feature = F::WhitePart, .picture = "Character2_WhitePart.png", .x = 386.02f, .y = 678.63f,
     .scale = Uniform(1.05f)},
    {.feature = F::LeftEye, .picture = "default_egypt_girl_eey-colour.png", .x = 264.32f, .y = 677.77f,
     .scale = Separate()},
    {.feature = F::RightEye, .picture = "default_egypt_girl_eey-colour.png", .x = 507.89f, .y = 677.77f,
     .scale = Separate(), .restores = R(I::EyeColour)},
    {.feature = F::Body, .picture = "Character2_Body.png", .x = 384, .y = 613},
    {.feature = F::Dress, .picture = "Character2_Dress.png", .x = 383.08f, .y = 210.7f, .scale = Separate()},
    {.feature = F::EyeShadow, .picture = "Egypt_Girl_eye_shadow_ (1).png", .x = 392.05f, .y = 660.69f,
     .visible = false, .restores = R(I::EyeShadow)},
    {.feature = F::Eyeliner, .picture = "Egypt_Girl_eye_liner_ (1).png", .x = 410.96f, .y = 210.51f, .visible = false,
     .restores = R(I::Eyeliner)},
    {.feature = F::Eyelash, .picture = "Egypt_Girl_eye_lash_ (1).png", .x = 388.05f, .y = 699.6f, .z = 2,
     .visible = false, .restores = R(I::Eyelash)},
    {.feature = F::Lips, .picture = "Egypt_Girl_lips_ (1).png", .x = 392.05f, .y = 489.09f,
     .restores = R(I::Lipstick)},
    {.feature = F::Blush, .picture = "Egypt_Girl_blush_ (1).png", .x = 379.08f, .y = 502.92f, .scale = Separate(),
     .visible = false, .restores = R(I::Blush)},
    {.feature = F::Hair, .picture = "Egypt_Girl_hair_ (1).png", .x = 384.05f, .y = 544.85f, .z = 3,
     .scale = Separate(), .restores = R(I::Hair)},
    {.feature = F::Earring, .picture = "Egypt_Girl_ear_ring_ (1).png", .x = 389.02f, .y = 508.97f, .z = 4,
     .scale = Separate(), .restores = R(I::Earring)},
};

constexpr ItemDef kItems[] = {
    {.item = I::Hair, .format = "Egypt_Girl_hair_ (%d).png", .defaultPicture = "Egypt_Girl_hair_ (1).png",
     .removePicture = "Egypt_Girl_hair_ (1).png", .particleCount = 1, .particles = {384, 900}},
    {.item = I::EyeColour, .format = "Egypt_Girl_eye-colour_ (%d).png",
     .defaultPicture = "default_egypt_girl_eey-colour.png", .removePicture = "default_egypt_girl_eey-colour.png",
     .particleCount = 2, .particles = {255, 578, 492, 578}},
    {.item = I::Lipstick, .format = "Egypt_Girl_lips_ (%d).png", .defaultPicture = "Egypt_Girl_lips_ (1).png",
     .removePicture = "Egypt_Girl_lips_ (1).png", .pulsePeak = 0.95f, .pulseRest = 0.7f, .particleCount = 1,
     .particles = {384, 400}},
    {.item = I::EyeShadow, .format = "Egypt_Girl_eye_shadow_ (%d).png",
     .defaultPicture = "Egypt_Girl_eye_shadow_ (1).png", .removeHides = true,
     .removePicture = "Egypt_Girl_eye_shadow_ (1).png", .pulseRest = 0.7f, .particleCount = 2,
     .particles = {240, 630, 502, 630}},
    {.item = I::Eyelash, .format = "Egypt_Girl_eye_lash_ (%d).png", .defaultPicture = "Egypt_Girl_eye_lash_ (1).png",
     .removeHides = true, .pulseRest = 0.7f, .particleCount = 2, .particles = {220, 590, 599, 590}},
    {.item = I::Eyeliner, .format = "Egypt_Girl_eye_liner_ (%d).png",
     .defaultPicture = "Egypt_Girl_eye_liner_ (1).png", .removeHides = true,
     .removePicture = "egypt_girl_Eyeliner_D-folt.png", .pulseRest = 0.8f, .particleCount = 2,
     .particles = {220, 590, 499, 590}},
    {.item = I::Blush, .format = "Egypt_Girl_blush_ (%d).png", .defaultPicture = "Egypt_Girl_blush_ (1).png",
     .removeHides = true, .removePicture = "Egypt_Girl_blush_ (1).png", .pulseRest = 0.6f, .particleCount = 2,
     .particles = {233, 415, 529, 415}},
    // She wears earring 1 by default; taking earrings off leaves her without any.
    {.item = I::Earring, .format = "Egypt_Girl_ear_ring_ (%d).png", .defaultPicture = "Egypt_Girl_ear_ring_ (1).png",
     .removeHides = true, .removePicture = "Egypt_Girl_ear_ring_ (1).png", .particleCount = 2,
     .particles = {191, 463, 569, 472}},
};

constexpr ListDef kLists[] = {
    {.item = I::Hair, .thumbFormat = "Egypt_Girl_hair_thumb_ (%d).png", .firstFile = 2, .count = 9, .firstTag = 2001,
     .flyInAtBuild = true, .contentH = 1200},
    {.item = I::EyeColour, .thumbFormat = "Egypt_Girl_eye_colour_thumb_ (%d).png", .firstFile = 2, .count = 9,
     .firstTag = 3001, .contentH = 1200},
    {.item = I::Eyeliner, .thumbFormat = "Egypt_Girl_eye_liner_thumb_ (%d).png", .firstTag = 4001,
     .scale = Uniform(0.8f)},
    {.item = I::Eyelash, .thumbFormat = "Egypt_Girl_eye_lash_thumb_ (%d).png", .firstFile = 2, .count = 9,
     .firstTag = 5001, .scale = Uniform(0.7f), .contentW = 130, .contentH = 1200},
    {.item = I::EyeShadow, .thumbFormat = "Egypt_Girl_eye_shadow_thumb_ (%d).png", .firstTag = 6001,
     .scale = Uniform(0.7f)},
    {.item = I::Lipstick, .thumbFormat = "Egypt_Girl_lips_thumb_ (%d).png", .firstFile = 2, .count = 9,
     .firstTag = 7001, .scale = Uniform(0.7f), .contentW = 120, .contentH = 1200},
    {.item = I::Blush, .thumbFormat = "Egypt_Girl_blush_thumb_ (%d).png", .firstTag = 8001, .scale = Uniform(0.6f)},
    {.item = I::Earring, .thumbFormat = "Egypt_Girl_ear_ring_thumb_ (%d).png", .firstTag = 9001, .firstRow = 350,
     .rowStep = 500, .contentH = 1970, .fly = kFlyRowsWide},
};

constexpr StripIcons kStrip = StripWith();

}  // namespace

constexpr GirlContent kEgyptMakeup{
    .girl = GirlId::Egypt,
    .className = "Egypt_Girl_Makeup",
    .category = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0},
    .background = "Egypt_girl_Background.png",
    .tallBackground = "Egpt_girl_Background_I-5.png",
    .containerDrop = 50,
    .sprites = kSprites,
    .items = kItems,
    .lists = kLists,
    .listsFollowI5MovePos = true,
    .stripPanelX = 383,
    .stripPanelY = 82,
    .stripPanelScale = Separate(1, 1.2f),
    .icons = kStrip.view(),
    .eyeLift = 40,
    .eyeFactor = 0.0165f,
    .tallEyeFactor = 0.0165f,
    .praiseGate = 3,
    .sparkle = SparkleRule::Random,
};

}  // namespace lumesca
// clang-format on
