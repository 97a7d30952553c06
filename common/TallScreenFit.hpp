// How a front screen fits a tall surface (`isIphone5`). While it is built the screen takes
// its background from here: "Main_bg5.png" scaled 2.4 x DesignScaleX by 2.25 x DesignScaleY,
// with the screen layer squeezed to 0.8 in y, instead of "Main_bg.png" at DesignScaleX by
// DesignScaleY. As its last construction step it calls TallScreenShift, which raises the
// layer and lowers the background by the same raw amount, so the background stays put while
// the rest moves up.
#pragma once

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace lumesca {

// A new (autoreleased) `screenBackground` sprite at DesignPoint(384, 512), scaled for the
// surface; on a tall surface also sets `screen`'s scale y to 0.8. The caller adds it.
eng::Sprite* TallScreenBackground(eng::Node* screen);
// On a tall surface (or with `isIphone6`, which is never set) moves `screen` up by `units`
// and `background` down by as much; raw units, not converted. Elsewhere does nothing.
void TallScreenShift(eng::Node* screen, eng::Node* background, float units);

}  // namespace lumesca
