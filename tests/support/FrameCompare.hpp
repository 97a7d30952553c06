// FrameCompare: how far a frame drawn with OpenGL ES lies from the software canvas's frame of
// the same drawing. The GL frame may be of any size: each of its pixels is set against the
// canvas pixel under its centre (the exact-fit stretch, nearest). Two figures:
//   largest   the largest channel difference of any pixel from the canvas pixel under it;
//   differing the share of pixels that differ from it by more than kRounding in some channel.
// A pixel on an edge the two rasterisers share out differently, or on a texel boundary that a
// stretch moves, takes a neighbour's colour: `unmatched` counts the pixels that match none of
// the 3 x 3 canvas pixels around their own either, the faults no rounding explains.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>

#include "render/Image.hpp"

namespace eng::testing {

// Levels of difference that GPU blending may round to on every layer.
inline constexpr int kRounding = 3;

struct FrameDifference {
    int largest = 0;
    double differing = 0;  // share of the pixels, [0, 1]
    double unmatched = 0;  // share of the pixels, [0, 1]
};

inline std::ostream& operator<<(std::ostream& out, const FrameDifference& d) {
    return out << "largest channel difference " << d.largest << ", " << d.differing * 100 << "% of pixels differ by more than "
               << kRounding << ", " << d.unmatched * 100 << "% match no neighbour";
}

inline int channelDifference(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

inline FrameDifference compareFrames(const Image& gl, const Image& software) {
    FrameDifference d;
    const int w = gl.width(), h = gl.height();
    const int sw = software.width(), sh = software.height();
    long differing = 0, unmatched = 0;
    for (int y = 0; y < h; ++y) {
        const int sy = std::min(sh - 1, static_cast<int>((y + 0.5) * sh / h));
        for (int x = 0; x < w; ++x) {
            const int sx = std::min(sw - 1, static_cast<int>((x + 0.5) * sw / w));
            const Pixel p = gl.at(x, y);
            const int diff = channelDifference(p, software.at(sx, sy));
            d.largest = std::max(d.largest, diff);
            if (diff <= kRounding) continue;
            ++differing;
            int best = diff;
            for (int ny = std::max(0, sy - 1); ny <= std::min(sh - 1, sy + 1); ++ny)
                for (int nx = std::max(0, sx - 1); nx <= std::min(sw - 1, sx + 1); ++nx)
                    best = std::min(best, channelDifference(p, software.at(nx, ny)));
            if (best > kRounding) ++unmatched;
        }
    }
    const double n = static_cast<double>(w) * h;
    d.differing = static_cast<double>(differing) / n;
    d.unmatched = static_cast<double>(unmatched) / n;
    return d;
}

// Saves both frames beside each other in the temporary folder when a comparison fails.
inline void saveFramesOnFailure(const std::string& name, const Image& gl, const Image& software) {
    if (!::testing::Test::HasFailure()) return;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lumesca_gl_frames";
    std::filesystem::create_directories(dir);
    const bool ok = gl.savePng((dir / (name + "-gl.png")).string()) &&
                    software.savePng((dir / (name + "-software.png")).string());
    std::cout << (ok ? "frames saved in " : "could not save the frames in ") << dir << "\n";
}

}  // namespace eng::testing
