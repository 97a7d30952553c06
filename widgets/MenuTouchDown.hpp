// MenuTouchDown: the menu around one thumbnail in a scrolling list. It claims a touch at
// priority 0 without swallowing it, so the list under it still sees a drag that starts on
// the thumbnail, and it fires the thumbnail only for a tap: the finger is lifted no more
// than 10 units from `tapStart` on each axis, above the bottom edge of the window, while
// the thumbnail is still highlighted.
//
// `tapStart` follows the last touch that began anywhere on the screen while the menu ran,
// claimed or not; a second finger therefore moves it, and the tracked finger's release is
// measured from there. Everything else (which touch is refused, highlighting) is the
// engine menu's. The menu owns its items through the tree, like any engine menu.
#pragma once

#include <vector>

#include "base/Math.hpp"
#include "common/LayerCreate.hpp"
#include "ui/Menu.hpp"

namespace lumesca {

class MenuTouchDown : public eng::Menu {
    LUMESCA_GAME_CLASS(MenuTouchDown)

    // The greatest distance on each axis from the press to a release that still fires.
    static constexpr float kTapTolerance = 10;

    // create(a, b, ..., nullptr): the items up to the first null (the terminating one).
    // Autoreleased; null when the menu cannot be made.
    static MenuTouchDown* create() { return createWithArray({}); }
    template <class... More>
    static MenuTouchDown* create(eng::MenuItem* first, More... more) {
        return createWithItems(first, {static_cast<eng::MenuItem*>(more)...});
    }
    // `first` and then `rest`, up to the first null; nothing at all when `first` is null.
    static MenuTouchDown* createWithItems(eng::MenuItem* first, const std::vector<eng::MenuItem*>& rest);
    static MenuTouchDown* createWithArray(const std::vector<eng::MenuItem*>& items);

    bool init() { return true; }

    bool touchBegan(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;

    // Where the last touch began, window coordinates in design units.
    eng::Vec2 tapStart;

protected:
    void registerTouchHandler() override;
};

}  // namespace lumesca
