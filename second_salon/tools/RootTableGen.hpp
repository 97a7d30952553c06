// The generator of the second salon's hair-root tables: lays each girl's rows as arcs over her
// head from her outline, mirrors them with a fixed-seed jitter and writes the tables' source.
#pragma once

#include <string>

namespace lumesca::roottables {

// The whole source file of the tables, the same bytes on every run.
std::string generate();

}  // namespace lumesca::roottables
