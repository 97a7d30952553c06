// The Egypt girl's makeup studio (`Egypt_Girl_Makeup`). Her hair, eye colour, eyelash and
// lipstick lists number their tags from base + 1 while their files start at 2: the choice she
// keeps is one less than the picture she wears.
// The tables here are laid out by hand, one entry to a row.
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

// On an equal layer a later row covers an earlier one: the eyes lie behind the body, while eye
// shadow, eyeliner, lips and blush lie on top of it, so these rows cannot be reordered freely.
// Eyelash, hair and earring are lifted above them by layers 2, 3 and 4. The true or false after
// the scale tells whether the sprite shows before anything is chosen.
constexpr SpriteSpec kSprites[] = {
    {F::WhitePart, "Character2_WhitePart.png", 386.02f, 678.63f, 0, Uniform(1.05f), true},
    {F::LeftEye, "default_egypt_girl_eey-colour.png", 264.32f, 677.77f, 0, Separate(), true},
    {F::RightEye, "default_egypt_girl_eey-colour.png", 507.89f, 677.77f, 0, Separate(), true, R(I::EyeColour)},
    {F::Body, "Character2_Body.png", 384, 613, 0, Uniform(), true},
    {F::Dress, "Character2_Dress.png", 383.08f, 210.7f, 0, Separate(), true},
    {F::EyeShadow, "Egypt_Girl_eye_shadow_ (1).png", 392.05f, 660.69f, 0, Uniform(), false, R(I::EyeShadow)},
    {F::Eyeliner, "Egypt_Girl_eye_liner_ (1).png", 410.96f, 210.51f, 0, Uniform(), false, R(I::Eyeliner)},
    {F::Eyelash, "Egypt_Girl_eye_lash_ (1).png", 388.05f, 699.6f, 2, Uniform(), false, R(I::Eyelash)},
    {F::Lips, "Egypt_Girl_lips_ (1).png", 392.05f, 489.09f, 0, Uniform(), true, R(I::Lipstick)},
    {F::Blush, "Egypt_Girl_blush_ (1).png", 379.08f, 502.92f, 0, Separate(), false, R(I::Blush)},
    {F::Hair, "Egypt_Girl_hair_ (1).png", 384.05f, 544.85f, 3, Separate(), true, R(I::Hair)},
    {F::Earring, "Egypt_Girl_ear_ring_ (1).png", 389.02f, 508.97f, 4, Separate(), true, R(I::Earring)},
};

// The true after `AtZero::Retexture` marks what she can go without once it is taken off; hair, eye
// colour and lipstick have false there, since she always needs some. The second scale of each row
// equals the thumbnail scale in `kLists`, for example 0.8 for eyeliner and 0.6 for blush, so the
// two have to change together or a thumbnail rests at another size after its pulse.
constexpr ItemSpec kItems[] = {
    {I::Hair, "Egypt_Girl_hair_ (%d).png", "Egypt_Girl_hair_ (1).png", AtZero::Retexture, false,
     "Egypt_Girl_hair_ (1).png", 0.9f, 1.0f, 0, 0, 1, {384, 900}},
    {I::EyeColour, "Egypt_Girl_eye-colour_ (%d).png", "default_egypt_girl_eey-colour.png", AtZero::Retexture, false,
     "default_egypt_girl_eey-colour.png", 0.9f, 1.0f, 0, 0, 2, {255, 578, 492, 578}},
    {I::Lipstick, "Egypt_Girl_lips_ (%d).png", "Egypt_Girl_lips_ (1).png", AtZero::Retexture, false,
     "Egypt_Girl_lips_ (1).png", 0.95f, 0.7f, 0, 0, 1, {384, 400}},
    {I::EyeShadow, "Egypt_Girl_eye_shadow_ (%d).png", "Egypt_Girl_eye_shadow_ (1).png", AtZero::Retexture, true,
     "Egypt_Girl_eye_shadow_ (1).png", 0.9f, 0.7f, 0, 0, 2, {240, 630, 502, 630}},
    {I::Eyelash, "Egypt_Girl_eye_lash_ (%d).png", "Egypt_Girl_eye_lash_ (1).png", AtZero::Retexture, true, nullptr,
     0.9f, 0.7f, 0, 0, 2, {220, 590, 599, 590}},
    {I::Eyeliner, "Egypt_Girl_eye_liner_ (%d).png", "Egypt_Girl_eye_liner_ (1).png", AtZero::Retexture, true,
     "egypt_girl_Eyeliner_D-folt.png", 0.9f, 0.8f, 0, 0, 2, {220, 590, 499, 590}},
    {I::Blush, "Egypt_Girl_blush_ (%d).png", "Egypt_Girl_blush_ (1).png", AtZero::Retexture, true,
     "Egypt_Girl_blush_ (1).png", 0.9f, 0.6f, 0, 0, 2, {233, 415, 529, 415}},
    // She wears earring 1 by default; taking earrings off leaves her without any.
    {I::Earring, "Egypt_Girl_ear_ring_ (%d).png", "Egypt_Girl_ear_ring_ (1).png", AtZero::Retexture, true,
     "Egypt_Girl_ear_ring_ (1).png", 0.9f, 1.0f, 0, 0, 2, {191, 463, 569, 472}},
};

// Hair tag 2001 is base 2000 plus 1 and stands for file 2, so it keeps choice 1 and puts hair
// picture 2 on her; tag 2002 keeps choice 2 and gives picture 3. Eyeliner files start at 1, so tag
// 4001 keeps choice 1 and gives picture 1. Changing a list's first file number therefore changes
// what an already saved choice stands for.
constexpr ListSpec kLists[] = {
    {I::Hair, "Egypt_Girl_hair_thumb_ (%d).png", 2, 9, 2001, Uniform(1), 0, 50, 130, true, 110, 1200, 9, kFlyRows, true},
    {I::EyeColour, "Egypt_Girl_eye_colour_thumb_ (%d).png", 2, 9, 3001, Uniform(1), 0, 50, 130, false, 110, 1200, 9,
     kFlyRows, true},
    {I::Eyeliner, "Egypt_Girl_eye_liner_thumb_ (%d).png", 1, 10, 4001, Uniform(0.8f), 0, 50, 130, false, 110, 1300, 10,
     kFlyRows, true},
    {I::Eyelash, "Egypt_Girl_eye_lash_thumb_ (%d).png", 2, 9, 5001, Uniform(0.7f), 0, 50, 130, false, 130, 1200, 9,
     kFlyRows, true},
    {I::EyeShadow, "Egypt_Girl_eye_shadow_thumb_ (%d).png", 1, 10, 6001, Uniform(0.7f), 0, 50, 130, false, 110, 1300,
     10, kFlyRows, true},
    {I::Lipstick, "Egypt_Girl_lips_thumb_ (%d).png", 2, 9, 7001, Uniform(0.7f), 0, 50, 130, false, 120, 1200, 9,
     kFlyRows, true},
    {I::Blush, "Egypt_Girl_blush_thumb_ (%d).png", 1, 10, 8001, Uniform(0.6f), 0, 50, 130, false, 110, 1300, 10,
     kFlyRows, true},
    {I::Earring, "Egypt_Girl_ear_ring_thumb_ (%d).png", 1, 10, 9001, Uniform(1), 0, 350, 500, false, 110, 1970, 10,
     kFlyRowsWide, true},
};

// She borrows the Dubai girl's icon pictures, so the item column and not the file name tells which
// category an icon opens. A row's position is also its slot in `categoryIcons`, from 0 for hair to
// 7 for earring.
constexpr IconSpec kIcons[] = {
    {1, I::Hair, "Dubai_Girl_comb.png", 214, 165, false, BurstAt::Left},
    {1, I::EyeColour, "Dubai_Girl_eye colour.png", 515, 175, false, BurstAt::Right},
    {2, I::Lipstick, "Dubai_Girl_lips1.png", 214, 205, false, BurstAt::Left},
    {2, I::EyeShadow, "Dubai_Girl_eye shadow.png", 515, 173, false, BurstAt::Right},
    {3, I::Eyelash, "Dubai_Girl_eye lash.png", 214, 200, false, BurstAt::Left},
    {3, I::Eyeliner, "Dubai_Girl_neckleas.png", 515, 160, false, BurstAt::Right},
    {4, I::Blush, "Dubai_Girl_blush.png", 214, 193, false, BurstAt::Left},
    {4, I::Earring, "Dubai_Girl_ear ring.png", 515, 200, false, BurstAt::Right},
};

}  // namespace

// The ninth category is 0 because she has no necklace; giving her one takes a category number here
// as well as a row in each of the four tables above. A constexpr variable is private to its file
// unless it was declared extern first, so the scene classes can use this one only through the
// declaration in the included header.
constexpr GirlContent kEgyptMakeup{
    .girl = GirlId::Egypt,
    .className = "Egypt_Girl_Makeup",
    .category = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0},
    .background = "Egypt_girl_Background.png",
    .tallBackground = "Egpt_girl_Background_I-5.png",
    .tallSqueezeByY = false,
    .containerDrop = 50,
    .sprites = kSprites,
    .items = kItems,
    .lists = kLists,
    .listsFollowI5MovePos = true,
    .stripPanelX = 383,
    .stripPanelY = 82,
    .stripPanelScale = Separate(1, 1.2f),
    .pageLayers = 4,
    .icons = kIcons,
    .earringFirstPage = 0,
    .eyeLift = 40,
    .eyeFactor = 0.0165f,
    .tallEyeFactor = 0.0165f,
    .praiseGate = 3,
    .sparkle = SparkleRule::Random,
};

}  // namespace lumesca
// clang-format on
