// The default hairdo of every girl: one row per strand with its rotation, length and style.
// Five of the seven tables hold what the dryer gives when it blows from one fixed point; they
// are still stored, not computed, because the arc tangent of another C library may land one
// float away and the fixed rows must hold exactly. Made by salon/tables/GenerateSalonTables
// and committed as DefaultHairTables.cpp. Constant data only.
#pragma once

#include <array>
#include <span>

namespace lumesca {

struct DefaultHairRow {
    float rotation;       // degrees clockwise, never reduced into 0..360
    double lengthFactor;  // times the window height over the design height: the vertical scale
    int style;            // HairStyle: 1 straight, 2 curl, 3 soft curl
};

extern const std::array<DefaultHairRow, 476> IndiaFrontRows;
extern const std::array<DefaultHairRow, 289> EgyptFrontRows;
extern const std::array<DefaultHairRow, 275> DubaiFrontRows;
extern const std::array<DefaultHairRow, 220> JapanFrontRows;
extern const std::array<DefaultHairRow, 151> WesternUsFrontRows;
extern const std::array<DefaultHairRow, 78> CurledBackRows;
extern const std::array<DefaultHairRow, 78> PlainBackRows;

struct DefaultHairTables {
    std::span<const DefaultHairRow> front;
    std::span<const DefaultHairRow> back;
};

// The tables of `girl` (a GirlId); both empty for any number outside 1..6.
DefaultHairTables DefaultHairSelection(int girl);

}  // namespace lumesca
