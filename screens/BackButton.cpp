/*
 * Builds the button at its entry point, attaches it to the screen, then starts its delayed flight
 * to the resting place.
 */
#include "screens/BackButton.hpp"

#include <cassert>

#include "common/DesignSpace.hpp"
#include "render/Sprite.hpp"
#include "screens/FlyIn.hpp"

namespace lumesca {
namespace {

constexpr const char* kPicture = "Level_Prev.png";
constexpr double kScale = 1.1;  // times DesignScale
// Shares x = 79 with kPlace, so the drop is vertical: 1300 - 967 = 333 design units.
constexpr DesignXY kEntry{79, 1300};
constexpr DesignXY kPlace{79, 967};
constexpr float kDropDelay = 0.5f;
constexpr float kDropSeconds = 0.5f;

}  // namespace

eng::Sprite* AddBackButton(eng::Node* screen) {
    assert(screen && "AddBackButton needs the screen layer");
    eng::Sprite* button = eng::Sprite::create(kPicture);
    button->setScale(Times(kScale, DesignScale()));
    // Placed before FlyIn, which receives only the destination.
    button->setPosition(DesignPoint(kEntry));
    screen->addChild(button);
    FlyIn(button, DesignPoint(kPlace), kDropSeconds, kDropDelay);
    return button;
}

}  // namespace lumesca
