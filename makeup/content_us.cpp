// The US girl's makeup studio (`Phase6_US`): every sprite stretched with the screen, eyes that
// follow more keenly, and her own timing of voices and strip (see the switches at the end).
// The tables here are laid out by hand; a row names only what differs from its defaults.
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

constexpr SpriteDef kSprites[] = {
    {.feature = F::WhitePart, .picture = "Character6_WhitePart.png", .x = 370, .y = 686, .scale = Separate()},
    {.feature = F::LeftEye, .picture = "default_us_eye-colour.png", .x = 280, .y = 687, .scale = Separate()},
    {.feature = F::RightEye, .picture = "default_us_eye-colour.png", .x = 463, .y = 685, .scale = Separate()},
    // Her eye colour is put back once the body is in place.
    {.feature = F::Body, .picture = "Character6_Body.png", .x = 384, .y = 613, .scale = Separate(),
     .restores = R(I::EyeColour)},
    {.feature = F::EyeShadow, .picture = "Phase6_EyeShadow_Char_1.png", .x = 371, .y = 706, .scale = Separate(),
     .visible = false, .restores = R(I::EyeShadow)},
    {.feature = F::Eyeliner, .picture = "Phase6_EyeLiner_Char_1.png", .x = 364, .y = 340, .scale = Separate(),
     .visible = false, .restores = R(I::Eyeliner)},
    {.feature = F::Eyelash, .picture = "Phase6_EyeLash_Char_1.png", .x = 374, .y = 691.5f, .z = 2,
     .scale = Separate(), .visible = false, .restores = R(I::Eyelash)},
    {.feature = F::Lips, .picture = "Phase6_Lips_Char_1.png", .x = 375, .y = 540, .scale = Separate(),
     .restores = R(I::Lipstick)},
    {.feature = F::Blush, .picture = "Phase6_Blush_Char_1.png", .x = 367, .y = 576, .scale = Separate(),
     .visible = false, .restores = R(I::Blush)},
    {.feature = F::Hair, .picture = "Phase6_Hair_Char_1.png", .x = 384, .y = 528, .z = 3, .scale = Separate(),
     .restores = R(I::Hair)},
    {.feature = F::Earring, .picture = "Phase6_EarRings_Char_1.png", .x = 375, .y = 510, .z = 4, .scale = Separate(),
     .visible = false, .restores = R(I::Earring)},
    {.feature = F::Bow, .picture = "Phase6_Bow_Char_10.png", .x = 300, .y = 916, .z = 4, .scale = Separate(),
     .visible = false, .restores = R(I::Bow)},
};

constexpr ItemDef kItems[] = {
    {.item = I::Hair, .format = "Phase6_Hair_Char_%d.png", .defaultPicture = "Phase6_Hair_Char_1.png",
     .atZero = AtZero::Nothing, .removePicture = "Phase6_Hair_Char_1.png", .particleCount = 1,
     .particles = {384, 900}},
    {.item = I::EyeColour, .format = "Phase6_EyeColour_Char_%d.png", .defaultPicture = "default_us_eye-colour.png",
     .atZero = AtZero::Nothing, .removePicture = "default_us_eye-colour.png", .pulsePeak = 1.1f, .pulseRest = 1.3f,
     .particleCount = 2, .particles = {255, 647, 492, 578}},
    {.item = I::Lipstick, .format = "Phase6_Lips_Char_%d.png", .defaultPicture = "Phase6_Lips_Char_1.png",
     .atZero = AtZero::Nothing, .removePicture = "Phase6_Lips_Char_1.png", .pulsePeak = 0.7f, .pulseRest = 0.8f,
     .particleCount = 1, .particles = {384, 500}},
    {.item = I::EyeShadow, .format = "Phase6_EyeShadow_Char_%d.png", .defaultPicture = "Phase6_EyeShadow_Char_1.png",
     .atZero = AtZero::Nothing, .removeHides = true, .removePicture = "Phase6_EyeShadow_Char_1.png",
     .pulsePeak = 0.7f, .pulseRest = 0.8f, .particleCount = 2, .particles = {240, 630, 502, 630}},
    {.item = I::Eyelash, .format = "Phase6_EyeLash_Char_%d.png", .defaultPicture = "Phase6_EyeLash_Char_1.png",
     .atZero = AtZero::Nothing, .removeHides = true, .pulsePeak = 0.7f, .pulseRest = 0.8f, .particleCount = 2,
     .particles = {220, 670, 599, 590}},
    {.item = I::Eyeliner, .format = "Phase6_EyeLiner_Char_%d.png", .defaultPicture = "Phase6_EyeLiner_Char_1.png",
     .atZero = AtZero::Nothing, .removeHides = true, .removePicture = "Phase6_EyeLiner_Char_1.png",
     .particleCount = 2, .particles = {220, 650, 499, 590}},
    {.item = I::Blush, .format = "Phase6_Blush_Char_%d.png", .defaultPicture = "Phase6_Blush_Char_1.png",
     .atZero = AtZero::Nothing, .removeHides = true, .removePicture = "Phase6_Blush_Char_1.png", .particleCount = 2,
     .particles = {233, 555, 529, 415}},
    {.item = I::Earring, .format = "Phase6_EarRings_Char_%d.png", .defaultPicture = "Phase6_EarRings_Char_1.png",
     .atZero = AtZero::Nothing, .removeHides = true, .removePicture = "Phase6_EarRings_Char_1.png", .pulsePeak = 1.1f,
     .pulseRest = 1.3f, .particleCount = 2, .particles = {191, 510, 569, 472}},
    // Her bow list is built, but nothing on her strip opens it.
    {.item = I::Bow, .format = "Phase6_Bow_Char_%d.png", .defaultPicture = "Phase6_Bow_Char_10.png",
     .atZero = AtZero::Nothing, .removeHides = true, .pulsePeak = 1.0f},
};

constexpr ListDef kLists[] = {
    {.item = I::Hair, .thumbFormat = "Phase6_Thumb_Hair_%d.png", .firstFile = 2, .count = 9, .firstTag = 2002,
     .flyInAtBuild = true, .contentH = 1200},
    {.item = I::EyeColour, .thumbFormat = "Phase6_Thumb_EyeColour_%d.png", .firstFile = 2, .count = 9,
     .firstTag = 3002, .scale = Uniform(1.3f), .contentH = 1200},
    {.item = I::Eyeliner, .thumbFormat = "Phase6_Thumb_EyeLiner_%d.png", .firstTag = 4001},
    {.item = I::Eyelash, .thumbFormat = "Phase6_Thumb_EyeLash_%d.png", .count = 9, .firstTag = 5001,
     .scale = Uniform(0.8f), .contentW = 130, .contentH = 1150},
    {.item = I::EyeShadow, .thumbFormat = "Phase6_Thumb_EyeShadow_%d.png", .firstTag = 6001, .scale = Uniform(0.8f)},
    {.item = I::Lipstick, .thumbFormat = "Phase6_Thumb_Lips_%d.png", .firstTag = 7001, .scale = Uniform(0.8f),
     .contentW = 120, .contentH = 1250, .flyCount = 9},
    {.item = I::Blush, .thumbFormat = "Phase6_Thumb_Blusher_%d.png", .firstTag = 8001, .rowStep = 120},
    {.item = I::Earring, .thumbFormat = "Phase6_Thumb_BluEaring_%d.png", .firstTag = 9001, .scale = Uniform(1.3f),
     .firstRow = 350, .rowStep = 450, .contentH = 1970, .fly = kFlyRowsWide},
    // The necklace and bow lists share their tags; each calls its own handler.
    {.item = I::Necklace, .thumbFormat = "Phase6_Thumb_Neckless_%d.png", .firstTag = 10001, .scale = Separate(),
     .firstRow = 350, .rowStep = 300, .contentH = 1970, .fly = kFlyRowsWide},
    {.item = I::Bow, .thumbFormat = "Phase6_Thumb_BluBow_%d.png", .firstTag = 10001, .scale = Separate(),
     .firstRow = 350, .rowStep = 300, .contentH = 1970, .fly = kFlyRowsWide},
};

constexpr StripIcons kStrip = StripWith({
    {.slot = 1, .y = 170},
    {.slot = 2, .y = 200},
    {.slot = 3, .y = 170},
    {.slot = 4, .y = 205},
    {.slot = 6, .y = 190},
});

}  // namespace

constexpr GirlContent kUSMakeup{
    .girl = GirlId::US,
    .className = "Phase6_US",
    .category = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0},
    .background = "us_girl_Background.png",
    .tallBackground = "us_girl_Background_I-5.png",
    .containerDrop = 30,
    .sprites = kSprites,
    .items = kItems,
    .lists = kLists,
    .listsFollowI5MovePos = true,
    .stripPanelX = 383,
    .stripPanelY = 79,
    .stripPanelScale = Separate(1, 1.2f),
    .pageLayers = 5,
    .icons = kStrip.view(),
    .stripLockSeconds = 2,
    .eyeLift = 40,
    .eyeFactor = 0.021f,
    .tallEyeFactor = 0.019f,
    .answersCancel = false,
    .thumbBandScales = true,
    .hairBandHigh = 900,
    .introDelay = 0.5f,
    .secondIntroDelay = 3,
    .tapPromptDelay = 0.7f,
    .form = StudioForm::US,
    .soundFlag = SoundFlagBy::Drawer,
    .pollsStoredCounters = false,
    .touchOnDelay = 0,
    .onceFlags = OnceFlags::Done,
};

}  // namespace lumesca
// clang-format on
