// The makeup studio's own layout: pictures, depths, sizes and timings that every girl's
// studio shares, in design units and seconds. What differs per girl is in her table
// (makeup/MakeupContent.hpp). Private to makeup/.
#pragma once

#include "common/DesignSpace.hpp"
#include "makeup/MakeupContent.hpp"
#include "scene/Node.hpp"

namespace lumesca::makeup_layout {

inline constexpr const char* kIntroVoice = "time to look different today.mp3";
inline constexpr const char* kPanelPicture = "Dubai_Girl_panel.png";
inline constexpr const char* kStripPanelPicture = "INDpanel.png";
inline constexpr int kPanelTag = 1000;
inline constexpr int kPanelZ = 10;
inline constexpr int kStripPanelZ = 20;
inline constexpr int kListZ = 22;
inline constexpr int kStripZ = 200;
inline constexpr int kPageZ = 210;
inline constexpr int kIconZ = 230;
inline constexpr int kDrawerZ = 999;
inline constexpr float kStripHeight = 250;
inline constexpr int kStripWidth = 8464;
inline constexpr int kPageWidth = 768;
// The US studio's click as a list opens (the spelling is the artwork's own).
inline constexpr const char* kUSListClick = "Other button.mp3";
inline constexpr const char* kIconBurst = "toolComplete.plist";
inline constexpr const char* kItemStars = "SHINING_STAR.plist";
inline constexpr int kStarsZ = 20;
inline constexpr float kTapSlop = 200;   // a strip touch that strays further is no tap
inline constexpr float kPageFlip = 150;  // a drag this long turns the page
inline constexpr int kLastPage = 4;
inline constexpr float kSnapSeconds = 0.2f;
inline constexpr int kStripEntryTag = 1;  // the strip's entry slide among its actions

// Puts a table's scale on a node, against the design space's scales as they are now.
inline void ApplyScale(eng::Node* node, ScaleDef s) {
    switch (s.rule) {
        case ScaleRule::Uniform: node->setScale(Times(s.x, DesignScale())); break;
        case ScaleRule::Separate:
            node->setScaleX(Times(s.x, DesignScaleX()));
            node->setScaleY(Times(s.y, DesignScaleY()));
            break;
        case ScaleRule::XOnly: node->setScaleX(DesignScale()); break;
    }
}

}  // namespace lumesca::makeup_layout
