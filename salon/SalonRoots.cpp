#include "salon/SalonRoots.hpp"

#include <cassert>
#include <utility>

namespace lumesca {
namespace {

std::function<SalonRootLists(int)>& injectedRoots() {
    static std::function<SalonRootLists(int)> roots;
    return roots;
}

// The girls' own tables. Until they are written every girl comes bald.
SalonRootLists TableRoots(int /*girl*/) { return {}; }

}  // namespace

SalonRootLists SalonRoots(int girl) {
    if (const auto& roots = injectedRoots()) return roots(girl);
    return TableRoots(girl);
}

SalonRootsOverride::SalonRootsOverride(std::function<SalonRootLists(int)> roots) {
    assert(!injectedRoots() && "SalonRootsOverride does not nest");
    injectedRoots() = std::move(roots);
}

SalonRootsOverride::~SalonRootsOverride() { injectedRoots() = nullptr; }

}  // namespace lumesca
