/*
 * Builds and takes down the process-like state each test runs in. resetProcess clears what lives
 * in memory but leaves the settings store, the clock and the scratch directory alone. That is why
 * relaunch can use it to play a restart, while TearDown has to undo those three itself.
 */
#include "AppFixture.hpp"

#include "app/Entry.hpp"
#include "audio/Audio.hpp"
#include "base/AutoreleasePool.hpp"
#include "base/Log.hpp"
#include "common/Globals.hpp"
#include "director/Director.hpp"
#include "platform/Device.hpp"
#include "platform/FileSystem.hpp"
#include "platform/JavaBridge.hpp"
#include "platform/MessageBox.hpp"
#include "platform/NotificationCenter.hpp"
#include "platform/RecordingJavaHost.hpp"
#include "platform/Runtime.hpp"
#include "storage/SettingsStore.hpp"

namespace lumesca::testing {

void AppFixture::SetUp() {
    m_scratch.emplace("lumesca_app_");
    m_dir = m_scratch->path();
    eng::setWritableDirectory(m_dir);
    eng::setAssetDirectory(m_dir);  // no assets: every sound plays silently
    m_log.emplace();
    eng::setLanguageCode("en");
    setDate("2026-01-01T00:00:00");
    // Opened only once the scratch directory exists, so the store works on the test's own files.
    eng::SettingsStore::instance().open(m_dir);
    resetProcess();
    m_log->clear();  // a fresh store says it starts empty; tests look at their own lines only
}

void AppFixture::TearDown() {
    // Runs first, while the store, the directories and the log are still in place for whatever the
    // engine does as it is taken down.
    resetProcess();
    eng::SettingsStore::instance().setFlushObserver(nullptr);
    eng::SettingsStore::instance().reset();
    eng::clearClockStart();
    eng::setLanguageCode("");
    eng::setWritableDirectory({});
    eng::setAssetDirectory("assets");
    m_log.reset();
    // The directory goes last, after the store and the writable path have let go of it.
    m_scratch.reset();
}

void AppFixture::resetProcess() {
    eng::Director::instance().reset();  // no view: the next native-init is a first one
    // Drained after the director is reset, so objects autoreleased during that reset do not live
    // on into the next launch.
    eng::AutoreleasePool::instance().drain();
    eng::NotificationCenter::instance().clear();
    eng::Audio::instance().reset();
    eng::JavaBridge::setJavaVM(nullptr);
    eng::RecordingJavaHost::clearCalls();
    eng::RecordingJavaHost::clearMissing();
    eng::clearShownMessageBoxes();
    eng::clearRandomQueue();
    eng::resetRandomDrawCount();
    restoreLoadValues();
}

void AppFixture::launch(int width, int height) { entry::nativeInit(width, height); }

void AppFixture::relaunch(int width, int height) {
    resetProcess();
    // Opening the store again replaces the values in memory with those on disk.
    eng::SettingsStore::instance().open(m_dir);
    launch(width, height);
}

void AppFixture::setDate(const char* localTime) {
    const auto start = eng::parseLocalTime(localTime);
    // A failed ASSERT returns from this function only: the test is marked failed, but its caller
    // goes on with the old clock.
    ASSERT_TRUE(start.has_value()) << localTime;
    eng::setClockStart(*start);
}

void AppFixture::frames(int n) {
    for (int i = 0; i < n; ++i) entry::renderFrame();
}

}  // namespace lumesca::testing
