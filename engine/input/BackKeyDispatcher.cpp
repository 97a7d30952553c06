#include <algorithm>

#include "input/TouchDispatcher.hpp"
#include "scene/Layer.hpp"

namespace eng {

BackKeyDispatcher& BackKeyDispatcher::instance() {
    // Never destroyed, like every engine singleton (see base/Ref.hpp).
    static BackKeyDispatcher& dispatcher = *new BackKeyDispatcher();
    return dispatcher;
}

void BackKeyDispatcher::addHandler(Layer* layer) {
    if (m_dispatching) {
        m_pending.emplace_back(layer, true);
        return;
    }
    if (!hasHandler(layer)) m_handlers.push_back(layer);
}

void BackKeyDispatcher::removeHandler(Layer* layer) {
    if (m_dispatching) {
        m_pending.emplace_back(layer, false);
        return;
    }
    m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), layer), m_handlers.end());
}

bool BackKeyDispatcher::hasHandler(const Layer* layer) const {
    return std::find(m_handlers.begin(), m_handlers.end(), layer) != m_handlers.end();
}

void BackKeyDispatcher::dispatch() {
    m_dispatching = true;
    const std::vector<Layer*> handlers = m_handlers;
    for (Layer* layer : handlers) layer->retain();
    for (Layer* layer : handlers) layer->backKeyPressed();
    for (Layer* layer : handlers) {
        if (layer->refCount() == 1)
            layer->autorelease();  // removed meanwhile: gone at the end of the frame
        else
            layer->release();
    }
    m_dispatching = false;
    std::vector<std::pair<Layer*, bool>> pending;
    pending.swap(m_pending);
    for (const auto& [layer, add] : pending) {
        if (add)
            addHandler(layer);
        else
            removeHandler(layer);
    }
}

void BackKeyDispatcher::clear() {
    m_handlers.clear();
    m_pending.clear();
}

}  // namespace eng
