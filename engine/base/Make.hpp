// The one way a reference-counted object comes into being.
//
// `make<T>(args...)` allocates a T (value-initialised: members without an initialiser start at
// zero), runs its construction step when it has one, and hands the caller's reference to the
// autorelease pool, so the result lives until the end of the frame unless something retains it.
// A construction step is `bool init(args...)`: on false the object is released at once and the
// result is null. A T without `init` is constructed from the arguments instead.
#pragma once

#include <utility>

#include "base/Ref.hpp"

namespace eng {

template <class T, class... Args>
T* make(Args&&... args) {
    if constexpr (requires(T& t) { t.init(std::forward<Args>(args)...); }) {
        T* made = new T();
        if (!made->init(std::forward<Args>(args)...)) {
            made->release();
            return nullptr;
        }
        made->autorelease();
        return made;
    } else {
        T* made = new T(std::forward<Args>(args)...);
        made->autorelease();
        return made;
    }
}

}  // namespace eng
