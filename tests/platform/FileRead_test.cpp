#include "platform/FileRead.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/ScratchDir.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

TEST(FileRead, AFileWithinItsLimitIsReadWholeAndALargerOneIsRefused) {
    const testing::ScratchDir dir;
    std::ofstream(dir.path() / "ten", std::ios::binary) << "0123456789";
    std::ofstream(dir.path() / "empty", std::ios::binary);
    fs::create_directories(dir.path() / "folder");
    const struct {
        const char* name;
        std::uintmax_t limit;
        std::optional<std::string> bytes;
        ReadFailure failure;
    } cases[] = {
        {"ten", 10, "0123456789", {}},
        {"ten", 1 << 20, "0123456789", {}},
        {"ten", 9, std::nullopt, ReadFailure::tooLarge},
        {"empty", 0, "", {}},
        {"absent", 1 << 20, std::nullopt, ReadFailure::unreadable},
        {"folder", 1 << 20, std::nullopt, ReadFailure::unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " within " + std::to_string(c.limit));
        ReadFailure failure = ReadFailure::unreadable;
        const std::optional<std::string> bytes = readWholeFile(dir.path() / c.name, c.limit, &failure);
        EXPECT_EQ(bytes, c.bytes);
        if (!c.bytes) {
            EXPECT_EQ(failure, c.failure);
        }
    }
}

// A file whose size says nothing of what it holds (the system's own files give 0) is still
// stopped at the limit while it is read.
TEST(FileRead, AFileHoldingMoreThanItsSizeSaysIsStoppedAtTheLimit) {
    const fs::path status = "/proc/self/status";
    std::error_code ec;
    if (!fs::is_regular_file(status, ec) || fs::file_size(status, ec) != 0) GTEST_SKIP() << "no such file here";
    ReadFailure failure = ReadFailure::unreadable;
    EXPECT_FALSE(readWholeFile(status, 16, &failure));
    EXPECT_EQ(failure, ReadFailure::tooLarge);
    const std::optional<std::string> whole = readWholeFile(status, 1 << 20);
    ASSERT_TRUE(whole);
    EXPECT_GT(whole->size(), 16u);
}

TEST(FileRead, LimitsAreWordedInTheLargestWholeUnit) {
    const struct {
        std::uintmax_t bytes;
        const char* text;
    } cases[] = {
        {1 << 20, "1 MiB"}, {std::uintmax_t{64} << 20, "64 MiB"}, {512 << 10, "512 KiB"},
        {(1 << 20) + (1 << 10), "1025 KiB"}, {1000, "1000 bytes"}, {0, "0 bytes"},
    };
    for (const auto& c : cases) EXPECT_EQ(byteSizeText(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace eng
