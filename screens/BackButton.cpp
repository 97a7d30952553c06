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

eng::Action* RunBackIdle(eng::Node* button, const BackIdle& idle) {
    assert(button && "RunBackIdle needs the back button");
    const float ds = DesignScale();
    const auto step = [&](double scale) { return eng::ScaleTo::create(idle.step, Times(scale, ds)); };
    return button->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(idle.rest), step(idle.scales[0]), step(idle.scales[1]),
                              step(idle.scales[2]), step(idle.scales[3]))));
}

}  // namespace lumesca
