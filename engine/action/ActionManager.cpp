/*
 * Keeps the running actions in one vector, in start order, and steps them by index. Removal has
 * two stages: kill stops an action and marks its entry dead, then compact drops dead entries with
 * their references. The remove methods leave compacting to step while it runs, so its indices stay
 * valid.
 */
#include "action/ActionManager.hpp"

#include <algorithm>
#include <cassert>

#include "action/Action.hpp"
#include "scene/Node.hpp"

namespace eng {

ActionManager& ActionManager::instance() {
    // Never destroyed, like every engine singleton (see base/Ref.hpp).
    static ActionManager& manager = *new ActionManager();
    return manager;
}

void ActionManager::addAction(Action* action, Node* target) {
    assert(action && target);
    for ([[maybe_unused]] const Entry& e : m_entries)
        assert(e.action != action && "runAction: this action instance is already running");
    action->retain();
    m_entries.push_back({action, target});
    ++target->m_actionCount;
    // Started last, so an action that is removed from within its own start is already listed and
    // counted.
    action->start(target);
}

void ActionManager::kill(Entry& e) {
    if (!e.action) return;
    Action* a = e.action;
    // Cleared before stop() runs, so look-ups made from there no longer find the action and a
    // second kill of this entry returns early.
    e.action = nullptr;
    --e.target->m_actionCount;
    // The action may be the one being stepped right now: its reference goes with the entry.
    e.removed = a;
    a->stop();
}

void ActionManager::removeAction(Action* action) {
    for (Entry& e : m_entries)
        if (e.action == action) {
            kill(e);
            break;
        }
    if (!m_stepping) compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (Entry& e : m_entries)
        if (e.action && e.target == target && e.action->tag() == tag) {
            kill(e);
            break;
        }
    if (!m_stepping) compact();
}

void ActionManager::removeAllActionsFrom(const Node* target) {
    if (target->numberOfRunningActions() == 0) return;
    for (Entry& e : m_entries)
        if (e.action && e.target == target) kill(e);
    if (!m_stepping) compact();
}

Action* ActionManager::actionByTag(int tag, const Node* target) const {
    for (const Entry& e : m_entries)
        if (e.action && e.target == target && e.action->tag() == tag) return e.action;
    return nullptr;
}

void ActionManager::step(float dt) {
    m_stepping = true;
    // The count is taken once: entries appended during the loop lie beyond it and wait for the
    // next frame.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = m_entries[i];
        if (!e.action || !e.target->isRunning()) continue;
        Node* target = e.target;
        Action* action = e.action;
        // The step may drop the target's last other reference; this one keeps it valid for the
        // lines below.
        target->retain();
        action->step(dt);
        // Re-read: the step may have appended entries (moving the vector) or removed this one.
        Entry& again = m_entries[i];
        // An action removed by its own step has left null here, so it is not killed twice.
        if (again.action == action && action->isDone()) kill(again);
        target->releaseAtFrameEnd();  // removed from the tree by its own action: survive the frame
    }
    m_stepping = false;
    compact();
}

void ActionManager::compact() {
    // The predicate also releases. remove_if applies it exactly once per entry, so each held
    // reference is dropped once, and the survivors keep their start order.
    auto dead = std::remove_if(m_entries.begin(), m_entries.end(), [](Entry& e) {
        if (e.action) return false;
        if (e.removed) e.removed->release();
        return true;
    });
    m_entries.erase(dead, m_entries.end());
}

void ActionManager::clear() {
    for (Entry& e : m_entries) kill(e);
    compact();
}

std::size_t ActionManager::size() const {
    // Dead entries awaiting compaction are left out, so during a step this can be less than the
    // vector's length.
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.action != nullptr; }));
}

}  // namespace eng
