/*
 * Builds the menu from a list of items and fires one only when the finger lifts close to where it
 * went down. touchBegan stores the start before the engine menu decides on the touch; touchEnded
 * measures from it.
 */
#include "widgets/MenuTouchDown.hpp"

#include "base/Ref.hpp"
#include "widgets/MenuItemList.hpp"

namespace lumesca {

MenuTouchDown* MenuTouchDown::createWithItems(eng::MenuItem* first, const std::vector<eng::MenuItem*>& rest) {
    return createWithArray(ItemsUpToNull(first, rest));
}

MenuTouchDown* MenuTouchDown::createWithArray(const std::vector<eng::MenuItem*>& items) {
    MenuTouchDown* menu = LayerCreate<MenuTouchDown>::layer();
    if (!menu) return nullptr;
    for (eng::MenuItem* item : items)
        if (item) menu->addChild(item);
    return menu;
}

void MenuTouchDown::registerTouchHandler() { registerSingle(0, false); }

bool MenuTouchDown::touchBegan(eng::Touch* touch) {
    tapStart = touch->location();
    return eng::Menu::touchBegan(touch);
}

void MenuTouchDown::touchEnded(eng::Touch* touch) {
    // Only the finger we follow is ever handed to us here.
    eng::RefPtr<eng::MenuItem> item = selectedItem();
    const eng::Vec2 release = touch->location();
    eng::Menu::touchCancelled(touch);  // unhighlights and forgets the finger without firing
    if (!item) return;
    const eng::Vec2 d = release - tapStart;
    // Each axis is tested alone, limits included: from (100, 200), a release at (110, 190) is a
    // tap, one at (111, 200) is not.
    const bool tap = d.x >= -kTapTolerance && d.x <= kTapTolerance && d.y >= -kTapTolerance && d.y <= kTapTolerance;
    if (tap && release.y > 0) item->activate();
}

}  // namespace lumesca
