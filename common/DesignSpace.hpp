// The conversions from the 768 x 1024 portrait design space, in which every position and
// scale of the game is written, to the window. Each one asks the director for the window
// size when it is evaluated; nothing is cached, so a conversion written before the design
// resolution is set gives the surface's factors, and one written after gives 1.
//
// The divisor follows the window's orientation with strict comparisons: a window that is
// wider than tall divides its width by 1024 and its height by 768, a square one divides both
// by 1024. Values only: nothing here owns anything.
#pragma once

#include "base/Math.hpp"

namespace lumesca {

// The design space: portrait, its short side across. Every layout of the game is written in it.
inline constexpr float kDesignWidth = 768;
inline constexpr float kDesignHeight = 1024;
inline constexpr eng::Size kDesignSize{kDesignWidth, kDesignHeight};

// A point in design units, as the layout tables write them (converted with DesignPoint).
struct DesignXY {
    float x;
    float y;
};

// The middle of the design space, where full-screen pictures and effects are centred.
inline constexpr DesignXY kDesignCentre{kDesignWidth / 2, kDesignHeight / 2};

// W / 768 when W < H, else W / 1024.
float DesignScaleX();
// H / 768 when W > H, else H / 1024.
float DesignScaleY();
// The mean of the two: the uniform scale of buttons, icons and most sprites.
float DesignScale();
// (x * DesignScaleX, y * DesignScaleY) for a position in design units.
eng::Vec2 DesignPoint(float x, float y);
// A point of a long data table, in design units with the table's decimals kept exactly.
struct TablePoint {
    double x;
    double y;
};
// (x * DesignScaleX, y * DesignScaleY), each product taken in double and rounded to float
// once, so a table written in hundredths lands on the same float on every machine.
eng::Vec2 DesignPoint(TablePoint p);

inline eng::Vec2 DesignPoint(DesignXY p) { return DesignPoint(p.x, p.y); }
// factor x scale, multiplied in double precision and rounded to float once: how every
// "1.1 x DesignScale" of the game is taken.
float Times(double factor, float scale);

}  // namespace lumesca
