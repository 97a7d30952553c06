#include "common/SharePicture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Make.hpp"
#include "platform/FileSystem.hpp"
#include "platform/RecordingJavaHost.hpp"
#include "render/RenderTarget.hpp"
#include "scene/Node.hpp"
#include "support/EngineFixture.hpp"
#include "support/ScratchDir.hpp"

namespace lumesca {
namespace {

class SharePictureTest : public eng::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::RecordingJavaHost::clearCalls();
        eng::setWritableDirectory(m_dir.path());
        eng::RenderTarget::setSaveObserver([this](const std::filesystem::path&, int w, int h, bool ok) {
            m_steps.push_back("save " + std::to_string(w) + "x" + std::to_string(h) + (ok ? " ok" : " failed"));
        });
    }
    void TearDown() override {
        eng::RenderTarget::setSaveObserver({});
        EngineFixture::TearDown();
    }
    static int shareCalls() {
        int n = 0;
        for (const auto& call : eng::RecordingJavaHost::calls())
            if (call.method == "SaveImageAndroidJNI") ++n;
        return n;
    }
    ShareShot shot(eng::Node* scene) {
        return {.scene = scene,
                .width = 40,
                .height = 30,
                .hide = [this] { m_steps.emplace_back("hide"); },
                .show = [this] { m_steps.emplace_back("show"); },
                .subsystem = "makeup",
                .who = "Dubai_Girl_Makeup"};
    }

    eng::testing::ScratchDir m_dir;
    std::vector<std::string> m_steps;
};

TEST_F(SharePictureTest, TheSceneIsDrawnBetweenItsHooksThenSavedThenShared) {
    eng::Node* scene = runScene();
    ASSERT_TRUE(TakeSharePicture(shot(scene)));
    EXPECT_EQ(m_steps, (std::vector<std::string>{"hide", "show", "save 40x30 ok"}));
    EXPECT_EQ(shareCalls(), 1);
    EXPECT_TRUE(std::filesystem::exists(m_dir.path() / "Image_Save.png"));
    EXPECT_EQ(countLog("not saved"), 0);
}

// A picture that cannot be written is never offered: the host would share an old one.
TEST_F(SharePictureTest, AFailedSaveSharesNothingAndSaysSoOnce) {
    eng::Node* scene = runScene();
    // A plain file where the picture's folder should be: nothing can be written under it.
    const std::filesystem::path blocked = m_dir.path() / "blocked";
    std::ofstream(blocked) << "x";
    eng::setWritableDirectory(blocked);
    EXPECT_FALSE(TakeSharePicture(shot(scene)));
    EXPECT_EQ(m_steps, (std::vector<std::string>{"hide", "show", "save 40x30 failed"}));
    EXPECT_EQ(shareCalls(), 0);
    EXPECT_EQ(countLog("Dubai_Girl_Makeup: share picture \"Image_Save.png\" was not saved; nothing is shared"), 1);
    // Without a name the line starts at the picture.
    ShareShot anonymous = shot(scene);
    anonymous.who = nullptr;
    anonymous.subsystem = "drawer";
    clearLog();
    EXPECT_FALSE(TakeSharePicture(anonymous));
    ASSERT_EQ(countLog("not saved"), 1);
    EXPECT_NE(logLines().back().find("drawer"), std::string::npos);
    EXPECT_NE(logLines().back().find(": share picture \"Image_Save.png\""), std::string::npos);
    EXPECT_EQ(logLines().back().find("Dubai"), std::string::npos);
    EXPECT_EQ(shareCalls(), 0);
}

}  // namespace
}  // namespace lumesca
