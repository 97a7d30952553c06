// The process's end. A Java host returns from main (or the VM exits) while the library is
// loaded and a scene is running; its render thread may still be stepping a frame while the
// exit handlers run. Nothing of the engine may be torn down under either.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Entry.hpp"
#include "base/Log.hpp"
#include "director/Director.hpp"
#include "platform/FileSystem.hpp"
#include "support/ScratchDir.hpp"

namespace lumesca::testing {
namespace {

constexpr int kSceneGone = 3;

// Registered before the engine is first used, so it runs after every static destructor
// registered since: the frame a render thread could still step at exit.
void frameAfterStaticDestructors() {
    entry::renderFrame();
    std::_Exit(eng::Director::instance().runningScene() ? 0 : kSceneGone);
}

void startOneFrameAndExit(const std::filesystem::path& dir) {
    std::atexit(frameAfterStaticDestructors);
    eng::setLogToStderr(false);  // the missing pictures say so, one line each
    eng::setWritableDirectory(dir);
    eng::setAssetDirectory(dir);
    entry::onLoad(nullptr);
    entry::nativeInit(768, 1024);
    entry::renderFrame();
    std::exit(0);  // as a return from main: every static destructor runs
}

TEST(Exit, ANormalExitAfterOneFrameTearsNothingDownUnderTheRunningScene) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const eng::testing::ScratchDir dir;
    EXPECT_EXIT(startOneFrameAndExit(dir.path()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lumesca::testing
