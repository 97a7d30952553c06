#include "action/CallFunc.hpp"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = new CallFunc(std::move(fn));
    a->autorelease();
    return a;
}

// The action stays alive through the call (its runner holds it for the rest of the step), so
// the function object may be called in place.
void CallFunc::fire() {
    if (m_fn) m_fn();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* a = new CallFuncN(std::move(fn));
    a->autorelease();
    return a;
}

void CallFuncN::fire() {
    if (m_fn) m_fn(target());
}

}  // namespace eng
