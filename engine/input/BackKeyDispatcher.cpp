/*
 * Delivers the back key to a retained copy of the handler list. While that runs, adds and removes
 * are queued, then replayed in the order they were asked for, so the last request for a handler
 * decides.
 */
#include "input/BackKeyDispatcher.hpp"

#include <algorithm>

#include "base/RetainedSnapshot.hpp"

namespace eng {

BackKeyDispatcher& BackKeyDispatcher::instance() {
    // Never destroyed, like every engine singleton (see base/Ref.hpp).
    static BackKeyDispatcher& dispatcher = *new BackKeyDispatcher();
    return dispatcher;
}

void BackKeyDispatcher::addHandler(BackKeyHandler* handler) {
    if (m_dispatching) {
        m_pending.emplace_back(handler, true);
        return;
    }
    // A second registration is ignored and the handler keeps its first place.
    if (!hasHandler(handler)) m_handlers.push_back(handler);
}

void BackKeyDispatcher::removeHandler(BackKeyHandler* handler) {
    if (m_dispatching) {
        m_pending.emplace_back(handler, false);
        return;
    }
    std::erase(m_handlers, handler);
}

// Looks only at the applied list: a change queued during a dispatch shows once it is over.
bool BackKeyDispatcher::hasHandler(const BackKeyHandler* handler) const {
    return std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end();
}

void BackKeyDispatcher::dispatch() {
    m_dispatching = true;
    {
        const RetainedSnapshot<BackKeyHandler> handlers(m_handlers);
        for (BackKeyHandler* handler : handlers) handler->backKeyPressed();
    }
    // Cleared before the replay, or the calls below would queue their requests again.
    m_dispatching = false;
    std::vector<std::pair<BackKeyHandler*, bool>> pending;
    pending.swap(m_pending);
    for (const auto& [handler, add] : pending) {
        if (add)
            addHandler(handler);
        else
            removeHandler(handler);
    }
}

void BackKeyDispatcher::clear() {
    m_handlers.clear();
    m_pending.clear();
}

}  // namespace eng
