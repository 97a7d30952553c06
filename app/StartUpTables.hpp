// The two tables that start-up looks things up in: the device language to the game's
// language number, and the surface size to the screen-size flags. Pure functions.
#pragma once

#include <string_view>

#include "base/Math.hpp"

namespace lumesca {

// "zh" 0, "fr" 1, "de" 2, "es" 3, "ru" 4, "ko" 5, "ja" 6, "nl" 7, "ar" 8, "it"/"hu"/"pt" 11,
// "en" and every other code 10. No code gives 9.
int languageNumberFor(std::string_view languageCode);

// Exact pixel sizes, width by height, portrait only: a tall surface is 320x568, 640x1136,
// 750x1334 or 1242x2208 (`isIphone5`), a short one 320x480 or 640x960 (`isIphone`).
bool isTallSurface(eng::Size pixels);
bool isShortSurface(eng::Size pixels);

}  // namespace lumesca
