#include <gtest/gtest.h>

#include <fstream>

#include "platform/FileSystem.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

namespace eng {
namespace {

class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        setAssetDirectory(m_dir.path() / "assets");
        setWritableDirectory(m_dir.path() / "data");
    }
    void TearDown() override {
        setAssetDirectory("assets");
        setWritableDirectory({});
    }
    testing::TempDir m_dir;
    testing::LogCapture m_log;
};

TEST_F(FileSystemTest, AssetNamesThatCouldLeaveTheFolderAreRefusedWithOneLine) {
    for (const char* name : {"../x", "/etc/passwd", "a/../../x", "..", "", "fonts/../../secret"}) {
        m_log.clear();
        EXPECT_FALSE(fullPathForAsset(name).has_value()) << name;
        EXPECT_EQ(m_log.count("filesystem: refusing asset name"), 1) << name;
    }
}

TEST_F(FileSystemTest, AssetNamesWithSpacesAndSubfoldersResolveUnderTheAssetFolder) {
    for (const char* name : {"Indian_Girl_hair_ (3).png", "particles/star.plist", "a..b.mp3"}) {
        const auto path = fullPathForAsset(name);
        ASSERT_TRUE(path.has_value()) << name;
        EXPECT_EQ(*path, m_dir.path() / "assets" / name);
    }
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(FileSystemTest, ExistingAssetPathSeesOnlyRegularFilesAndLogsNothingForAbsence) {
    std::filesystem::create_directories(m_dir.path() / "assets" / "sub");
    std::ofstream(m_dir.path() / "assets" / "here.mp3") << "x";
    EXPECT_TRUE(existingAssetPath("here.mp3").has_value());
    EXPECT_FALSE(existingAssetPath("gone.mp3").has_value());
    EXPECT_FALSE(existingAssetPath("sub").has_value());
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(FileSystemTest, WritableNamesWithSeparatorsOrDotsAreRefused) {
    for (const char* name : {"../x", "/etc/passwd", "a/b", "a\\b", "..", ".", ""}) {
        m_log.clear();
        EXPECT_FALSE(writablePath(name).has_value()) << name;
        EXPECT_EQ(m_log.count("filesystem: refusing writable file name"), 1) << name;
    }
}

TEST_F(FileSystemTest, WritablePathCreatesTheFolderOnDemand) {
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "data"));
    const auto path = writablePath("Image_Save.png");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, m_dir.path() / "data" / "Image_Save.png");
    EXPECT_TRUE(std::filesystem::is_directory(m_dir.path() / "data"));
}

TEST(FileSystemDefaults, WritableFolderFollowsXdgDataHome) {
    setWritableDirectory({});
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-probe", 1);
    EXPECT_EQ(writableDirectory(), std::filesystem::path("/tmp/xdg-probe/lumesca"));
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace eng
