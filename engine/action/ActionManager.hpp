// ActionManager: steps every running action once per frame, in the order the actions were
// started, so a later-started action wins a property they share. It retains each action
// while it runs and holds no reference to the target nodes (a node destroyed takes its
// actions with it). Actions of a node that is not running keep their state and wait.
//
// Changes during a step: an action started during the step first steps on the next frame;
// one removed during the step is stopped at once and never stepped again. The target of the
// action being stepped is kept alive until the end of the frame, so a callback action may
// remove its own node from the tree.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    static ActionManager& instance();

    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFrom(const Node* target);
    Action* actionByTag(int tag, const Node* target) const;
    void step(float dt);
    // Drops every action (tests, engine shutdown).
    void clear();
    std::size_t size() const;

private:
    struct Entry {
        Action* action = nullptr;  // retained; null once removed
        Node* target = nullptr;
        Action* removed = nullptr;  // the reference still held until the entry is dropped
    };
    void kill(Entry& e);
    void compact();

    std::vector<Entry> m_entries;
    bool m_stepping = false;
};

}  // namespace eng
