// The Western girl's makeup studio (`Westurn_Girl_Makeup`): two hair sprites (her own hair
// and the chosen one), eyes put back to their own size whenever the eye colour changes, and a
// strip without eyeliner or bow, whose third page holds the eyelash alone.
// The tables here are laid out by hand, one entry to a row.
// clang-format off
#include "makeup/MakeupContent.hpp"

namespace lumesca {
namespace {

using F = Feature;
using I = MakeupItem;
constexpr int R(MakeupItem item) { return index(item); }

constexpr SpriteSpec kSprites[] = {
    {F::WhitePart, "Character5_WhitePart.png", 384.05f, 690.74f, 0, Uniform(), true},
    {F::LeftEye, "westen_girl_defulit_eye-colour.png", 292, 684.68f, 0, Uniform(), true},
    {F::RightEye, "westen_girl_defulit_eye-colour.png", 470.94f, 682.74f, 0, Uniform(), true, R(I::EyeColour)},
    {F::Body, "Character5_Body.png", 384, 613, 0, Uniform(), true},
    {F::Dress, "Character5_Dress.png", 383.08f, 218.7f, 0, Separate(), true},
    {F::EyeShadow, "Westurn_Girl_Eyeshadow_ (1)p.png", 385.03f, 703.7f, 0, Uniform(), false, R(I::EyeShadow)},
    {F::DefaultEyeliner, "westren_girl_Eyeliner_D-Folt.png", 377.03f, 663.72f, 0, Uniform(), false},
    {F::Eyeliner, "westren_girl_Eyeliner_D-Folt.png", 377.03f, 663.72f, 0, Uniform(), false, R(I::Eyeliner)},
    {F::Eyelash, "Westurn_Girl_Eyelash_ (1)p.png", 382.11f, 699.6f, 2, Uniform(), false, R(I::Eyelash)},
    {F::Lips, "Character5_Lips.png", 384.05f, 545.93f, 0, Uniform(), true, R(I::Lipstick)},
    {F::Blush, "Westurn_Girl_Blush_ (1).png", 370.11f, 572.95f, 0, Separate(0.9f, 0.9f), false, R(I::Blush)},
    {F::DefaultHair, "Westurn_Girl_Hair_ (1)p.png", 395.08f, 500.98f, 3, Uniform(), true},
    {F::Hair, "Westurn_Girl_Hair_ (1)p.png", 395.08f, 500.98f, 3, Uniform(), false, R(I::Hair)},
    {F::Earring, "Westurn_Girl_Earring_ (1)p.png", 382.11f, 569.92f, 4, Separate(), false, R(I::Earring)},
    {F::Bow, "Westurn_Girl_Bow_ (1)p.png", 420.03f, 895.41f, 4, Separate(), false, R(I::Bow)},
};

constexpr ItemSpec kItems[] = {
    {I::Hair, "Westurn_Girl_Hair_ (%d)p.png", "Westurn_Girl_Hair_ (1)p.png", AtZero::ShowDefaultSprite, false, nullptr,
     0.9f, 1.0f, 0, 0, 1, {384, 900}},
    {I::EyeColour, "Westurn_Girl_Eyecolor_ (%d)p.png", "westen_girl_defulit_eye-colour.png", AtZero::ResetEyes, false,
     "westen_girl_defulit_eye-colour.png", 0.9f, 1.0f, 0, 0, 2, {255, 578, 492, 578}},
    {I::Lipstick, "Westurn_Girl_Lips_ (%d)p.png", "Character5_Lips.png", AtZero::Retexture, false, "Character5_Lips.png",
     0.95f, 0.7f, 0, 0, 1, {384, 400}},
    {I::EyeShadow, "Westurn_Girl_Eyeshadow_ (%d)p.png", "Westurn_Girl_Eyeshadow_ (1)p.png", AtZero::Retexture, true,
     "Westurn_Girl_Eyeshadow_ (1)p.png", 0.9f, 0.7f, 0, 0, 2, {240, 630, 502, 630}},
    {I::Eyelash, "Westurn_Girl_Eyelash_ (%d)p.png", "Westurn_Girl_Eyelash_ (1)p.png", AtZero::Nothing, true, nullptr,
     0.9f, 0.7f, 0, 0, 2, {220, 590, 599, 590}},
    // Her eyeliner and bow lists are built, but nothing on her strip opens them.
    {I::Eyeliner, "Westurn_Girl_Eyeliner_ (%d).png", "westren_girl_Eyeliner_D-Folt.png", AtZero::Nothing, true, nullptr,
     0.9f, 0.8f, 0, 0, 2, {220, 590, 499, 590}},
    {I::Blush, "Westurn_Girl_Blush_ (%d).png", "Westurn_Girl_Blush_ (1).png", AtZero::Retexture, true,
     "Westurn_Girl_Blush_ (1).png", 0.9f, 1.0f, 0, 0, 2, {233, 415, 529, 415}},
    {I::Earring, "Westurn_Girl_Earring_ (%d)p.png", "Westurn_Girl_Earring_ (1)p.png", AtZero::Retexture, true,
     "Westurn_Girl_Earring_ (1)p.png", 0.9f, 1.0f, 0, 0, 2, {191, 463, 569, 472}},
    {I::Bow, "Westurn_Girl_Bow_ (%d)p.png", "Westurn_Girl_Bow_ (1)p.png", AtZero::Retexture, true,
     "Westurn_Girl_Bow_ (1)p.png", 0.9f, 0.8f, 0, 0, 0, {}},
};

constexpr ListSpec kLists[] = {
    {I::Hair, "Westurn_Girl_Hair- (%d).png", 1, 10, 2001, Uniform(1), 0, 50, 130, true, 110, 1300, 10, kFlyRows, true},
    {I::EyeColour, "Westurn_Girl_Eyecolor_ (%d).png", 1, 10, 3001, Uniform(1), 0, 50, 130, false, 110, 1300, 10,
     kFlyRows, true},
    {I::Eyeliner, "Westurn_Girl_thumb_Eyeliner_ (%d).png", 1, 10, 4001, Uniform(0.8f), 0, 50, 130, false, 110, 1300, 10,
     kFlyRows, false},
    {I::Eyelash, "Westurn_Girl_Eyelash_ (%d).png", 2, 9, 5001, Uniform(0.7f), 0, 50, 130, false, 130, 1200, 9, kFlyRows,
     true},
    {I::EyeShadow, "Westurn_Girl_Eyeshadow_ (%d).png", 1, 10, 6001, Uniform(0.7f), 0, 50, 130, false, 110, 1300, 10,
     kFlyRows, true},
    {I::Lipstick, "Westurn_Girl_Lips_ (%d).png", 1, 10, 7001, Uniform(0.7f), 0, 50, 130, false, 120, 1300, 9, kFlyRows,
     true},
    {I::Blush, "Westurn_Girl_Blush Box_ (%d).png", 1, 10, 8001, Uniform(1), 0, 50, 80, false, 110, 1350, 10, kFlyRows,
     true},
    {I::Earring, "Westurn_Girl_Earring_ (%d).png", 1, 11, 9001, Uniform(1), 0, 350, 450, false, 110, 1970, 10,
     kFlyRowsWide, true},
    {I::Bow, "Westurn_Girl_Bow_ (%d).png", 1, 10, 10001, Uniform(0.8f), 0, 350, 300, false, 110, 1200, 10,
     FlyRows{-1300, 80, 60, 120}, true},
};

constexpr IconSpec kIcons[] = {
    {1, I::Hair, "Dubai_Girl_comb.png", 214, 165, false, BurstAt::Left},
    {1, I::EyeColour, "Dubai_Girl_eye colour.png", 515, 175, false, BurstAt::Right},
    {2, I::Lipstick, "Dubai_Girl_lips1.png", 214, 195, false, BurstAt::Left},
    {2, I::EyeShadow, "Dubai_Girl_eye shadow.png", 515, 170, false, BurstAt::Right},
    {3, I::Eyelash, "Dubai_Girl_eye lash.png", 384, 170, true, BurstAt::Left},
    {4, I::Blush, "Dubai_Girl_blush.png", 214, 190, false, BurstAt::Left},
    {4, I::Earring, "Dubai_Girl_ear ring.png", 515, 205, false, BurstAt::Right},
};

}  // namespace

constexpr GirlContent kWesternMakeup{
    .girl = GirlId::Western,
    .className = "Westurn_Girl_Makeup",
    .category = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 0, 0},
    .background = "western_girl_Background.png",
    .tallBackground = "western_girl_Background_I-5.png",
    .tallSqueezeByY = false,
    .containerDrop = 30,
    .sprites = kSprites,
    .items = kItems,
    .lists = kLists,
    .listsFollowI5MovePos = true,
    .stripPanelX = 383,
    .stripPanelY = 79,
    .stripPanelScale = Separate(),
    .pageLayers = 4,
    .icons = kIcons,
    .earringFirstPage = 0,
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
