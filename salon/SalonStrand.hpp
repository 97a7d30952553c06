// The tests by which a salon tool decides which hair strands it reaches, and the one rule by
// which the comb and the towel turn them. A strand is a sprite in the hair container; these
// functions read it and never own it.
//
// Spaces: a strand's position (its root) and its box are in the hair container's space; a
// finger point p is in the salon layer's space. Only `underFinger` converts (it takes the
// finger's world point, so it follows the strand as drawn even when the salon layer is
// squeezed on a tall screen); the root distance, the probe box and the dryer compare the
// numbers unconverted, a container position taken as the same numbers in the layer.
#pragma once

#include "base/Math.hpp"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace lumesca::strand {

// Wider than 0.05 x DesignScale, compared in double: not shaved.
bool unshaved(const eng::Sprite& strand);
// Visible and unshaved: what the comb, towel, dryer, stylers and colour act on.
bool usable(const eng::Sprite& strand);
// The finger's world point falls on the strand's picture as drawn (edges included). A strand
// scaled to nothing is under no finger.
bool underFinger(const eng::Sprite& strand, eng::Vec2 world);
// The strand's root lies in the probe's bounding box (edges included).
bool rootInProbeBox(const eng::Sprite& strand, const eng::Node& probe);
// The strand's bounding box and the probe's overlap or touch.
bool boxMeetsProbe(const eng::Sprite& strand, const eng::Node& probe);
// Straight-line distance from the root to p, the two taken as plain numbers.
float rootDistance(const eng::Sprite& strand, eng::Vec2 p);
// The direction of the finger's travel from `start` to p, clockwise from straight up, in
// degrees; 0 without travel. Computed in double, kept as a float.
float travelAngle(eng::Vec2 start, eng::Vec2 p);
// The comb's and towel's turn: the travel angle, less the rotation at the last snapshot,
// plus the rotation now.
float turnedRotation(float current, float theta, float previous);

}  // namespace lumesca::strand
