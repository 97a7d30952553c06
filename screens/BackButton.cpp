#include "screens/BackButton.hpp"

#include <cassert>

#include "action/Actions.hpp"
#include "common/DesignSpace.hpp"
#include "render/Sprite.hpp"

namespace lumesca {

eng::Sprite* AddBackButton(eng::Node* screen) {
    assert(screen && "AddBackButton needs the screen layer");
    eng::Sprite* button = eng::Sprite::create("Level_Prev.png");
    button->setScale(Times(1.1, DesignScale()));
    button->setPosition(DesignPoint(79, 1300));
    screen->addChild(button);
    button->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5f), eng::EaseBackOut::create(eng::MoveTo::create(0.5f, DesignPoint(79, 967)))));
    return button;
}

}  // namespace lumesca
