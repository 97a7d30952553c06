#include <algorithm>

#include "input/TouchDispatcher.hpp"
#include "scene/Layer.hpp"

namespace eng {

BackKeyDispatcher& BackKeyDispatcher::instance() {
    static BackKeyDispatcher dispatcher;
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
    // Handlers removed during this dispatch still hear it only if they come before the
    // removal; keep every layer alive while it handles the key.
    const std::vector<Layer*> handlers = m_handlers;
    for (Layer* layer : handlers) {
        const bool removedMeanwhile = std::any_of(m_pending.begin(), m_pending.end(), [&](const auto& p) {
            return p.first == layer && !p.second;
        });
        if (removedMeanwhile) continue;
        layer->retain();
        layer->backKeyPressed();
        if (layer->refCount() == 1)
            layer->autorelease();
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
