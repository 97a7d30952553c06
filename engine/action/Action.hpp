// Action: something that changes a node over time (or at once). Actions are values that
// compose (sequence, spawn, repeat, easing); the concrete kinds live beside this header.
//
// Life of an action: `Node::runAction` calls `start(target)` at once (a property action
// captures its start value there; inside a sequence, when its turn comes), then the
// ActionManager calls `step(dt)` once per frame while the target runs, until `isDone()`;
// then `stop()`. A stopped action may be run again. The ActionManager retains a running
// action; composite actions retain their parts.
#pragma once

#include "base/Ref.hpp"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Binds to the target and captures start values.
    virtual void start(Node* target) { m_target = target; }
    // Advances by dt seconds (dt >= 0).
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Unbinds from the target; the target keeps whatever the action last wrote.
    virtual void stop() { m_target = nullptr; }

    Node* target() const { return m_target; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;

private:
    Node* m_target = nullptr;  // not owned
    int m_tag = kInvalidTag;
};

}  // namespace eng
