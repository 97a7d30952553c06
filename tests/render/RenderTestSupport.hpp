// Helpers shared by the render tests: a few solid colours and pixel
// probes that save the whole frame as a PNG (and print where) when one of them does not match.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "render/Canvas.hpp"
#include "render/Image.hpp"
#include "support/ScratchDir.hpp"

namespace eng::testing {

inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};

// A probe in design coordinates (y up): the pixel whose centre is (x + 0.5, y + 0.5).
struct Probe {
    int x;
    int y;
    Pixel expected;
};

inline Pixel designPixel(const Canvas& canvas, int x, int y) { return canvas.pixelAt(x, canvas.height() - 1 - y); }

inline void expectProbes(const Canvas& canvas, const std::vector<Probe>& probes) {
    bool failed = false;
    for (const Probe& p : probes) {
        const Pixel got = designPixel(canvas, p.x, p.y);
        if (got == p.expected) continue;
        failed = true;
        ADD_FAILURE() << "pixel at design (" << p.x << ", " << p.y << ") is (" << int(got.r) << ", " << int(got.g)
                      << ", " << int(got.b) << ", " << int(got.a) << "), expected (" << int(p.expected.r) << ", "
                      << int(p.expected.g) << ", " << int(p.expected.b) << ", " << int(p.expected.a) << ")";
    }
    if (failed) {
        ScratchDir dir("lumesca_render_");
        dir.keep();
        const std::filesystem::path file = dir.path() / "frame.png";
        if (canvas.snapshot().savePng(file.string())) ADD_FAILURE() << "frame saved to " << file.string();
    }
}

}  // namespace eng::testing
