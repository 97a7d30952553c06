// MenuPanel: the menu of the buttons on a page of a sideways-swiped strip. It claims a touch
// at priority -126, after the engine's ordinary menus (-128, which swallow) and before every
// layer, without swallowing it, so the strip still sees a swipe that starts on a button. A
// highlighted button fires on release unless the finger ends 12 units or more beyond the
// press in the direction of its last sideways move.
//
// `pressX` and `lastMoveX` are reset by every touch that begins while the menu runs, claimed
// or not: a second finger changes what the tracked one is measured against. The menu owns
// its items through the tree, like any engine menu.
#pragma once

#include <vector>

#include "common/LayerCreate.hpp"
#include "ui/Menu.hpp"

namespace lumesca {

class MenuPanel : public eng::Menu {
    LUMESCA_GAME_CLASS(MenuPanel)

    static constexpr int kPriority = -126;
    // A release this far or further beyond the press, the way the finger last moved, is a swipe.
    static constexpr float kSwipeDistance = 12;

    static MenuPanel* create() { return createWithArray({}); }
    template <class... More>
    static MenuPanel* create(eng::MenuItem* first, More... more) {
        return createWithItems(first, {static_cast<eng::MenuItem*>(more)...});
    }
    static MenuPanel* createWithItems(eng::MenuItem* first, const std::vector<eng::MenuItem*>& rest);
    static MenuPanel* createWithArray(const std::vector<eng::MenuItem*>& items);

    bool init() { return true; }

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;

    // Window x in design units: where the current touch went down, where it last moved, and
    // where the last touch was lifted.
    float pressX = 0;
    float lastMoveX = 0;
    float releaseX = 0;

protected:
    void registerTouchHandler() override;
};

}  // namespace lumesca
