/*
 * Keeps a list of named callbacks, each tied to an owner pointer, and on a post calls those with a
 * matching name in the order they were added. Removal erases an entry and also marks it, because a
 * post under way works from its own list of matches and has only the mark to go by.
 */
#include "platform/NotificationCenter.hpp"

#include "base/Ref.hpp"

#include <algorithm>
#include <cassert>

namespace eng {

NotificationCenter& NotificationCenter::instance() {
    // Never destroyed, like every engine singleton (see base/Ref.hpp).
    static NotificationCenter& centre = *new NotificationCenter();
    return centre;
}

void NotificationCenter::addObserver(const void* owner, std::string name, Callback callback) {
    assert(callback && "addObserver: empty callback");
    m_observers.push_back(std::make_shared<Observer>(Observer{owner, std::move(name), std::move(callback)}));
}

void NotificationCenter::removeObserver(const void* owner, std::string_view name) {
    std::erase_if(m_observers, [&](const std::shared_ptr<Observer>& o) {
        const bool match = o->owner == owner && o->name == name;
        if (match) o->removed = true;  // a post that holds it skips it
        return match;
    });
}

void NotificationCenter::removeAllObservers(const void* owner) {
    std::erase_if(m_observers, [&](const std::shared_ptr<Observer>& o) {
        if (o->owner == owner) o->removed = true;
        return o->owner == owner;
    });
}

void NotificationCenter::post(std::string_view name, Ref* object) {
    RefPtr<Ref> hold(object);
    const std::string key(name);
    // Runs before the targets are collected, so an observer that the hook adds or removes already
    // counts for this post.
    if (m_hook) m_hook(key, object);
    // The snapshot keeps each observer alive while we call it, even if it removes itself.
    std::vector<std::shared_ptr<Observer>> targets;
    // An observer added by a callback waits for the next post, and its insertion cannot disturb
    // the loop below.
    for (const auto& o : m_observers) {
        if (o->name == name) targets.push_back(o);
    }
    for (const auto& o : targets) {
        if (!o->removed) o->callback(object);
    }
}

std::size_t NotificationCenter::observerCount(std::string_view name) const {
    return static_cast<std::size_t>(
        std::count_if(m_observers.begin(), m_observers.end(), [&](const auto& o) { return o->name == name; }));
}

void NotificationCenter::clear() {
    // Without the mark, a post under way would go on calling observers already cleared.
    for (auto& o : m_observers) o->removed = true;
    m_observers.clear();
    m_hook = nullptr;
}

}  // namespace eng
