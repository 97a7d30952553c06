#include "common/GlobalRegistry.hpp"

#include <array>
#include <type_traits>

#include "common/Globals.hpp"

namespace lumesca {
namespace {

template <class T>
constexpr GlobalRef::Type typeOf() {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, float>,
                  "a listed global is an int, a bool or a float");
    if constexpr (std::is_same_v<T, int>)
        return GlobalRef::Type::Int;
    else if constexpr (std::is_same_v<T, bool>)
        return GlobalRef::Type::Bool;
    else
        return GlobalRef::Type::Float;
}

#define LUMESCA_GLOBAL(type, name, loadValue) GlobalRef{#name, typeOf<type>(), static_cast<void*>(&(name))},
const GlobalRef kGlobals[] = {
#include "common/SharedGlobals.def"
};
#undef LUMESCA_GLOBAL

}  // namespace

std::span<const GlobalRef> sharedGlobals() { return kGlobals; }

const GlobalRef* findGlobal(std::string_view name) {
    for (const GlobalRef& g : kGlobals)
        if (name == g.name) return &g;
    return nullptr;
}

}  // namespace lumesca
