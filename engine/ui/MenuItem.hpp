// MenuItem: one tappable entry of a Menu. The menu decides when an item is highlighted and
// when it fires; the item holds its enabled flag, its highlighted ("selected") state and the
// callback that `activate()` runs.
//
// Hit area: the item's content rectangle (0,0)-(contentSize) in its own node space, edges
// included. Anchor (0.5, 0.5), so an item's position names its centre. Opacity cascades to the
// item's children (its pictures).
//
// Ownership: the item owns its callback. The member-function form stores a plain pointer to
// its target and does not own it; the target (normally the layer that holds the menu) must
// outlive the item. `activate()` keeps the item alive while its callback runs, so a callback
// may remove the menu or replace the scene.
#pragma once

#include <cassert>
#include <functional>
#include <utility>

#include "scene/Node.hpp"

namespace eng {

class MenuItem : public Node {
    friend class Making;

public:
    using Callback = std::function<void(MenuItem* item)>;

    static MenuItem* create(Callback callback = {});
    template <class T>
    static MenuItem* create(T* target, void (T::*fn)(Ref*)) {
        MenuItem* item = create();
        item->setCallback(target, fn);
        return item;
    }
    template <class T>
    static MenuItem* create(T* target, void (T::*fn)(MenuItem*)) {
        MenuItem* item = create();
        item->setCallback(target, fn);
        return item;
    }

    const char* kind() const override { return "MenuItem"; }

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    template <class T>
    void setCallback(T* target, void (T::*fn)(Ref*)) {
        assert(target && fn && "MenuItem::setCallback: null target or function");
        m_callback = [target, fn](MenuItem* item) { (target->*fn)(item); };
    }
    template <class T>
    void setCallback(T* target, void (T::*fn)(MenuItem*)) {
        assert(target && fn && "MenuItem::setCallback: null target or function");
        m_callback = [target, fn](MenuItem* item) { (target->*fn)(item); };
    }
    bool hasCallback() const { return static_cast<bool>(m_callback); }

    // Runs the callback once; a disabled item does nothing.
    virtual void activate();
    // Highlight on and off (the menu calls these while a finger is over the item).
    virtual void select();
    virtual void unselect();
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

    // Whether a design-space point lies on the item's content rectangle, edges included.
    bool containsWorldPoint(Vec2 world) const;

protected:
    MenuItem();

private:
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

}  // namespace eng
