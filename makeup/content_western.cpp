// The Western girl's makeup studio (`Westurn_Girl_Makeup`): two hair sprites (her own hair
// and the chosen one), eyes put back to their own size whenever the eye colour changes, and a
// strip without eyeliner or bow, whose third page holds the eyelash alone.
// The tables here are laid out by hand; a row names only what differs from its defaults.
// clang-format off
#include "makeup/MakeupContent.hpp"

namespace lumesca {
namespace {

using F = Feature;
using I = MakeupItem;
// Lets the sprite rows below name a choice by item instead of by bare number, so they stay right
// if the order of MakeupItem changes. The tables are constexpr, so this has to be as well.
constexpr int R(MakeupItem item) { return index(item); }

constexpr SpriteDef kSprites[] = {
    {.feature = F::WhitePart, .picture = "Character5_WhitePart.png", .x = 384.05f, .y = 690.74f},
    {.feature = F::LeftEye, .picture = "westen_girl_defulit_eye-colour.png", .x = 292, .y = 684.68f},
    {.feature = F::RightEye, .picture = "westen_girl_defulit_eye-colour.png", .x = 470.94f, .y = 682.74f,
     .restores = R(I::EyeColour)},
    {.feature = F::Body, .picture = "Character5_Body.png", .x = 384, .y = 613},
    {.feature = F::Dress, .picture = "Character5_Dress.png", .x = 383.08f, .y = 218.7f, .scale = Separate()},
    {.feature = F::EyeShadow, .picture = "Westurn_Girl_Eyeshadow_ (1)p.png", .x = 385.03f, .y = 703.7f,
     .visible = false, .restores = R(I::EyeShadow)},
    {.feature = F::DefaultEyeliner, .picture = "westren_girl_Eyeliner_D-Folt.png", .x = 377.03f, .y = 663.72f,
     .visible = false},
    {.feature = F::Eyeliner, .picture = "westren_girl_Eyeliner_D-Folt.png", .x = 377.03f, .y = 663.72f,
     .visible = false, .restores = R(I::Eyeliner)},
    {.feature = F::Eyelash, .picture = "Westurn_Girl_Eyelash_ (1)p.png", .x = 382.11f, .y = 699.6f, .z = 2,
     .visible = false, .restores = R(I::Eyelash)},
    {.feature = F::Lips, .picture = "Character5_Lips.png", .x = 384.05f, .y = 545.93f, .restores = R(I::Lipstick)},
    {.feature = F::Blush, .picture = "Westurn_Girl_Blush_ (1).png", .x = 370.11f, .y = 572.95f,
     .scale = Separate(0.9f, 0.9f), .visible = false, .restores = R(I::Blush)},
    {.feature = F::DefaultHair, .picture = "Westurn_Girl_Hair_ (1)p.png", .x = 395.08f, .y = 500.98f, .z = 3},
    {.feature = F::Hair, .picture = "Westurn_Girl_Hair_ (1)p.png", .x = 395.08f, .y = 500.98f, .z = 3,
     .visible = false, .restores = R(I::Hair)},
    {.feature = F::Earring, .picture = "Westurn_Girl_Earring_ (1)p.png", .x = 382.11f, .y = 569.92f, .z = 4,
     .scale = Separate(), .visible = false, .restores = R(I::Earring)},
    {.feature = F::Bow, .picture = "Westurn_Girl_Bow_ (1)p.png", .x = 420.03f, .y = 895.41f, .z = 4,
     .scale = Separate(), .visible = false, .restores = R(I::Bow)},
};

constexpr ItemDef kItems[] = {
    {.item = I::Hair, .format = "Westurn_Girl_Hair_ (%d)p.png", .defaultPicture = "Westurn_Girl_Hair_ (1)p.png",
     .atZero = AtZero::ShowDefaultSprite, .particleCount = 1, .particles = {384, 900}},
    {.item = I::EyeColour, .format = "Westurn_Girl_Eyecolor_ (%d)p.png",
     .defaultPicture = "westen_girl_defulit_eye-colour.png", .atZero = AtZero::ResetEyes,
     .removePicture = "westen_girl_defulit_eye-colour.png", .particleCount = 2, .particles = {255, 578, 492, 578}},
    {.item = I::Lipstick, .format = "Westurn_Girl_Lips_ (%d)p.png", .defaultPicture = "Character5_Lips.png",
     .removePicture = "Character5_Lips.png", .pulsePeak = 0.95f, .pulseRest = 0.7f, .particleCount = 1,
     .particles = {384, 400}},
    {.item = I::EyeShadow, .format = "Westurn_Girl_Eyeshadow_ (%d)p.png",
     .defaultPicture = "Westurn_Girl_Eyeshadow_ (1)p.png", .removeHides = true,
     .removePicture = "Westurn_Girl_Eyeshadow_ (1)p.png", .pulseRest = 0.7f, .particleCount = 2,
     .particles = {240, 630, 502, 630}},
    {.item = I::Eyelash, .format = "Westurn_Girl_Eyelash_ (%d)p.png",
     .defaultPicture = "Westurn_Girl_Eyelash_ (1)p.png", .atZero = AtZero::Nothing, .removeHides = true,
     .pulseRest = 0.7f, .particleCount = 2, .particles = {220, 590, 599, 590}},
    // Her eyeliner and bow lists are built, but nothing on her strip opens them.
    {.item = I::Eyeliner, .format = "Westurn_Girl_Eyeliner_ (%d).png",
     .defaultPicture = "westren_girl_Eyeliner_D-Folt.png", .atZero = AtZero::Nothing, .removeHides = true,
     .pulseRest = 0.8f, .particleCount = 2, .particles = {220, 590, 499, 590}},
    {.item = I::Blush, .format = "Westurn_Girl_Blush_ (%d).png", .defaultPicture = "Westurn_Girl_Blush_ (1).png",
     .removeHides = true, .removePicture = "Westurn_Girl_Blush_ (1).png", .particleCount = 2,
     .particles = {233, 415, 529, 415}},
    {.item = I::Earring, .format = "Westurn_Girl_Earring_ (%d)p.png",
     .defaultPicture = "Westurn_Girl_Earring_ (1)p.png", .removeHides = true,
     .removePicture = "Westurn_Girl_Earring_ (1)p.png", .particleCount = 2, .particles = {191, 463, 569, 472}},
    {.item = I::Bow, .format = "Westurn_Girl_Bow_ (%d)p.png", .defaultPicture = "Westurn_Girl_Bow_ (1)p.png",
     .removeHides = true, .removePicture = "Westurn_Girl_Bow_ (1)p.png", .pulseRest = 0.8f},
};

constexpr ListDef kLists[] = {
    {.item = I::Hair, .thumbFormat = "Westurn_Girl_Hair- (%d).png", .firstTag = 2001, .flyInAtBuild = true},
    {.item = I::EyeColour, .thumbFormat = "Westurn_Girl_Eyecolor_ (%d).png", .firstTag = 3001},
    {.item = I::Eyeliner, .thumbFormat = "Westurn_Girl_thumb_Eyeliner_ (%d).png", .firstTag = 4001,
     .scale = Uniform(0.8f), .iconHop = false},
    {.item = I::Eyelash, .thumbFormat = "Westurn_Girl_Eyelash_ (%d).png", .firstFile = 2, .count = 9,
     .firstTag = 5001, .scale = Uniform(0.7f), .contentW = 130, .contentH = 1200},
    {.item = I::EyeShadow, .thumbFormat = "Westurn_Girl_Eyeshadow_ (%d).png", .firstTag = 6001,
     .scale = Uniform(0.7f)},
    {.item = I::Lipstick, .thumbFormat = "Westurn_Girl_Lips_ (%d).png", .firstTag = 7001, .scale = Uniform(0.7f),
     .contentW = 120, .flyCount = 9},
    {.item = I::Blush, .thumbFormat = "Westurn_Girl_Blush Box_ (%d).png", .firstTag = 8001, .rowStep = 80,
     .contentH = 1350},
    {.item = I::Earring, .thumbFormat = "Westurn_Girl_Earring_ (%d).png", .count = 11, .firstTag = 9001,
     .firstRow = 350, .rowStep = 450, .contentH = 1970, .flyCount = 10, .fly = kFlyRowsWide},
    {.item = I::Bow, .thumbFormat = "Westurn_Girl_Bow_ (%d).png", .firstTag = 10001, .scale = Uniform(0.8f),
     .firstRow = 350, .rowStep = 300, .contentH = 1200, .fly = FlyRows{-1300, 80, 60, 120}},
};

constexpr StripIcons kStrip = StripWith({
    {.slot = 2, .y = 195},
    {.slot = 3, .y = 170},
    // The eyelash alone on the third page, in its middle.
    {.slot = 4, .x = 384, .y = 170, .centred = true},
    {.slot = 5, .removed = true},
    {.slot = 6, .y = 190},
    {.slot = 7, .y = 205},
});

}  // namespace

constexpr GirlContent kWesternMakeup{
    .girl = GirlId::Western,
    .className = "Westurn_Girl_Makeup",
    .category = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 0, 0},
    .background = "western_girl_Background.png",
    .tallBackground = "western_girl_Background_I-5.png",
    .containerDrop = 30,
    .sprites = kSprites,
    .items = kItems,
    .lists = kLists,
    .listsFollowI5MovePos = true,
    .stripPanelX = 383,
    .stripPanelY = 79,
    .stripPanelScale = Separate(),
    .icons = kStrip.view(),
    .eyeLift = 50,
    .eyeFactor = 0.0165f,
    .tallEyeFactor = 0.0165f,
    .introBeforeDrawer = true,
    .praiseGate = 3,
    .sparkle = SparkleRule::Random,
    .onceFlags = OnceFlags::Done,
};

}  // namespace lumesca
// clang-format on
