// How every screen and widget of the game comes into being, in one template.
//
// `LayerCreate<T>::layer()` is the engine's one factory, `eng::make<T>()` (base/Make.hpp):
// it allocates one T by value-initialisation, so every member that T declares without an
// initialiser starts at zero (T must not declare its own default constructor, or that
// guarantee is gone), the base layer's constructor runs, and point members start at (0, 0).
// Then it runs T's construction step, `bool init()`; on success the layer goes to the
// autorelease pool and is returned, on failure it is destroyed and the result is null.
// Widgets (the settings drawer, the particle helper) are made this way and added by the scene
// that carries them.
//
// `LayerCreate<T>::scene()` is the factory behind every screen's static `scene()`: a new
// empty scene, holding the layer at z 0 when it was built, or nothing when it was not.
// The scene owns the layer; both come autoreleased, so whoever runs the scene retains it.
//
// Every game class names itself to the engine (the host stand-in's `open CLASS`, the scene
// log) with LUMESCA_GAME_CLASS(Name) at the top of its body; LayerCreate insists on it, and on
// a public `bool init()`.
#pragma once

#include <concepts>
#include <type_traits>

#include "base/Make.hpp"
#include "scene/Scene.hpp"

// Declares the class's name for the engine. Place it first in the class body; it leaves the
// access at public.
#define LUMESCA_GAME_CLASS(Name)                     \
public:                                              \
    static constexpr const char* kClassName = #Name; \
    const char* className() const override { return kClassName; }

namespace lumesca {

template <class T>
struct LayerCreate {
    static T* layer() {
        // An inherited className() would name the base class: T must declare its own.
        static_assert(std::is_same_v<decltype(&T::className), const char* (T::*)() const>,
                      "a game class declares LUMESCA_GAME_CLASS(Name) in its own body");
        // Without it make() would construct the layer and skip the construction step.
        static_assert(
            requires(T & t) {
                { t.init() } -> std::same_as<bool>;
            },
            "a game layer has a public construction step, bool init()");
        // make() value-initialises: members zeroed, never a memset.
        return eng::make<T>();
    }

    static eng::Scene* scene() {
        eng::Scene* scene = eng::Scene::create();
        if (T* created = layer()) scene->addChild(created, 0);
        return scene;
    }
};

}  // namespace lumesca
