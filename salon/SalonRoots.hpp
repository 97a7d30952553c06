// Where each girl's hair strands stand: her front and back root points, in design units with
// the tables' two decimals, in strand order. The salon copies them into its own lists as it is
// built (each point through DesignPoint), and from then on knows a strand by its index there.
//
// The per-girl tables live beside the salon in their own files; a girl without tables (and
// any number outside 1..6) gets two empty lists, a salon without hair. Tests hand the salon
// lists of their own through `SalonRootsOverride`, which stands in for the tables while it
// lives. The lists are values: the caller owns its copy.
#pragma once

#include <functional>
#include <vector>

#include "common/DesignSpace.hpp"

namespace lumesca {

struct SalonRootLists {
    std::vector<TablePoint> front;
    std::vector<TablePoint> back;
};

// The root lists of `girl` (a GirlId).
SalonRootLists SalonRoots(int girl);

// While one lives, SalonRoots answers with `roots` instead of the tables. Not nested.
class SalonRootsOverride {
public:
    explicit SalonRootsOverride(std::function<SalonRootLists(int girl)> roots);
    ~SalonRootsOverride();
    SalonRootsOverride(const SalonRootsOverride&) = delete;
    SalonRootsOverride& operator=(const SalonRootsOverride&) = delete;
};

}  // namespace lumesca
