// The hair salon's fixed data: what differs from girl to girl, the tools with their three
// orders, the panel's icons and bottles, and the places where the tool props wait. Plain
// constexpr tables, so a test can read them without building a scene; HairSalon reads them
// as it builds and as its tools work. Positions are design units unless a row says window.
// The tables here are laid out by hand; a girl's row names only what differs from its defaults.
// clang-format off
#pragma once

#include <array>
#include <cstddef>

#include "base/Math.hpp"

namespace lumesca {

// ---- the girls -------------------------------------------------------------------------

// The front strands a girl's shift reaches: all of them.
inline constexpr int kEveryFrontStrand = 1 << 30;

// What the salon shows differently for each girl (`SelectedGirl` 1..6). A row names what
// differs from these defaults, which are the eyes' places before the per-girl moves.
struct SalonGirlArt {
    const char* background = nullptr;  // null: no background (a number outside 1..6)
    const char* lips = nullptr;        // null: no lips sprite (India wears none in the salon)
    eng::Vec2 lipsAt = {};
    eng::Vec2 whitePartAt = {385, 608};
    float whitePartScaleX = 1;         // times DesignScaleX
    float whitePartScaleY = 1.1f;      // times DesignScaleY
    eng::Vec2 eyeballAt = {385, 610};
    float eyeballScaleX = 0.95f;       // times DesignScaleX
    float eyeballScaleY = 1;           // times DesignScaleY
    eng::Color3 hairTint = {255, 255, 255};  // front and back strands alike
    bool tintsHair = true;             // false only for the row of an unknown girl
    // Front strands 0..frontShiftLast stand this far above their roots (units times
    // DesignScaleY, below when negative); -1 shifts none.
    float frontShift = 0;
    int frontShiftLast = -1;
};

inline constexpr std::array<SalonGirlArt, 6> kSalonGirls{{
    // India's hair sits higher on her head than her roots.
    {.background = "INDbackground.png", .hairTint = {0, 0, 0}, .frontShift = 50, .frontShiftLast = kEveryFrontStrand},
    // Egypt's run shared with Dubai (her entries 0..274) sits lower.
    {.background = "EGYPT_Background.png", .lips = "Egypt_Girl_lips_ (1).png", .lipsAt = {389, 399},
     .whitePartAt = {384, 588}, .eyeballAt = {387, 584}, .eyeballScaleX = 1.15f, .hairTint = {220, 20, 60},
     .frontShift = -80, .frontShiftLast = 274},
    {.background = "DUBAIBackground.png", .lips = "Dubai_Girl_lips_ (1).png", .lipsAt = {396, 441},
     .whitePartAt = {391, 627}, .whitePartScaleY = 1.15f, .eyeballAt = {393, 630}, .eyeballScaleX = 1.15f,
     .hairTint = {216, 191, 216}},
    {.background = "JAPANEASE_Background.png", .lips = "Japanease_Girl_Lips2.png", .lipsAt = {375, 422},
     .whitePartAt = {383, 588}, .eyeballAt = {377, 589}, .eyeballScaleX = 1, .hairTint = {135, 38, 87}},
    {.background = "WESTURN_bg.png", .lips = "Westurn_Girl_Lips_ (1)p.png", .lipsAt = {382, 452},
     .whitePartAt = {384, 598}, .eyeballAt = {386, 592.5f}, .eyeballScaleX = 0.9f, .hairTint = {205, 133, 0}},
    {.background = "US_Background.png", .lips = "Phase6_Lips_Char_1.png", .lipsAt = {373, 450},
     .whitePartAt = {369, 596.5f}, .whitePartScaleY = 1, .eyeballAt = {375, 592.5f}, .hairTint = {255, 193, 193}},
}};

// A number outside 1..6 reaches the salon only from outside the game (the host stand-in): the
// eyes keep the places they take before the per-girl moves, and nothing else is chosen.
inline constexpr SalonGirlArt kUnknownSalonGirl{.tintsHair = false};

// The row of `girl`, or kUnknownSalonGirl.
constexpr const SalonGirlArt& SalonGirl(int girl) {
    return girl >= 1 && girl <= 6 ? kSalonGirls[static_cast<std::size_t>(girl - 1)] : kUnknownSalonGirl;
}

// Body and dress stand in the same place for every girl; the eyeball picture is girl 1's for all.
inline constexpr eng::Vec2 kSalonBodyAt{384, 523};
inline constexpr eng::Vec2 kSalonDressAt{386, 133};
inline constexpr int kSalonEyeballPictureGirl = 1;


// ---- the tools -------------------------------------------------------------------------

// The thirteen tools in panel order: the twelve icons' slots, then the bottles' colour.
enum class SalonTool : int {
    shampoo, towel, shower, oil, comb, dryer, scissor, trimmer, straightener, softCurl, curl, razor, colour
};
inline constexpr int kSalonToolCount = 13;
inline constexpr int kSalonIconCount = 12;
inline constexpr int kSalonBottleCount = 12;

// Each tool's place in the three orders the salon keeps apart: its flag in `toolSelected`,
// its icon in `toolIcons` (-1: none, the colour is chosen with a bottle), and its turn when a
// move asks which flag is set.
struct SalonToolRow {
    SalonTool tool;
    int flag;
    int icon;
    int moveTurn;
};

inline constexpr std::array<SalonToolRow, kSalonToolCount> kSalonTools{{
    {SalonTool::shampoo, 0, 0, 0},
    {SalonTool::towel, 1, 1, 1},
    {SalonTool::shower, 2, 2, 2},
    {SalonTool::oil, 3, 3, 7},
    {SalonTool::comb, 6, 4, 3},
    {SalonTool::dryer, 5, 5, 4},
    {SalonTool::scissor, 4, 6, 5},
    {SalonTool::trimmer, 10, 7, 6},
    {SalonTool::straightener, 7, 8, 8},
    {SalonTool::softCurl, 9, 9, 10},
    {SalonTool::curl, 8, 10, 9},
    {SalonTool::razor, 12, 11, 12},
    {SalonTool::colour, 11, -1, 11},
}};

constexpr const SalonToolRow& SalonToolOf(SalonTool tool) { return kSalonTools[static_cast<std::size_t>(tool)]; }
constexpr int SalonToolFlag(SalonTool tool) { return SalonToolOf(tool).flag; }

// ---- the panel -------------------------------------------------------------------------

// One tool icon: its picture, where construction first puts it (only shampoo, towel and shower
// are seen there, for the half second before the panel settles), its slot on the panel and
// the page that shows it.
struct SalonIcon {
    const char* picture = nullptr;
    eng::Vec2 startAt;
    eng::Vec2 slotAt;
    int page = 0;
};

inline constexpr std::array<SalonIcon, kSalonIconCount> kSalonIcons{{
    {"INDpanel_shampoo.png", {170, 216}, {140, 177}, 1},
    {"INDpanel_towel.png", {529, 125}, {397, 109}, 1},
    {"INDpanel_shower.png", {631, 146}, {631, 146}, 1},
    {"INDpanel_oil.png", {179, 224}, {395, 136}, 2},
    {"INDpanel_comb.png", {526, 127}, {641, 88}, 2},
    {"INDpanel_hair_dryer.png", {830, 127}, {158, 97}, 2},
    {"INDpanel_scissor.png", {231, 108}, {154, 99}, 3},
    {"INDpanel_trimmer.png", {538, 122}, {396, 93}, 3},
    {"INDpanel_hair_starter.png", {196, 111}, {405, 125}, 4},
    {"Panel_Curlytool.png", {512, 116}, {136, 113}, 4},
    {"INDpanel_curly.png", {857, 113}, {637, 99}, 4},
    {"ToolRazor.png", {848, 128}, {649, 90}, 3},
}};

// The order in which construction makes and adds the icons, so the curl tools draw over the razor.
inline constexpr std::array<int, kSalonIconCount> kSalonIconAddOrder{0, 1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10};
// The icons visible when construction ends: page 1's.
inline constexpr int kSalonFirstPage = 1;

// The bottles: bottle i is on page 5 (i < 6) or 6, at x kSalonBottleX[i % 6], y kSalonBottleY.
inline constexpr std::array<eng::Color3, kSalonBottleCount> kSalonBottleTints{{
    {26, 159, 202}, {6, 68, 185}, {65, 0, 112}, {76, 231, 41}, {255, 240, 205}, {255, 0, 0},
    {251, 81, 0}, {10, 10, 10}, {219, 0, 168}, {204, 253, 76}, {60, 14, 8}, {250, 222, 130},
}};
inline constexpr std::array<float, 6> kSalonBottleX{93, 208, 323, 438, 553, 668};
inline constexpr float kSalonBottleY = 125;
inline constexpr const char* kSalonBottlePicture = "INDpanel_colour_bottle.png";
inline constexpr float kSalonBottleScale = 0.75f;
// Where construction first stands every bottle: DesignPoint(627, 113), then this many window
// units lower.
inline constexpr eng::Vec2 kSalonBottleStartAt{627, 113};
inline constexpr float kSalonBottleStartDrop = 500;

// ---- the props and their parking places ------------------------------------------------

// Where construction leaves the tool images and particles (design units), far outside any window.
inline constexpr eng::Vec2 kSalonPropParkedAt{65445552, 100};
inline constexpr eng::Vec2 kSalonParticleParkedAt{65445552, 1005445};

// Where ResetAllFlag parks them, in window units used as they are.
inline constexpr eng::Vec2 kResetHintHandAt{4545654, 564654};
inline constexpr eng::Vec2 kResetShampooHandAt{645564, 564564};
inline constexpr eng::Vec2 kResetTowelAt{64445564, 5645464};
inline constexpr eng::Vec2 kResetShowerHeadAt{4545, 564564};
inline constexpr eng::Vec2 kResetShowerParticleAt{545, 5645464};
inline constexpr eng::Vec2 kResetDryerParticleAt{4545, 564564};
inline constexpr eng::Vec2 kResetOilParticleAt{4545, 564564};

// ---- the hint that nothing opens -------------------------------------------------------

inline constexpr eng::Vec2 kSalonHintHandAt{380, 387};
inline constexpr eng::Vec2 kSalonHintFrom{152, 499};
inline constexpr eng::Vec2 kSalonHintTo{639, 672};

}  // namespace lumesca
// clang-format on
