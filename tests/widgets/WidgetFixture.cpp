/*
 * Gives each widget test a known start: SetUp brings up the engine first, then makes the asset and
 * data folders, points the engine at them and resets the process-wide state, which TearDown resets
 * again. The write helpers fill the asset folder, and the touch helpers hand their arguments to
 * the shared finger functions.
 */
#include "WidgetFixture.hpp"

#include <fstream>

#include "app/GameScreens.hpp"
#include "audio/Audio.hpp"
#include "common/Globals.hpp"
#include "platform/FileSystem.hpp"
#include "platform/JavaBridge.hpp"
#include "platform/RecordingJavaHost.hpp"
#include "render/TextureCache.hpp"
#include "support/Fingers.hpp"

namespace lumesca::testing {

void WidgetFixture::SetUp() {
    EngineFixture::SetUp();
    m_assets = m_root.path() / "assets";
    m_data = m_root.path() / "data";
    std::filesystem::create_directories(m_assets);
    std::filesystem::create_directories(m_data);
    eng::setAssetDirectory(m_assets);
    eng::setWritableDirectory(m_data);
    // Pictures are cached by name; each test writes its own.
    eng::TextureCache::instance().removeAll();
    eng::Audio::instance().reset();
    eng::JavaBridge::setJavaVM(nullptr);
    eng::RecordingJavaHost::clearCalls();
    eng::RecordingJavaHost::clearMissing();
    restoreLoadValues();
    // What the library's first native-init does: the drawer opens the level choice by name.
    installGameScreens();
}

void WidgetFixture::TearDown() {
    EngineFixture::TearDown();
    eng::TextureCache::instance().removeAll();
    eng::Audio::instance().reset();
    eng::RecordingJavaHost::clearCalls();
    restoreLoadValues();
    // Both settings outlive the fixture, so they are moved off the test's folders before m_root is
    // destroyed.
    eng::setAssetDirectory("assets");
    eng::setWritableDirectory({});
}

void WidgetFixture::writePicture(const std::string& name, int w, int h, eng::Pixel colour) const {
    // A failed assertion returns from this helper only; the calling test carries on.
    ASSERT_TRUE(eng::Image(w, h, colour).savePng((m_assets / name).string())) << name;
}

void WidgetFixture::writeAsset(const std::string& name, const std::string& text) const {
    std::ofstream(m_assets / name) << text;
}

void WidgetFixture::queueTouch(eng::TouchPhase phase, int id, eng::Vec2 design) {
    // Qualified because the bare name would find this member, which would then call itself without
    // end.
    eng::testing::queueTouch(phase, id, design);
}

void WidgetFixture::touch(eng::TouchPhase phase, int id, eng::Vec2 design) {
    eng::testing::sendTouch(phase, id, design);
}

void WidgetFixture::gesture(int id, const std::vector<eng::Vec2>& path) { eng::testing::drag(id, path); }

}  // namespace lumesca::testing
