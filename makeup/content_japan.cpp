// The Japan girl's makeup studio (`Japanease_Girl_Makeup`): her lists sit at the panel's
// height without the tall-screen lift, and her hair is put on show whatever she wore.
// The tables here are laid out by hand; a row names only what differs from its defaults.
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

constexpr SpriteDef kSprites[] = {
    {.feature = F::WhitePart, .picture = "Character4_WhitePart.png", .x = 377.03f, .y = 683.6f},
    {.feature = F::LeftEye, .picture = "japaness_girl_default_eye-colour.png", .x = 273.29f, .y = 678.63f},
    {.feature = F::RightEye, .picture = "japaness_girl_default_eye-colour.png", .x = 472.88f, .y = 677.77f,
     .restores = R(I::EyeColour)},
    {.feature = F::Body, .picture = "Character4_Body.png", .x = 384, .y = 613},
    {.feature = F::EyeShadow, .picture = "Japanease_Girl_Eye Shadow1.png", .x = 374.11f, .y = 685.76f,
     .visible = false, .restores = R(I::EyeShadow)},
    {.feature = F::Eyeliner, .picture = "Japanease_Girl_Eye Line1.png", .x = 385.03f, .y = 241.41f, .visible = false,
     .restores = R(I::Eyeliner)},
    {.feature = F::Eyelash, .picture = "Japanease_Girl_Eye Lash1.png", .x = 374.11f, .y = 689.65f, .z = 2,
     .visible = false, .restores = R(I::Eyelash)},
    {.feature = F::Lips, .picture = "Japanease_Girl_Lips1.png", .x = 374.11f, .y = 513.08f,
     .restores = R(I::Lipstick)},
    {.feature = F::Blush, .picture = "Japanease_Girl_Blush1.png", .x = 371.09f, .y = 540.96f, .scale = Separate(),
     .visible = false, .restores = R(I::Blush)},
    {.feature = F::Hair, .picture = "Japanease_Girl_Hair1.png", .x = 358.12f, .y = 591.97f, .z = 3, .visible = false,
     .restores = R(I::Hair)},
    {.feature = F::Earring, .picture = "Japanease_Girl_Ear rings1.png", .x = 374.11f, .y = 520, .z = 4,
     .restores = R(I::Earring)},
};

constexpr ItemDef kItems[] = {
    {.item = I::Hair, .format = "Japanease_Girl_Hair%d.png", .defaultPicture = "Japanease_Girl_Hair1.png",
     .atZero = AtZero::ShowFirst, .removePicture = "Japanease_Girl_Hair1.png", .particleCount = 1,
     .particles = {384, 900}},
    {.item = I::EyeColour, .format = "Japanease_Girl_eye_colour_ (%d).png",
     .defaultPicture = "japaness_girl_default_eye-colour.png",
     .removePicture = "japaness_girl_default_eye-colour.png", .pulsePeak = 1.1f, .pulseRest = 1.3f,
     .particleCount = 2, .particles = {255, 578, 492, 578}},
    {.item = I::Lipstick, .format = "Japanease_Girl_Lips%d.png", .defaultPicture = "Japanease_Girl_Lips1.png",
     .atZero = AtZero::Nothing, .removePicture = "Japanease_Girl_Lips1.png", .pulsePeak = 0.95f, .pulseRest = 0.8f,
     .particleCount = 1, .particles = {384, 317}},
    {.item = I::EyeShadow, .format = "Japanease_Girl_Eye Shadow%d.png",
     .defaultPicture = "Japanease_Girl_Eye Shadow1.png", .removeHides = true,
     .removePicture = "Japanease_Girl_Eye Shadow1.png", .pulseRest = 0.8f, .particleCount = 2,
     .particles = {240, 630, 502, 630}},
    {.item = I::Eyelash, .format = "Japanease_Girl_Eye Lash%d.png", .defaultPicture = "Japanease_Girl_Eye Lash1.png",
     .atZero = AtZero::Nothing, .removeHides = true, .pulsePeak = 0.5f, .pulseRest = 0.6f, .particleCount = 2,
     .particles = {220, 590, 599, 590}},
    {.item = I::Eyeliner, .format = "Japanease_Girl_Eye Line%d.png", .defaultPicture = "Japanease_Girl_Eye Line1.png",
     .atZero = AtZero::Nothing, .removeHides = true, .pulsePeak = 0.5f, .pulseRest = 0.6f, .particleCount = 2,
     .particles = {220, 590, 499, 590}},
    {.item = I::Blush, .format = "Japanease_Girl_Blush%d.png", .defaultPicture = "Japanease_Girl_Blush1.png",
     .removeHides = true, .removePicture = "Japanease_Girl_Blush1.png", .pulsePeak = 0.6f, .pulseRest = 0.7f,
     .particleCount = 2, .particles = {233, 415, 529, 415}},
    // She wears earring 1 by default; taking earrings off leaves her without any.
    {.item = I::Earring, .format = "Japanease_Girl_Ear rings%d.png",
     .defaultPicture = "Japanease_Girl_Ear rings1.png", .removeHides = true,
     .removePicture = "Japanease_Girl_Ear rings1.png", .pulsePeak = 1.1f, .pulseRest = 1.3f, .particleCount = 2,
     .particles = {191, 463, 569, 472}},
};

constexpr ListDef kLists[] = {
    {.item = I::Hair, .thumbFormat = "Japanease_Girl_Hair_thumb_%d.png", .firstFile = 2, .count = 9, .firstTag = 2002,
     .flyInAtBuild = true, .contentH = 1200},
    {.item = I::EyeColour, .thumbFormat = "Japanease_Girl_Eyes_thumb_%d.png", .firstFile = 2, .count = 9,
     .firstTag = 3002, .scale = Uniform(1.3f), .contentH = 1200},
    {.item = I::Eyeliner, .thumbFormat = "Japanease_Girl_Eye Line_thumb_%d.png", .firstTag = 4001,
     .scale = Uniform(0.6f)},
    {.item = I::Eyelash, .thumbFormat = "Japanease_Girl_Eye Lash_thumb_%d.png", .firstFile = 2, .count = 9,
     .firstTag = 5002, .scale = Uniform(0.6f), .contentW = 130, .contentH = 1200},
    {.item = I::EyeShadow, .thumbFormat = "japanes_girl_eyeshadow_thumb (%d).png", .firstTag = 6001,
     .scale = Uniform(0.8f)},
    // Ten lipsticks, nine of which fly in; the tenth already stands at its row.
    {.item = I::Lipstick, .thumbFormat = "Japanease_Girl_Lips_thumb_%d.png", .firstTag = 7001, .scale = Uniform(0.8f),
     .contentW = 120, .contentH = 1250, .flyCount = 9},
    {.item = I::Blush, .thumbFormat = "Japanease_Girl_Blusher_thumb_%d.png", .firstTag = 8001, .scale = Uniform(0.7f),
     .rowStep = 120},
    // The eleventh earring is built far beyond the list's end and never reached.
    {.item = I::Earring, .thumbFormat = "Japanease_Girl_Earrings_thumb_%d.png", .count = 11, .firstTag = 9001,
     .scale = Uniform(1.3f), .firstRow = 350, .rowStep = 450, .contentH = 1970, .flyCount = 10, .fly = kFlyRowsWide},
};

constexpr StripIcons kStrip = StripWith();

}  // namespace

constexpr GirlContent kJapanMakeup{
    .girl = GirlId::Japan,
    .className = "Japanease_Girl_Makeup",
    .category = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0},
    .background = "japan_girl_Background.png",
    .tallBackground = "japan_girl_Background_I-5.png",
    .containerDrop = 30,
    .sprites = kSprites,
    .items = kItems,
    .lists = kLists,
    .stripPanelX = 383,
    .stripPanelY = 79,
    .stripPanelScale = Separate(),
    .pageLayers = 5,
    .icons = kStrip.view(),
    .eyeLift = 50,
    .eyeFactor = 0.0165f,
    .tallEyeFactor = 0.0165f,
    .onceFlags = OnceFlags::Both,
};

}  // namespace lumesca
// clang-format on
