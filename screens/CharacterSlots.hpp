// Where the six girls of the character choice come from, where they stand and where the
// player taps them, in design units. The slot is the value the pick leaves in
// `Which_Character`; the pictures are "Character_%d.png" and "Char_Hide%d.png" for it.
// The tap areas are separate sprites on purpose: a girl's body below her area is not a pick.
// Plain constant data.
#pragma once

#include <array>

#include "base/Math.hpp"

namespace lumesca {

struct CharacterSlot {
    int slot = 0;           // 1..6
    eng::Vec2 entry;        // where the girl is put when the screen is built
    eng::Vec2 rest;         // where her 1.0 s back-out flight ends
    float flightDelay = 0;  // seconds before the flight starts, >= 0
    eng::Vec2 tapCentre;    // centre of her tap area, placed at once
};

// In slot order: 1 US, 2 Western, 3 Dubai, 4 Japan, 5 India, 6 Egypt. The delays make them
// land in the order US, Japan, Western, India, Dubai, Egypt.
inline constexpr std::array<CharacterSlot, 6> kCharacterSlots{{
    {1, {-500, 504}, {148, 504}, 0.0f, {136, 730}},
    {2, {384, 2500}, {384, 510}, 1.0f, {393, 782}},
    {3, {1300, 504}, {631, 504}, 2.0f, {630, 715}},
    {4, {-500, 155}, {168, 155}, 0.5f, {182, 347}},
    {5, {385, -500}, {385, 234}, 1.5f, {394, 419}},
    {6, {1300, 165}, {622, 165}, 2.5f, {628, 325}},
}};

// Every new girl and tap area waits here, far off the screen, until it is put in its place.
inline constexpr eng::Vec2 kSlotParking{21800, 2400};

}  // namespace lumesca
