// The second salon's own numbers: drawing order, places, parking spots, timings, tints. Places
// are design units (converted with DesignPoint) unless named raw, which are used as they are.
#pragma once

#include "base/Math.hpp"
#include "common/DesignSpace.hpp"

namespace lumesca::second_salon {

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

// The strip's tools, their items' pictures, places and tags, page by page.
struct StripItem {
    int page;  // 1..5
    const char* picture;
    DesignXY at;
    int tag;
};
inline constexpr StripItem kShampooItem{1, "INDpanel_shampoo.png", {92, 246}, 10};
inline constexpr StripItem kCombItem{2, "INDpanel_comb.png", {187, 175}, 13};
inline constexpr StripItem kDryerItem{2, "INDpanel_hair_dryer.png", {590, 195}, 14};
inline constexpr StripItem kScissorItem{3, "INDpanel_scissor.png", {187, 175}, 15};
inline constexpr StripItem kOilItem{3, "INDpanel_oil.png", {562, 235}, 16};
inline constexpr StripItem kTrimmerItem{4, "INDpanel_trimmer.png", {187, 175}, 17};
inline constexpr StripItem kCurlyItem{4, "INDpanel_curly.png", {562, 185}, 18};
inline constexpr StripItem kStraightenerItem{5, "INDpanel_hair_starter.png", {165, 175}, 19};
inline constexpr StripItem kColorItem{5, "INDpanel_colour_bottle.png", {562, 225}, 20};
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
inline constexpr float kDropFall = 40;          // design units a drop trickles down
inline constexpr float kDropFallSeconds = 1.0f;
inline constexpr float kDropStagger = 0.1f;     // drop i waits, then climbs back, i times this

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

// The face.
inline constexpr float kBlinkEvery = 5.0f;
inline constexpr float kFaceFrameSeconds = 0.2f;

}  // namespace lumesca::second_salon
