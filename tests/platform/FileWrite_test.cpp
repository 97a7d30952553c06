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

TEST_F(FileWriteTest, AFailedWriteLeavesTheTargetAsItWasAndNoTemporary) {
    struct Case {
        const char* what;
        fs::path path;
    };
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
        EXPECT_EQ(namesIn(m_dir.path()), std::vector<std::string>{"folder"});
        EXPECT_EQ(namesIn(m_dir.path() / "folder"), std::vector<std::string>{"inside"});
    }
}

}  // namespace
}  // namespace eng
