// WidgetFixture: a clean engine (EngineFixture: 768x1024, frames of 1/60 s) plus what the
// widgets touch of the game: every shared global at its load value, sound reset, the Java
// side recorded, the game's screens in the screen registry, and an asset folder and a
// writable folder of the test's own in a temporary directory, where the test writes the
// pictures and particle files it needs. Touches are sent in design coordinates through the
// director's queue, as the host sends them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/Math.hpp"
#include "input/Touch.hpp"
#include "render/Image.hpp"
#include "scene/Layer.hpp"
#include "support/EngineFixture.hpp"
#include "support/ScratchDir.hpp"
#include "support/TouchRecorder.hpp"

namespace lumesca::testing {

using eng::testing::TouchRecorder;

class WidgetFixture : public eng::testing::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A w x h picture of one colour in the asset folder.
    void writePicture(const std::string& name, int w, int h, eng::Pixel colour) const;
    void writeAsset(const std::string& name, const std::string& text) const;

    // Queues one host event and steps one frame, so it is delivered.
    void touch(eng::TouchPhase phase, int id, eng::Vec2 design);
    // Queues one event without stepping (several events then arrive in the same frame).
    void queueTouch(eng::TouchPhase phase, int id, eng::Vec2 design);
    // Began at the first point, moved through the others, ended at the last, a frame each.
    void gesture(int id, const std::vector<eng::Vec2>& path);
    void tap(int id, eng::Vec2 design) { gesture(id, {design}); }

    const std::filesystem::path& assetDir() const { return m_assets; }
    const std::filesystem::path& dataDir() const { return m_data; }

private:
    eng::testing::ScratchDir m_root{"lumesca_widgets_"};
    std::filesystem::path m_assets;
    std::filesystem::path m_data;
};

}  // namespace lumesca::testing
