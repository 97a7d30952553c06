// The one way a reference-counted object comes into being.
//
// `make<T>(args...)` allocates a T (value-initialised: members without an initialiser start at
// zero), runs its construction step when it has one, and hands the caller's reference to the
// autorelease pool, so the result lives until the end of the frame unless something retains it.
// A construction step is `bool init(args...)`: on false the object is released at once and the
// result is null. A T without `init` is constructed from the arguments instead.
//
// A class that keeps its constructors (or its `init`) from everyone else, so that nothing makes
// one without the pool, names `friend class eng::Making;`: then `make` alone may call them.
// (Befriending `make` itself works too.)
#pragma once

#include <utility>

#include "base/Ref.hpp"

namespace eng {

template <class T, class... Args>
T* make(Args&&... args);

class Making {
    template <class T, class... Args>
    friend T* make(Args&&... args);

    template <class T, class... Args>
    static constexpr bool hasInit = requires(T& t, Args&&... a) {
        t.init(std::forward<Args>(a)...);
    };
    template <class T, class... Args>
    static T* construct(Args&&... args) {
        return new T(std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    static bool init(T& t, Args&&... args) {
        return t.init(std::forward<Args>(args)...);
    }
};

template <class T, class... Args>
T* make(Args&&... args) {
    // A class may befriend `make` itself rather than Making: then it is built right here.
    auto build = [](auto&&... a) -> T* {
        if constexpr (requires { new T(std::forward<decltype(a)>(a)...); })
            return new T(std::forward<decltype(a)>(a)...);
        else
            return Making::construct<T>(std::forward<decltype(a)>(a)...);
    };
    constexpr bool initHere = requires(T & t) { t.init(std::forward<Args>(args)...); };
    if constexpr (initHere || Making::hasInit<T, Args...>) {
        T* made = build();
        bool ok = false;
        if constexpr (initHere)
            ok = made->init(std::forward<Args>(args)...);
        else
            ok = Making::init(*made, std::forward<Args>(args)...);
        if (!ok) {
            made->release();
            return nullptr;
        }
        made->autorelease();
        return made;
    } else {
        T* made = build(std::forward<Args>(args)...);
        made->autorelease();
        return made;
    }
}

}  // namespace eng
