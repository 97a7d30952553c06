#include "ui/MenuItem.hpp"

#include "base/Make.hpp"

namespace eng {

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadesOpacity(true);
}

MenuItem* MenuItem::create(Callback callback) {
    MenuItem* item = make<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // A copy, so a callback that replaces the callback (or drops the item) runs to its end.
    const Callback callback = m_callback;
    // The callback may remove us: then we go at the end of the frame, not mid-call.
    retain();
    callback(this);
    releaseAtFrameEnd();
}

void MenuItem::select() { m_selected = true; }
void MenuItem::unselect() { m_selected = false; }

bool MenuItem::containsWorldPoint(Vec2 world) const {
    const Size s = contentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(convertToNodeSpace(world));
}

}  // namespace eng
