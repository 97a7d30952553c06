/*
 * Puts together a girl's strand roots and default hair rows from the shared constant tables,
 * chosen by her number. Root lists are built as new vectors, while hair rows come back as spans
 * over the stored arrays, with nothing copied. A number outside 1..6 gives empty results, not an
 * error.
 */
#include <algorithm>

#include "salon/tables/DefaultHairTables.hpp"
#include "salon/tables/RootTables.hpp"

namespace lumesca {

std::vector<RootPoint> GirlFrontRoots(int girl) {
    std::vector<RootPoint> front;
    switch (girl) {
        case 1:
            front.assign(CapRoots.begin(), CapRoots.end());
            // Must come after the cap points: her own entry 0 becomes strand 151 and the last one
            // strand 176.
            front.insert(front.end(), IndiaOwnRoots.begin(), IndiaOwnRoots.end());
            break;
        case 2: front.assign(EgyptRoots.begin(), EgyptRoots.end()); break;
        case 3: front.assign(EgyptRoots.begin(), EgyptRoots.begin() + DubaiFrontCount); break;
        case 4: front.assign(JapanRoots.begin(), JapanRoots.end()); break;
        case 5:
        case 6: front.assign(CapRoots.begin(), CapRoots.end()); break;
        default: break;
    }
    return front;
}

std::vector<RootPoint> GirlBackRoots(int girl) {
    std::vector<RootPoint> back;
    if (girl < 1 || girl > 6) return back;
    for (std::size_t i = 0; i < BackRoots.size(); ++i) {
        const bool leftOut = std::find(UsBackLeftOut.begin(), UsBackLeftOut.end(), i) != UsBackLeftOut.end();
        // Each skip moves later strands down: entry 27 becomes strand 26 and entry 77 strand 75.
        if (girl == 6 && leftOut) continue;
        back.push_back(BackRoots[i]);
    }
    return back;
}

DefaultHairTables DefaultHairSelection(int girl) {
    switch (girl) {
        case 1: return {IndiaFrontRows, CurledBackRows};
        case 2: return {EgyptFrontRows, CurledBackRows};
        case 3: return {DubaiFrontRows, CurledBackRows};
        case 4: return {JapanFrontRows, PlainBackRows};
        case 5:
        case 6: return {WesternUsFrontRows, PlainBackRows};
        default: return {};
    }
}

}  // namespace lumesca
