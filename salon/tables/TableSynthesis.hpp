// The generator of the salon's root lists and default-hair tables, as a library so that a test
// can run it in memory and hold it against the committed files. It is deterministic: one fixed
// seed, an integer generator, no clock, and every choice that hangs on an angle is made with a
// margin far above a float's last place, so another maths library gives the same points.
#pragma once

#include <string>
#include <vector>

#include "salon/tables/DefaultHairTables.hpp"

namespace lumesca::tables {

// A root in integer hundredths of a design unit: the tables' two decimals, exactly.
struct Hundredths {
    int x;
    int y;
    friend bool operator==(const Hundredths&, const Hundredths&) = default;
};

struct SynthesisedTables {
    std::vector<Hundredths> cap;       // 151
    std::vector<Hundredths> indiaOwn;  // 26
    std::vector<Hundredths> egypt;     // 289
    std::vector<Hundredths> japan;     // 220
    std::vector<Hundredths> back;      // 78
    std::vector<DefaultHairRow> indiaRows, egyptRows, dubaiRows, japanRows, westernUsRows, curledBackRows,
        plainBackRows;
};

// Builds every list and table; throws std::runtime_error naming the rule that could not be met.
SynthesisedTables Synthesise();

// The two committed source files.
std::string RootSource(const SynthesisedTables& tables);
std::string DefaultHairSource(const SynthesisedTables& tables);

// The dryer's rule in single precision: the rotation that turns a strand at (x, y) straight away
// from (px, py).
float RuleRotation(float px, float py, float x, float y);

}  // namespace lumesca::tables
