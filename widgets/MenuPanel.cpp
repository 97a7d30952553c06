/*
 * Builds the menu from a list of items and decides on release whether a press was a tap or a
 * swipe. The touch methods record x positions around the engine menu's own tracking, and
 * touchEnded compares them before it fires the item.
 */
#include "widgets/MenuPanel.hpp"

#include "base/Ref.hpp"
#include "widgets/MenuItemList.hpp"

namespace lumesca {

MenuPanel* MenuPanel::createWithItems(eng::MenuItem* first, const std::vector<eng::MenuItem*>& rest) {
    return createWithArray(ItemsUpToNull(first, rest));
}

MenuPanel* MenuPanel::createWithArray(const std::vector<eng::MenuItem*>& items) {
    MenuPanel* menu = LayerCreate<MenuPanel>::layer();
    if (!menu) return nullptr;
    for (eng::MenuItem* item : items)
        if (item) menu->addChild(item);
    return menu;
}

void MenuPanel::registerTouchHandler() { registerSingle(kPriority, false); }

bool MenuPanel::touchBegan(eng::Touch* touch) {
    pressX = touch->location().x;
    lastMoveX = pressX;
    return eng::Menu::touchBegan(touch);
}

void MenuPanel::touchMoved(eng::Touch* touch) {
    lastMoveX = touch->location().x;
    eng::Menu::touchMoved(touch);
}

void MenuPanel::touchEnded(eng::Touch* touch) {
    releaseX = touch->location().x;
    // Read before touchCancelled drops the press, and held by reference through activate.
    eng::RefPtr<eng::MenuItem> item = selectedItem();
    eng::Menu::touchCancelled(touch);  // unhighlights and forgets the finger without firing
    if (!item) return;
    // Only the way the finger last went counts: coming back past the press is no swipe.
    bool fire = true;
    // Pressed at 100 and last moved to 120, a release at 111 fires (11 < 12) and one at 112 does
    // not.
    if (lastMoveX > pressX)
        fire = releaseX - pressX < kSwipeDistance;
    else if (lastMoveX < pressX)
        fire = pressX - releaseX < kSwipeDistance;
    if (fire) item->activate();
}

}  // namespace lumesca
