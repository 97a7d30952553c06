/*
 * Builds menus from lists of items, lays their children out in a row or column, and follows one
 * finger from touch to release. A claimed touch is kept in m_touch and the item under it in
 * m_selected; the later touch handlers ignore any touch other than m_touch. m_selected can become
 * null during a drag while m_touch stays set, so m_touch alone tells whether a finger is being
 * followed.
 */
#include "ui/Menu.hpp"

#include "base/Make.hpp"
#include "input/TouchDispatcher.hpp"

namespace eng {

Menu::Menu() {
    setCascadesOpacity(true);
    setTouchEnabled(true);
}

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithItems(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    Menu* menu = make<Menu>();
    for (MenuItem* item : items)
        if (item) menu->addChild(item);
    return menu;
}

void Menu::registerTouchHandler() { registerSingle(kDefaultPriority, true); }

void Menu::registerSingle(int priority, bool swallows) {
    TouchDispatcher::instance().addSingleHandler(this, priority, swallows);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const auto& items = children();
    // size() - 1 is unsigned and would wrap for an empty menu, hence the separate case.
    float total = items.empty() ? 0 : padding * static_cast<float>(items.size() - 1);
    for (const Node* n : items) total += n->contentSize().width * n->scaleX();
    // Widths 40 and 60 with padding 10 total 110: x starts at -55 and the centres land at -35 and
    // 25.
    float x = -total / 2;
    for (Node* n : items) {
        const float w = n->contentSize().width * n->scaleX();
        n->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const auto& items = children();
    float total = items.empty() ? 0 : padding * static_cast<float>(items.size() - 1);
    for (const Node* n : items) total += n->contentSize().height * n->scaleY();
    // y falls from the top edge: heights 20 and 40 with padding 10 start at 35 and give centres 25
    // and -15.
    float y = total / 2;
    for (Node* n : items) {
        const float h = n->contentSize().height * n->scaleY();
        n->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const Vec2 at = touch->location();
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(at)) return item;
    }
    return nullptr;
}

void Menu::stopTracking() {
    if (m_selected) m_selected->unselect();
    m_selected.reset();
    m_touch.reset();
}

bool Menu::touchBegan(Touch* touch) {
    // Has to precede the next check, where a stale m_touch would refuse the new finger.
    if (m_touch && !TouchDispatcher::instance().isTouchActive(m_touch.get())) stopTracking();
    if (m_touch || !m_enabled || !isVisibleWithAncestors()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_touch = touch;
    m_selected = item;
    item->select();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (touch != m_touch.get()) return;
    MenuItem* item = itemForTouch(touch);
    // Still the same item, or still none: select() is not repeated on every move.
    if (item == m_selected.get()) return;
    if (m_selected) m_selected->unselect();
    m_selected = item;
    if (item) item->select();
}

void Menu::touchEnded(Touch* touch) {
    if (touch != m_touch.get()) return;
    touchMoved(touch);  // the release point counts: lifting off every item does nothing
    // Settle our own state first: the callback may replace the scene or remove this menu.
    RefPtr<MenuItem> item = std::move(m_selected);
    m_selected.reset();
    m_touch.reset();
    if (!item) return;
    // The highlight goes first, while the local reference keeps the item alive through both calls.
    item->unselect();
    item->activate();
}

void Menu::touchCancelled(Touch* touch) {
    if (touch != m_touch.get()) return;
    stopTracking();
}

void Menu::onExit() {
    stopTracking();
    Layer::onExit();
}

}  // namespace eng
