// The hair salon's strand roots: every root list of the six girls, stored once, in design units
// with two decimals, in strand order (point i is the root of strand i). The lists are made by
// salon/tables/GenerateSalonTables and committed as RootTables.cpp; nothing computes them at
// run time. Several girls share long runs, so a girl's lists are put together from the stored
// ones by GirlFrontRoots and GirlBackRoots. Constant data only: nothing here owns anything.
#pragma once

#include <array>
#include <vector>

namespace lumesca {

// One root in design units, x to the right and y upward, exactly as written in the tables.
struct RootPoint {
    double x;
    double y;
    friend bool operator==(const RootPoint&, const RootPoint&) = default;
};

// Western and US front, and India's first 151.
extern const std::array<RootPoint, 151> CapRoots;
// India's own front entries, her 151 to 176.
extern const std::array<RootPoint, 26> IndiaOwnRoots;
// Egypt's front; Dubai's front is its first 275 (DubaiFrontCount).
extern const std::array<RootPoint, 289> EgyptRoots;
inline constexpr std::size_t DubaiFrontCount = 275;
// Japan's front.
extern const std::array<RootPoint, 220> JapanRoots;
// The back outline of girls 1 to 5; the US girl's leaves out entries 26 and 76.
extern const std::array<RootPoint, 78> BackRoots;
inline constexpr std::array<std::size_t, 2> UsBackLeftOut{26, 76};

// The front and back roots of `girl` (a GirlId, 1 India .. 6 US) in strand order; any other
// number has none.
std::vector<RootPoint> GirlFrontRoots(int girl);
std::vector<RootPoint> GirlBackRoots(int girl);

}  // namespace lumesca
