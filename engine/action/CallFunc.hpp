// CallFunc and CallFuncN: call a function at one instant (inside a sequence: on the step where
// the action before ends). CallFuncN hands the function the node the action runs on.
//
// A callback runs once per run and may do anything to its node: stop all its actions, run new
// ones, remove it from the tree or replace the scene; the composites around it check whether
// they were stopped before they go on. The member-function forms hold a plain pointer to the
// object: it does not own it, so the object must outlive the action (a node's cleanup stops the
// actions of its subtree, which covers a layer calling back from its children's actions).
#pragma once

#include <cassert>
#include <functional>
#include <type_traits>
#include <utility>

#include "action/OneShotAction.hpp"

namespace eng {

class Node;

class CallFunc final : public OneShotAction {
    friend class Making;

public:
    static CallFunc* create(std::function<void()> fn);
    template <class T, class U>
    static CallFunc* create(T* object, void (U::*method)()) {
        static_assert(std::is_base_of_v<U, T>, "CallFunc: the method must belong to the object's class");
        assert(object && method && "CallFunc: null object or method");
        return create([object, method] { (object->*method)(); });
    }

private:
    explicit CallFunc(std::function<void()> fn) : m_fn(std::move(fn)) {}
    void fire() override;
    std::function<void()> m_fn;
};

class CallFuncN final : public OneShotAction {
    friend class Making;

public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    template <class T, class U>
    static CallFuncN* create(T* object, void (U::*method)(Node*)) {
        static_assert(std::is_base_of_v<U, T>, "CallFuncN: the method must belong to the object's class");
        assert(object && method && "CallFuncN: null object or method");
        return create([object, method](Node* node) { (object->*method)(node); });
    }

private:
    explicit CallFuncN(std::function<void(Node*)> fn) : m_fn(std::move(fn)) {}
    void fire() override;
    std::function<void(Node*)> m_fn;
};

}  // namespace eng
