#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.hpp"
#include "support/LogCapture.hpp"
#include "support/ScratchDir.hpp"

namespace eng {
namespace {

// Gives each test its own asset and data folder paths. SetUp creates neither folder, so a test
// that needs files on disk makes the folders itself, and the on-demand creation test can start
// from nothing.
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
    testing::ScratchDir m_dir;
    testing::LogCapture m_log;
};

// The asset folder does not exist here, so refusal has to come from the name alone. In "a/../../x"
// the first ".." cancels "a" and the second climbs out.
TEST_F(FileSystemTest, AssetNamesThatCouldLeaveTheFolderAreRefusedWithOneLine) {
    for (const char* name : {"../x", "/etc/passwd", "a/../../x", "..", "", "fonts/../../secret"}) {
        m_log.clear();
        EXPECT_FALSE(fullPathForAsset(name).has_value()) << name;
        EXPECT_EQ(m_log.count("filesystem: refusing asset name"), 1) << name;
    }
}

TEST_F(FileSystemTest, AssetNamesWithANulByteAreRefusedWithOneLine) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length. As a plain C string the first name would end at "a.png"
    // and be a perfectly good asset name.
    for (const std::string_view name : {"a.png\0../../etc/passwd"sv, "\0"sv, "sounds/\0click.mp3"sv}) {
        m_log.clear();
        EXPECT_FALSE(fullPathForAsset(name).has_value());
        ASSERT_EQ(m_log.lines().size(), 1u);
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(m_log.lines()[0].rfind("filesystem: refusing asset name \"", 0), 0u);
        EXPECT_EQ(m_log.lines()[0].find('\0'), std::string::npos) << "the log line shows the byte, not carries it";
    }
}

TEST_F(FileSystemTest, LinksAreFollowedOnlyWhileTheyStayInsideTheAssetFolder) {
    namespace fs = std::filesystem;
    const fs::path assets = m_dir.path() / "assets";
    const fs::path outside = m_dir.path() / "outside";
    fs::create_directories(assets / "real");
    fs::create_directories(outside);
    std::ofstream(outside / "secret.png") << "x";
    std::ofstream(assets / "real" / "star.png") << "x";
    fs::create_symlink(outside / "secret.png", assets / "file_out.png");
    fs::create_symlink(outside, assets / "folder_out");
    // A relative link target is resolved from the folder holding the link, so this leads from
    // assets up to its sibling outside.
    fs::create_symlink("../outside/secret.png", assets / "relative_out.png");
    fs::create_symlink("real/star.png", assets / "file_in.png");
    fs::create_symlink(assets / "real", assets / "folder_in");
    // A link may be created before its target exists, which lets the two point at each other.
    // Following them never reaches a file, and the expected answer is a refusal.
    fs::create_symlink("loop_b", assets / "loop_a");
    fs::create_symlink("loop_a", assets / "loop_b");
    const struct {
        const char* name;
        bool allowed;
    } cases[] = {
        {"file_out.png", false},
        {"folder_out/secret.png", false},
        {"relative_out.png", false},
        {"folder_out/none.png", false},
        {"loop_a", false},
        {"file_in.png", true},
        {"folder_in/star.png", true},
        {"real/star.png", true},
        {"real/missing.png", true},
    };
    // The second round must give the same answers as the first while adding no log lines.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const auto path = fullPathForAsset(c.name);
            EXPECT_EQ(path.has_value(), c.allowed);
            if (c.allowed) {
                // The returned path keeps the name as asked: file_in.png comes back under that
                // name, not as real/star.png.
                EXPECT_EQ(*path, assets / c.name);
            }
        }
    }
    // Each refusal is reported once, however often the name is asked for.
    std::vector<std::string> expected;
    // Builds five lines in table order, the order of first refusal. The loop is reported with the
    // same wording as the links that lead outside.
    for (const auto& c : cases) {
        if (!c.allowed)
            expected.push_back(std::string("filesystem: refusing asset \"") + c.name +
                               "\": it leads outside the asset folder");
    }
    EXPECT_EQ(m_log.lines(), expected);
    EXPECT_FALSE(existingAssetPath("file_out.png").has_value());
    EXPECT_TRUE(existingAssetPath("file_in.png").has_value());
}

// A file's resolved location is under real_assets, so containment has to be judged against the
// resolved asset folder, not its spelling. The second half repeats this with a trailing slash.
TEST_F(FileSystemTest, AnAssetFolderReachedThroughALinkServesItsFiles) {
    namespace fs = std::filesystem;
    fs::create_directories(m_dir.path() / "real_assets");
    std::ofstream(m_dir.path() / "real_assets" / "bg.png") << "x";
    fs::create_symlink(m_dir.path() / "real_assets", m_dir.path() / "assets");
    EXPECT_TRUE(existingAssetPath("bg.png").has_value());
    setAssetDirectory(m_dir.path() / "assets/");
    EXPECT_TRUE(existingAssetPath("bg.png").has_value());
    EXPECT_TRUE(m_log.lines().empty());
}

// Two dots inside a longer name, as in "a..b.mp3", are ordinary characters; it is ".." as a whole
// path component that climbs. None of these files exist, which fullPathForAsset does not mind.
TEST_F(FileSystemTest, AssetNamesWithSpacesAndSubfoldersResolveUnderTheAssetFolder) {
    for (const char* name : {"Indian_Girl_hair_ (3).png", "particles/star.plist", "a..b.mp3"}) {
        const auto path = fullPathForAsset(name);
        ASSERT_TRUE(path.has_value()) << name;
        EXPECT_EQ(*path, m_dir.path() / "assets" / name);
    }
    EXPECT_TRUE(m_log.lines().empty());
}

// A caller can probe for an optional file without filling the log. A folder counts as absent too.
TEST_F(FileSystemTest, ExistingAssetPathSeesOnlyRegularFilesAndLogsNothingForAbsence) {
    std::filesystem::create_directories(m_dir.path() / "assets" / "sub");
    std::ofstream(m_dir.path() / "assets" / "here.mp3") << "x";
    EXPECT_TRUE(existingAssetPath("here.mp3").has_value());
    EXPECT_FALSE(existingAssetPath("gone.mp3").has_value());
    EXPECT_FALSE(existingAssetPath("sub").has_value());
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(FileSystemTest, WritableNamesWithSeparatorsDotsOrANulByteAreRefused) {
    using namespace std::string_view_literals;
    // A NUL ends the name for the system's calls: "..\0x" would be the data folder's parent.
    for (const std::string_view name :
         {"../x"sv, "/etc/passwd"sv, "a/b"sv, "a\\b"sv, ".."sv, "."sv, ""sv, "..\0x"sv, "Image_Save.png\0"sv}) {
        m_log.clear();
        EXPECT_FALSE(writablePath(name).has_value()) << name;
        EXPECT_EQ(m_log.count("filesystem: refusing writable file name"), 1) << name;
    }
    EXPECT_EQ(m_log.lines(), std::vector<std::string>{"filesystem: refusing writable file name \"Image_Save.png\\0\""});
}

TEST_F(FileSystemTest, WritablePathCreatesTheFolderOnDemand) {
    // Confirms the starting state, without which the is_directory check at the end would prove
    // nothing about creation.
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "data"));
    const auto path = writablePath("Image_Save.png");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, m_dir.path() / "data" / "Image_Save.png");
    EXPECT_TRUE(std::filesystem::is_directory(m_dir.path() / "data"));
}

TEST(FileSystemDefaults, WritableFolderFollowsXdgDataHome) {
    setWritableDirectory({});
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the setenv below may invalidate the pointer held in old. Afterwards
    // old is used just as a flag for whether the variable was set.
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
