/*
 * Answers where a girl's strands are rooted, from an injected function if one is set and from the
 * tables otherwise. SalonRootsOverride fills one shared slot when built and empties it when
 * destroyed. SalonRoots looks there on each call, so lists already handed out do not change.
 */
#include "salon/SalonRoots.hpp"

#include <cassert>
#include <utility>

#include "salon/tables/RootTables.hpp"

namespace lumesca {
namespace {

std::function<SalonRootLists(int)>& injectedRoots() {
    static std::function<SalonRootLists(int)> roots;
    return roots;
}

// The girls' own tables, stored once and put together per girl.
SalonRootLists TableRoots(int girl) {
    const auto convert = [](const std::vector<RootPoint>& from) {
        std::vector<TablePoint> to;
        to.reserve(from.size());
        for (const RootPoint& p : from) to.push_back({p.x, p.y});
        return to;
    };
    return {convert(GirlFrontRoots(girl)), convert(GirlBackRoots(girl))};
}

}  // namespace

SalonRootLists SalonRoots(int girl) {
    // An empty function tests false, so the tables still answer.
    if (const auto& roots = injectedRoots()) return roots(girl);
    return TableRoots(girl);
}

SalonRootsOverride::SalonRootsOverride(std::function<SalonRootLists(int)> roots) {
    assert(!injectedRoots() && "SalonRootsOverride does not nest");
    injectedRoots() = std::move(roots);
}

SalonRootsOverride::~SalonRootsOverride() { injectedRoots() = nullptr; }

}  // namespace lumesca
