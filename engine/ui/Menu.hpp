// Menu: a layer that turns taps on its items (MenuItem children) into the items' callbacks.
//
// Placement: like every layer, a menu is window-sized and corner placed, at (0, 0) by default,
// so an item placed at (x, y) in the menu appears at (x, y) in the menu's parent. Opacity set
// on the menu cascades to its items.
//
// Touches: an ordinary menu registers single-touch at priority -128 and swallows what it
// claims. It follows one finger at a time: a began is refused while it already follows one,
// when the menu or any ancestor is hidden, when the menu is disabled, or when no visible,
// enabled item lies under the finger (the topmost such item wins); otherwise that item is
// highlighted and the finger claimed. Moving re-highlights the item under the finger (or
// none); lifting the finger activates the highlighted item, if any; a cancel only removes the
// highlight. A subclass with different rules overrides `registerTouchHandler` and calls
// `registerSingle(priority, swallows)`.
//
// Ownership: the menu owns its items through the tree; it keeps the item under the finger
// alive until the finger lifts. Leaving the running scene drops the finger and the highlight.
#pragma once

#include <initializer_list>
#include <vector>

#include "scene/Layer.hpp"
#include "ui/MenuItem.hpp"
#include "ui/MenuItemImage.hpp"

namespace eng {

class Menu : public Layer {
    friend class Making;

public:
    static constexpr int kDefaultPriority = -128;

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    // Menu::create(a, b, c); null items are skipped.
    template <class... More>
    static Menu* create(MenuItem* first, More... more) {
        return createWithItems({first, static_cast<MenuItem*>(more)...});
    }
    static Menu* createWithItems(const std::vector<MenuItem*>& items);

    const char* kind() const override { return "Menu"; }

    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

    // Lays the children out in a row, left to right, centred on x = 0 and put on y = 0; each
    // child takes its width times its x scale, `padding` units between neighbours.
    void alignItemsHorizontallyWithPadding(float padding);
    // The same in a column, top to bottom, centred on y = 0 and put on x = 0.
    void alignItemsVerticallyWithPadding(float padding);

    bool isTracking() const { return static_cast<bool>(m_touch); }
    // The highlighted item while a finger is followed, else null.
    MenuItem* selectedItem() const { return m_selected.get(); }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    Menu();
    void registerTouchHandler() override;
    void registerSingle(int priority, bool swallows);
    // The topmost visible, enabled item under the finger, or null.
    MenuItem* itemForTouch(const Touch* touch) const;

private:
    // Forgets the finger; a finger the dispatcher has let go of without telling us (touches
    // were turned off meanwhile) is forgotten at the next began.
    void stopTracking();

    RefPtr<Touch> m_touch;
    RefPtr<MenuItem> m_selected;
    bool m_enabled = true;
};

}  // namespace eng
