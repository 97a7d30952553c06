// The second salon's own numbers: drawing order, places, parking spots, timings, tints. Places
// are design units (converted with DesignPoint) unless named raw, which are used as they are.
#pragma once

#include <array>
#include <cstddef>

#include "base/Math.hpp"
#include "common/AssetNames.hpp"
#include "common/DesignSpace.hpp"
#include "common/PictureFormat.hpp"
#include "second_salon/Tool.hpp"

namespace lumesca::second_salon {

// The subsystem its log lines name.
inline constexpr const char* kLog = "second salon";

// Drawing order among the scene layer's children.
inline constexpr int kBackgroundZ = 0;
inline constexpr int kHangingHairZ = 0;
inline constexpr int kGirlZ = 1;
inline constexpr int kRootZ = 10;
inline constexpr int kUprightStrandZ = 11;
inline constexpr int kPanelZ = 12;
inline constexpr int kWashZ = 100;
inline constexpr int kOilZ = 100;
inline constexpr int kStripZ = 200;
inline constexpr int kPageZ = 210;
inline constexpr int kPageItemZ = 230;
inline constexpr int kPaletteZ = 230;
inline constexpr int kPropZ = 250;
inline constexpr int kDrawerZ = 500;
inline constexpr int kProbeZ = 1000;
inline constexpr int kCelebrationZ = 1000;
inline constexpr int kParticleLayerZ = 5000;
// ... inside `girlLayer`, the same for every girl.
inline constexpr int kEyeWhiteZ = 1;
inline constexpr int kBodyZ = 2;
inline constexpr int kEarZ = 2;
inline constexpr int kIrisZ = 2;
inline constexpr int kFaceZ = 3;
inline constexpr int kEyelidZ = 4;
inline constexpr int kNoseZ = 4;
inline constexpr int kEyebrowZ = 5;
inline constexpr int kLipsZ = 102;
// ... inside the palette and the shower head.
inline constexpr int kCloseButtonZ = 0;
inline constexpr int kBottleMenuZ = 3;
inline constexpr int kCapMenuZ = 4;
inline constexpr int kPaletteScrollZ = 100000;
inline constexpr int kShowerSprayZ = -1;

// The tool strip: five pages side by side, sliding in from the left as the scene opens.
inline constexpr int kStripWidth = 8464;
inline constexpr int kPageWidth = 768;
inline constexpr DesignXY kStripSize{8464, 200};
inline constexpr DesignXY kPageSize{768, 250};
inline constexpr DesignXY kStripStart{-2000, 0};
inline constexpr float kStripSlideSeconds = 2.0f;
inline constexpr DesignXY kPanelAt{382, 20};

// The strip's tools, their items' pictures and places, page by page. An item's tag is its
// tool's number.
struct StripItem {
    int page;  // 1..5
    const char* picture;
    DesignXY at;
    Tool tool;
};
inline constexpr StripItem kShampooItem{1, "INDpanel_shampoo.png", {92, 246}, Tool::Shampoo};
inline constexpr StripItem kCombItem{2, "INDpanel_comb.png", {187, 175}, Tool::Comb};
inline constexpr StripItem kDryerItem{2, "INDpanel_hair_dryer.png", {590, 195}, Tool::Dryer};
inline constexpr StripItem kScissorItem{3, "INDpanel_scissor.png", {187, 175}, Tool::Scissor};
inline constexpr StripItem kOilItem{3, "INDpanel_oil.png", {562, 235}, Tool::Oil};
inline constexpr StripItem kTrimmerItem{4, "INDpanel_trimmer.png", {187, 175}, Tool::Trimmer};
inline constexpr StripItem kCurlyItem{4, "INDpanel_curly.png", {562, 185}, Tool::Curly};
inline constexpr StripItem kStraightenerItem{5, "INDpanel_hair_starter.png", {165, 175}, Tool::Straightener};
inline constexpr StripItem kColorItem{5, "INDpanel_colour_bottle.png", {562, 225}, Tool::Colour};
inline constexpr const char* kTowelIconPicture = "INDpanel_towel.png";
inline constexpr DesignXY kTowelIconAt{347, 185};
inline constexpr int kTowelIconOpacity = 150;  // dimmed until the hair is wet
inline constexpr const char* kShowerIconPicture = "INDpanel_shower.png";
inline constexpr DesignXY kShowerIconAt{663, -100};  // waits below the page

// Washing props and probes, parked far away while not in hand.
inline constexpr eng::Vec2 kPropParkedRaw{151515, 1515151};
inline constexpr eng::Vec2 kProbeParkedRaw{10000, 10000};
inline constexpr DesignXY kOilParked{456000, 832000};
inline constexpr eng::Vec2 kShowerSprayAtRaw{50, 1000};  // in the shower head's own space
inline constexpr float kDropFall = 40;                   // design units a drop trickles down
inline constexpr float kDropFallSeconds = 1.0f;
inline constexpr float kDropStagger = 0.1f;  // drop i waits, then climbs back, i times this

// The palette, parked right of the screen while closed.
inline constexpr DesignXY kPaletteClosedAt{800, 0};
inline constexpr DesignXY kCloseButtonAt{720, 415};
inline constexpr DesignXY kPaletteScrollAt{150, 80};
inline constexpr eng::Vec2 kBottleMenuAtRaw{-14100, 150};
inline constexpr eng::Vec2 kCapMenuAtRaw{-14105, 150};
inline constexpr float kBottleGap = 30;
inline constexpr float kPaletteContentWidth = 28500;     // times DesignScaleX
inline constexpr float kPaletteContentWidthRaw = 28350;  // on a short screen, unconverted
inline constexpr DesignXY kPaletteView{800, 250};
inline constexpr float kPaletteViewWidthTall = 1250;

// Pictures.
inline constexpr const char* kPanelPicture = "INDpanel.png";
inline constexpr const char* kBubblePicture = "INDshampoo_bubble.png";
inline constexpr const char* kDropPicture = "INDwater_drop_1.png";
inline constexpr const char* kShowerHeadPicture = "INDface_shower.png";
inline constexpr const char* kTowelPicture = "INDface_towel.png";
inline constexpr const char* kSmallProbePicture = "hide_dot.png";
inline constexpr const char* kLargeProbePicture = "hide_dot_large.png";
inline constexpr const char* kShowerSpray = "Tavvi_shower2.plist";
inline constexpr const char* kOilSpray = "hair_oil_part.plist";
inline constexpr const char* kCloseButtonPicture = "close_button.png";
inline constexpr const char* kBottlePicture = "INDcolour_bottle.png";
inline constexpr const char* kCapPicture = "INDcolour_bottle_cap.png";
inline constexpr const char* kRootPicture = "Def_hair_shorthair_Gray.png";
inline constexpr const char* kStrandPicture = "Def_hair_stright_Gray_1.png";
inline constexpr const char* kCelebrationBurst = "PhaseCompleteParticle.plist";
inline constexpr const char* kCelebrationSound = "sparkle 1.mp3";

// The hair: grey pictures, coloured by tint alone.
inline constexpr eng::Color3 kStartHairTint{89, 57, 45};
inline constexpr eng::Vec2 kStrandAnchor{0.5f, 0};
inline constexpr float kHangingRotation = 180;
inline constexpr float kUprightRotation = 0;
inline constexpr double kHangingLength = 3;   // times DesignScale
inline constexpr double kUprightWidth = 1.1;  // times DesignScaleX

// Dubai's strand that never shows.
inline constexpr int kDubaiHiddenStrand = 552;
inline constexpr int kBubbleCounterStart = 55;
inline constexpr int kDropCounterStart = 20;
inline constexpr int kFirstCutParticleTag = 5000;

// Choosing a tool: the tap, the chosen item's pulse, and the voice prompt, which plays a
// little after the items go dead and gives them back a while after it starts.
inline constexpr const char* kTapSound = assets::kTapButton;
inline constexpr float kItemPulseSeconds = 0.2f;
inline constexpr double kItemPulsePeak = 0.9;
inline constexpr float kPromptDelay = 0.1f;
inline constexpr float kItemsBackAfter = 1.5f;
// Each tool's voice prompt and looping sound, in the order of ToolIndex. The spaces before
// ".mp3" are the clips' own.
struct ToolSoundRow {
    Tool tool{};
    const char* prompt = nullptr;
    const char* loop = nullptr;  // none: the colour plays no loop
};
// clang-format off
inline constexpr std::array<ToolSoundRow, kToolCount> kToolSounds{{
    {.tool = Tool::Shampoo,      .prompt = "time to do some shampoo.mp3",             .loop = "shampoo.mp3"},
    {.tool = Tool::Towel,        .prompt = "use the towel .mp3",                      .loop = "towel.mp3"},
    {.tool = Tool::Shower,       .prompt = "shower please .mp3",                      .loop = "shower.mp3"},
    {.tool = Tool::Comb,         .prompt = "time to comb the hair .mp3",              .loop = "comb.mp3"},
    {.tool = Tool::Dryer,        .prompt = "use the hair dryer to dry my hair .mp3",  .loop = "hair dryer.mp3"},
    {.tool = Tool::Scissor,      .prompt = "time to cut my hair .mp3",                .loop = "hair cut.mp3"},
    {.tool = Tool::Oil,          .prompt = "put some oil .mp3",                       .loop = "hair grow.mp3"},
    {.tool = Tool::Trimmer,      .prompt = "kindly trim the hair .mp3",               .loop = "hair trimmer.mp3"},
    {.tool = Tool::Curly,        .prompt = "i wish to do some curls in my hair .mp3", .loop = "hair curl.mp3"},
    {.tool = Tool::Straightener, .prompt = "use a hair straightener .mp3",            .loop = "hair straiighner.mp3"},
    {.tool = Tool::Colour,       .prompt = "choose a nice hair color for me .mp3"},
}};
// clang-format on
constexpr const ToolSoundRow& SoundsOf(Tool tool) { return kToolSounds[ToolIndex(tool)]; }
constexpr bool InToolOrder(const std::array<ToolSoundRow, kToolCount>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].tool != kTools[i]) return false;
    return true;
}
static_assert(InToolOrder(kToolSounds), "a tool's sounds row stands at its ToolIndex");
// The release stops the loops in this order, the one the host's record of sound calls shows.
inline constexpr Tool kLoopStopOrder[] = {Tool::Dryer, Tool::Oil,          Tool::Scissor, Tool::Trimmer, Tool::Comb,
                                          Tool::Curly, Tool::Straightener, Tool::Shower,  Tool::Towel,   Tool::Shampoo};

// The palette opening: the strip goes off the left edge, the palette comes in, its rows slide
// to their places.
inline constexpr float kPaletteMoveSeconds = 0.2f;
inline constexpr float kPaletteRowsSeconds = 2.0f;
inline constexpr float kStripBeyondLastPage = -3840;  // times DesignScaleX
inline constexpr DesignXY kPaletteOpenScrollAt{0, 80};
inline constexpr eng::Vec2 kBottleRowOpenRaw{14100, 150};
inline constexpr eng::Vec2 kCapRowOpenRaw{14105, 150};
inline constexpr const char* kColourPickSound = "hair colour select.mp3";
inline constexpr float kBottlePulseSeconds = 0.2f;
inline constexpr double kBottlePulseGrowth = 0.1;  // of DesignScale, added to each axis
inline constexpr int kFirstBottleTag = 200;

// The touch frame: the strip turns a page when dragged this far, in 0.2 s; the idle hook's beat.
inline constexpr float kPageTurnDistance = 150;  // times DesignScaleX
inline constexpr float kPageTurnSeconds = 0.2f;
inline constexpr float kIdleEvery = 15.0f;
inline constexpr int kLiftedStrandZ = 400;  // a strand the comb has picked up
inline constexpr float kShowerHeadBelowFinger = 200;
inline constexpr int kTowelReadyOpacity = 255;
inline constexpr int kPage1DropCounter = 19;         // the page-1 reset's own count
inline constexpr float kPaletteClosedStrip = -3072;  // the fifth page, times DesignScaleX

// Washing: where the step-complete bursts show, how the shower hangs under the finger.
inline constexpr DesignXY kFoamDoneAt{374, 766};
inline constexpr DesignXY kDryDoneAt{380, 594};
inline constexpr float kShowerHeadAboveFinger = 300;  // the head hangs this far below the finger
inline constexpr DesignXY kShowerNozzleInset{50, 50};
inline constexpr float kShowerLimit = 700, kShowerLimitTall = 500;
inline constexpr float kShowerTopAt = 450, kShowerTopAtTall = 350;
inline constexpr int kDropsDryAbove = 18;
inline constexpr int kRinsedAbove = 54;
inline constexpr float kWetRotation = 180;

// The comb and the dryer.
inline constexpr int kCombedStrandZ = 500;
using eng::kDegreesPerRadian;
inline constexpr float kFanStep = 11.25f;
inline constexpr float kDryerSmileAfter = 0.2f;  // the smile after the dryer is put down
inline constexpr int kFrontHangingLast = 58;     // strands 0..58 come to the front after a blow

// Where the dryer stands off the hair, and where that blows the hair: the first zone holding
// the probe wins; every bound is strict. Design units, open ends unbounded.
struct CompassZone {
    float xAbove, xBelow, yAbove, yBelow;
    float angle;
};
inline constexpr float kOpen = 1e9f;
inline constexpr CompassZone kDryerCompass[16] = {
    {288, 480, -kOpen, 512, 0},      {288, 480, 512, kOpen, 180},    {-kOpen, 384, 384, 640, 90},
    {384, kOpen, 384, 640, 270},     {144, 288, -kOpen, 192, 22.5f}, {-kOpen, 144, 192, 320, 67.5f},
    {-kOpen, 144, 640, 832, 112.5f}, {144, 288, 832, kOpen, 157.5f}, {480, 624, 832, kOpen, 202.5f},
    {624, kOpen, 640, 832, 247.5f},  {624, kOpen, 192, 384, 292.5f}, {480, 624, -kOpen, 192, 337.5f},
    {-kOpen, 288, -kOpen, 384, 45},  {-kOpen, 288, 640, kOpen, 135}, {480, kOpen, 640, kOpen, 225},
    {480, kOpen, -kOpen, 384, 315},
};

// Cutting: the distance from root to finger, in whole units, picks a band; a strand at least
// as long as its threshold is cut to its kept length. A distance on a bound takes the lower
// band. Lengths are compared in double.
struct CutBand {
    int upTo;  // the band's last distance
    double threshold;
    float kept;
};
inline constexpr CutBand kCutBands[] = {
    {30, 0.2, 0.1f},  {60, 0.3, 0.2f},  {90, 0.4, 0.3f},  {120, 0.5, 0.4f},     {150, 0.6, 0.5f}, {180, 0.7, 0.6f},
    {210, 0.8, 0.7f}, {240, 0.9, 0.8f}, {270, 1.0, 0.9f}, {300, 1.1, 1.0f},     {330, 1.2, 1.1f}, {360, 1.3, 1.2f},
    {390, 1.4, 1.3f}, {410, 1.5, 1.4f}, {430, 1.6, 1.4f}, {1 << 30, 1.7, 1.4f},
};
inline constexpr double kUncutBelow = 0.2;  // a strand this short is no longer cut; the trimmer shaves it
inline constexpr int kShavedRootOpacity = 200;
inline constexpr const char* kCutBurst = "HairCuttingParticle.plist";
inline constexpr int kCutBurstZ = 4000;
inline constexpr int kCutBurstsAlive = 39;
// A cut piece's picture, by the strand's palette row.
inline constexpr PictureFormat kCurlyPiece = "Hair_Color_Curly%d.png";
inline constexpr PictureFormat kStraightPiece = "Hair_Color_Stright%d.png";
inline constexpr double kOilGrowsUpTo = 2;  // times DesignScaleY
inline constexpr float kOilGrowth = 0.1f;
inline constexpr float kFirstMoveFaceAfter = 0.1f;
inline constexpr float kStyleFrameSeconds = 0.03f;
inline constexpr const char* kBlowFrames[2] = {"Def_hair_blow_animation_Gray_1.png",
                                               "Def_hair_blow_animation_Gray_2.png"};
inline constexpr const char* kCurlFrame = "Def_hair_curly_Gray_1.png";

// The face.
inline constexpr float kBlinkEvery = 5.0f;
inline constexpr float kFaceFrameSeconds = 0.2f;

}  // namespace lumesca::second_salon
