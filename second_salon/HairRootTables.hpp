// Where the second salon's hair roots stand: one constant table per girl, one entry per even
// strand index in ascending order, in whole design units. The tables are written by the
// generator in second_salon/tools from each girl's rows and outline; the game only reads them.
#pragma once

#include <span>

namespace lumesca {

struct HairRoot {
    short index;  // the strand index, even
    short x;
    short y;
};

// The table of GirlId `girl`; empty for a number outside 1..6.
std::span<const HairRoot> HairRootTable(int girl);

}  // namespace lumesca
