#include "action/CallFunc.hpp"

#include "base/Make.hpp"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> fn) { return make<CallFunc>(std::move(fn)); }

// The action stays alive through the call (its runner holds it for the rest of the step), so
// the function object may be called in place.
void CallFunc::fire() {
    if (m_fn) m_fn();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) { return make<CallFuncN>(std::move(fn)); }

void CallFuncN::fire() {
    if (m_fn) m_fn(target());
}

}  // namespace eng
