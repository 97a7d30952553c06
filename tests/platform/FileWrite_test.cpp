#include "platform/FileWrite.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileRead.hpp"
#include "support/ScratchDir.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Sorted because directory_iterator returns entries in no specified order, and callers compare
// whole lists.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

constexpr std::uintmax_t kSmall = 1 << 20;  // more than any file these tests write

class FileWriteTest : public ::testing::Test {
protected:
    fs::path target() const { return m_dir.path() / "settings.store"; }
    testing::ScratchDir m_dir;
    testing::ScratchDir m_elsewhere;  // outside the folder written to
};

TEST_F(FileWriteTest, ReplacesTheFileWholeAndLeavesNothingElseBeside) {
    ASSERT_TRUE(writeWholeFile(target(), "first"));
    ASSERT_TRUE(writeWholeFile(target(), std::string(100000, 'x')));
    EXPECT_EQ(readWholeFile(target(), kSmall), std::string(100000, 'x'));
    EXPECT_TRUE(writeWholeFile(target(), ""));
    EXPECT_EQ(readWholeFile(target(), kSmall), "");
    EXPECT_EQ(namesIn(m_dir.path()), std::vector<std::string>{"settings.store"});
}

// Whatever was planted beside the target, under any name a temporary could have had, is
// neither followed nor written through; a target that is a link is replaced, not followed.
TEST_F(FileWriteTest, PlantedLinksAreNeverWrittenThrough) {
    const fs::path victim = m_elsewhere.path() / "victim";
    ASSERT_TRUE(writeWholeFile(victim, "precious"));
    for (const char* planted : {"settings.store.tmp", "settings.store.part", "settings.store"}) {
        SCOPED_TRACE(planted);
        fs::remove(target());
        fs::create_symlink(victim, m_dir.path() / planted);
        ASSERT_TRUE(writeWholeFile(target(), "new settings"));
        EXPECT_EQ(readWholeFile(victim, kSmall), "precious");
        EXPECT_FALSE(fs::is_symlink(target()));
        EXPECT_EQ(readWholeFile(target(), kSmall), "new settings");
        fs::remove(m_dir.path() / planted);
    }
}

// A write killed between creating its temporary and renaming it leaves "<name>.tmp-" and 16
// hex digits behind. The next write of that file removes such leftovers, and only those.
TEST_F(FileWriteTest, AWriteRemovesTheStaleTemporariesOfItsFileAndNothingElse) {
    const fs::path victim = m_elsewhere.path() / "victim";
    ASSERT_TRUE(writeWholeFile(victim, "precious"));
    const std::vector<std::string> stale = {"settings.store.tmp-0123456789abcdef", "settings.store.tmp-ffffffffffffffff"};
    const std::vector<std::string> others = {
        "settings.store.tmp",
        "settings.store.tmp-0123456789abcde",    // one digit short
        "settings.store.tmp-0123456789abcdef0",  // one digit more
        "settings.store.tmp-0123456789abcdeg",   // not hex
        "settings.store.tmp-0123456789ABCDEF",   // not a name we give
        "settings.store.bak",
        "settings.storeX.tmp-0123456789abcdef",  // another file's
        "Image_Save.png.tmp-0123456789abcdef",
        "xsettings.store.tmp-0123456789abcdef",
    };
    for (const std::string& name : stale) ASSERT_TRUE(writeWholeFile(m_dir.path() / name, "half a write"));
    for (const std::string& name : others) ASSERT_TRUE(writeWholeFile(m_dir.path() / name, "not ours"));
    // A link under a stale name goes as a link; where it leads is not touched.
    fs::create_symlink(victim, m_dir.path() / "settings.store.tmp-00000000000000aa");
    // A folder under such a name is no temporary of ours; it stays with what it holds.
    fs::create_directories(m_dir.path() / "settings.store.tmp-00000000000000bb" / "inside");

    ASSERT_TRUE(writeWholeFile(target(), "new settings"));
    std::vector<std::string> expected = others;
    expected.push_back("settings.store");
    expected.push_back("settings.store.tmp-00000000000000bb");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(m_dir.path()), expected);
    EXPECT_EQ(readWholeFile(target(), kSmall), "new settings");
    EXPECT_EQ(readWholeFile(victim, kSmall), "precious");
    EXPECT_EQ(readWholeFile(m_dir.path() / "settings.store.bak", kSmall), "not ours");
}

TEST_F(FileWriteTest, AFailedWriteLeavesTheTargetAsItWasAndNoTemporary) {
    struct Case {
        const char* what;
        fs::path path;
    };
    // The inner entry gives the folder contents to lose, so the listing below can show it survived
    // the failed write.
    fs::create_directories(m_dir.path() / "folder" / "inside");
    const std::vector<Case> cases = {
        {"a folder in the file's place", m_dir.path() / "folder"},
        {"a missing folder", m_dir.path() / "no such folder" / "settings.store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_FALSE(writeWholeFile(c.path, "bytes", &why));
        EXPECT_FALSE(why.empty());
        // Also shows that the missing parent folder was not created as a side effect.
        EXPECT_EQ(namesIn(m_dir.path()), std::vector<std::string>{"folder"});
        EXPECT_EQ(namesIn(m_dir.path() / "folder"), std::vector<std::string>{"inside"});
    }
}

}  // namespace
}  // namespace eng
