#include "common/TallScreenFit.hpp"

#include <cassert>

#include "common/DesignNodes.hpp"
#include "common/DesignSpace.hpp"
#include "common/Globals.hpp"
#include "render/Sprite.hpp"

namespace lumesca {

eng::Sprite* TallScreenBackground(eng::Node* screen) {
    assert(screen && "TallScreenBackground needs the screen layer");
    eng::Sprite* background = DesignSprite(isIphone5 ? "Main_bg5.png" : "Main_bg.png", kDesignCentre);
    if (isIphone5) {
        background->setScaleX(Times(2.4, DesignScaleX()));
        background->setScaleY(Times(2.25, DesignScaleY()));
        // The squeeze applies to the layer's children too: a background added to it shows at 2.25
        // x 0.8 = 1.8 times DesignScaleY.
        screen->setScaleY(0.8f);
    }
    return background;
}

// Both moves are relative to the present positions, so a second call shifts again by the same
// amount. Call it once per build, after the positions it builds on are set.
void TallScreenShift(eng::Node* screen, eng::Node* background, float units) {
    assert(screen && background && "TallScreenShift needs the screen and its background");
    if (!isIphone5 && !isIphone6) return;
    screen->setPosition(screen->position() + eng::Vec2(0, units));
    background->setPosition(background->position() - eng::Vec2(0, units));
}

}  // namespace lumesca
