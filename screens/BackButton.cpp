#include "screens/BackButton.hpp"

#include <cassert>

#include "action/Actions.hpp"
#include "common/DesignSpace.hpp"
#include "render/Sprite.hpp"

namespace lumesca {
namespace {

constexpr const char* kPicture = "Level_Prev.png";
constexpr double kScale = 1.1;  // times DesignScale
constexpr DesignXY kEntry{79, 1300};
constexpr DesignXY kPlace{79, 967};
constexpr float kDropDelay = 0.5f;
constexpr float kDropSeconds = 0.5f;

}  // namespace

eng::Sprite* AddBackButton(eng::Node* screen) {
    assert(screen && "AddBackButton needs the screen layer");
    eng::Sprite* button = eng::Sprite::create(kPicture);
    button->setScale(Times(kScale, DesignScale()));
    button->setPosition(DesignPoint(kEntry));
    screen->addChild(button);
    button->runAction(
        eng::Sequence::create(eng::DelayTime::create(kDropDelay),
                              eng::EaseBackOut::create(eng::MoveTo::create(kDropSeconds, DesignPoint(kPlace)))));
    return button;
}

}  // namespace lumesca
