// Helpers shared by the render tests: a few solid colours, a scratch folder per test, and pixel
// probes that save the whole frame as a PNG (and print where) when one of them does not match.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "render/Canvas.hpp"
#include "render/Image.hpp"

namespace eng::testing {

inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};

// A fresh, empty folder under the test temp dir, named after the running test.
inline std::filesystem::path scratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "render" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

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
        const std::filesystem::path file = scratchDir() / "frame.png";
        if (canvas.snapshot().savePng(file.string())) ADD_FAILURE() << "frame saved to " << file.string();
    }
}

}  // namespace eng::testing
