#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

#include "platform/FileSystem.hpp"
#include "storage/SettingsStore.hpp"
#include "support/LogCapture.hpp"
#include "support/PeakMemory.hpp"
#include "support/ScratchDir.hpp"

namespace eng {
namespace {

// "t3k17": built by appending, which keeps GCC 12's -Wrestrict false alarm at -O3 quiet.
std::string key(int t, int k) {
    std::string s = "t";
    s.append(std::to_string(t)).append("k").append(std::to_string(k));
    return s;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { m_store.open(m_dir.path()); }

    std::filesystem::path file() const { return m_dir.path() / SettingsStore::kFileName; }
    std::string readFile() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeFile(std::string_view bytes) const {
        std::ofstream out(file(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Fills the store with a bit of every type, the awkward keys included, and flushes.
    void fillAndFlush() {
        m_store.setBool("LaunchTime", true);
        m_store.setInt("FirstHour", 126);
        m_store.setInt("FirstDate", -7);
        m_store.setFloat("volume", 0.1f);
        m_store.setString("with space\nand newline", "end 3 00000000\n");
        ASSERT_TRUE(m_store.flush());
    }

    testing::ScratchDir m_dir;
    testing::LogCapture m_log;
    SettingsStore m_store;
};

TEST_F(SettingsStoreTest, MissingKeysReadAsTheirDefaultsAndSetsAreVisibleAtOnce) {
    EXPECT_FALSE(m_store.getBool("IsLocalAppLanguage"));
    EXPECT_EQ(m_store.getInt("MyMultiLanguageID"), 0);
    EXPECT_EQ(m_store.getInt("MyMultiLanguageID", 5), 5);
    m_store.setBool("isAdColonyAdAvailable", true);
    EXPECT_TRUE(m_store.getBool("isAdColonyAdAvailable"));
    m_store.setInt("FirstMail", 1);
    EXPECT_EQ(m_store.getInt("FirstMail"), 1);
    EXPECT_TRUE(m_store.getBool("FirstMail"));  // numbers read as bools
    EXPECT_EQ(m_store.getInt("isAdColonyAdAvailable"), 1);
    m_store.setString("name", "x");
    EXPECT_EQ(m_store.getInt("name", 9), 9);  // a string is no number
    EXPECT_EQ(m_log.count("settings: no saved settings"), 1);
}

TEST_F(SettingsStoreTest, OnlyFlushedValuesSurviveARelaunch) {
    fillAndFlush();
    m_store.setInt("FirstHour", 999);  // not flushed
    m_store.setBool("unflushed", true);
    m_store.open(m_dir.path());  // relaunch
    EXPECT_TRUE(m_store.getBool("LaunchTime"));
    EXPECT_EQ(m_store.getInt("FirstHour"), 126);
    EXPECT_EQ(m_store.getInt("FirstDate"), -7);
    EXPECT_EQ(m_store.getFloat("volume"), 0.1f);  // exact round trip
    EXPECT_EQ(m_store.getString("with space\nand newline"), "end 3 00000000\n");
    EXPECT_FALSE(m_store.contains("unflushed"));
    EXPECT_EQ(m_store.entries().size(), 5u);
    // No temporary is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()), std::filesystem::directory_iterator()),
              1);
}

// A link planted where the flush's temporary file used to be called leads nowhere: the flush
// writes a file of its own and the link's destination keeps its bytes.
TEST_F(SettingsStoreTest, AFlushNeverWritesThroughALinkPlantedBesideTheFile) {
    testing::ScratchDir elsewhere;
    const std::filesystem::path victim = elsewhere.path() / "victim";
    std::ofstream(victim) << "precious";
    std::filesystem::create_symlink(victim, file().string() + ".tmp");
    fillAndFlush();
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(file()));
    m_store.open(m_dir.path());
    EXPECT_EQ(m_store.getInt("FirstHour"), 126);
}

TEST_F(SettingsStoreTest, AFileCutShortAnywhereLoadsEmptyWithOneLineAndIsReplacedOnFlush) {
    fillAndFlush();
    const std::string whole = readFile();
    ASSERT_GT(whole.size(), 40u);
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        writeFile(whole.substr(0, cut));
        m_log.clear();
        SettingsStore store;
        store.open(m_dir.path());
        EXPECT_TRUE(store.entries().empty()) << "cut at " << cut;
        EXPECT_EQ(m_log.lines().size(), 1u) << "cut at " << cut;
    }
    // The damaged file does not stick: the next flush writes a good one.
    SettingsStore store;
    store.open(m_dir.path());
    store.setInt("FirstMail", 1);
    ASSERT_TRUE(store.flush());
    store.open(m_dir.path());
    EXPECT_EQ(store.getInt("FirstMail"), 1);
}

TEST_F(SettingsStoreTest, AFolderInTheFilesPlaceLoadsEmptyAndFailsToFlushWithoutACrash) {
    std::filesystem::create_directories(file() / "x");
    m_log.clear();
    m_store.open(m_dir.path());
    EXPECT_TRUE(m_store.entries().empty());
    EXPECT_EQ(m_log.count("cannot read"), 1);
    m_store.setInt("FirstHour", 126);
    EXPECT_FALSE(m_store.flush());
    EXPECT_EQ(m_log.count("cannot write"), 1);
    EXPECT_EQ(m_store.getInt("FirstHour"), 126);  // still set in memory
}

TEST_F(SettingsStoreTest, ADamagedByteOrForeignFileLoadsEmptyWithOneLine) {
    fillAndFlush();
    const std::string whole = readFile();
    std::vector<std::string> damaged;
    std::string flipped = whole;
    flipped[flipped.find("126")] = '7';  // a value changed behind the checksum's back
    damaged.push_back(flipped);
    std::string extra = whole;
    extra += "i 1 x 1 5\n";  // something after the end line
    damaged.push_back(extra);
    damaged.push_back(std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    damaged.push_back("lumesca-settings 1\ni 99999999999999999999 a 1 1\nend 1 00000000\n");
    for (const auto& bytes : damaged) {
        writeFile(bytes);
        m_log.clear();
        m_store.open(m_dir.path());
        EXPECT_TRUE(m_store.entries().empty());
        EXPECT_EQ(m_log.count("is damaged"), 1);
    }
}

// One flipped bit, a cut, or a stranger's file in its place costs only the last flush: the
// store falls back to the good file that flush replaced, saying so once.
TEST_F(SettingsStoreTest, ADamagedFileFallsBackToThePreviousGoodCopyWithOneLine) {
    fillAndFlush();
    m_store.setInt("FirstHour", 127);
    m_store.setBool("FirstMail", true);
    ASSERT_TRUE(m_store.flush());
    const std::string latest = readFile();
    struct Case {
        const char* what;
        std::optional<std::string> bytes;  // nullopt: the file is gone
    };
    std::string flipped = latest;
    flipped[flipped.find("127")] ^= 0x01;
    const std::vector<Case> cases = {
        {"a flipped bit", flipped},
        {"cut short", latest.substr(0, latest.size() / 2)},
        {"empty", ""},
        {"another file", std::string("\x89PNG\r\n\x1a\n", 8)},
        {"missing", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes)
            writeFile(*c.bytes);
        else
            std::filesystem::remove(file());
        m_log.clear();
        m_store.open(m_dir.path());
        EXPECT_EQ(m_store.getInt("FirstHour"), 126);  // as the flush before the last left it
        EXPECT_EQ(m_store.getString("with space\nand newline"), "end 3 00000000\n");
        EXPECT_FALSE(m_store.contains("FirstMail"));
        ASSERT_EQ(m_log.lines().size(), 1u);
        EXPECT_EQ(m_log.count("using the previous copy"), 1);
    }
}

// A flush over a damaged file must not make the damaged one the previous copy.
TEST_F(SettingsStoreTest, AFlushOverADamagedFileKeepsTheGoodPreviousCopy) {
    fillAndFlush();
    m_store.setInt("FirstHour", 127);
    ASSERT_TRUE(m_store.flush());  // the previous copy now holds the filled values
    writeFile("damaged");
    m_store.open(m_dir.path());
    ASSERT_EQ(m_store.getInt("FirstHour"), 126);
    m_store.setInt("FirstHour", 200);
    ASSERT_TRUE(m_store.flush());  // replaces the damaged file
    writeFile("damaged again");
    m_log.clear();
    m_store.open(m_dir.path());
    EXPECT_EQ(m_store.getInt("FirstHour"), 126);
    EXPECT_EQ(m_log.count("using the previous copy"), 1);
}

TEST_F(SettingsStoreTest, WhenThePreviousCopyIsDamagedTooTheStoreStartsEmptyWithOneLine) {
    fillAndFlush();
    m_store.setInt("FirstHour", 127);
    ASSERT_TRUE(m_store.flush());
    const struct {
        const char* what;
        bool missing;  // else damaged
        const char* said;
    } cases[] = {
        {"a damaged file", false, "and so is the previous copy"},
        {"a missing file", true, "no saved settings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.missing)
            std::filesystem::remove(file());
        else
            writeFile("damaged");
        std::ofstream(file().string() + std::string(SettingsStore::kPreviousSuffix)) << "damaged too";
        m_log.clear();
        m_store.open(m_dir.path());
        EXPECT_TRUE(m_store.entries().empty());
        ASSERT_EQ(m_log.lines().size(), 1u);
        EXPECT_EQ(m_log.count(c.said), 1);
        EXPECT_EQ(m_log.count("previous copy"), 1);
        EXPECT_EQ(m_log.count("starting empty"), 1);
    }
}

// A file far larger than any the game writes is damaged: refused from its size, before a
// byte of it is read, at loading and again at the flush that replaces it.
TEST_F(SettingsStoreTest, AFileOverTheSizeCapIsRefusedUnreadAndThePreviousCopyLoads) {
    fillAndFlush();
    m_store.setInt("FirstHour", 127);
    ASSERT_TRUE(m_store.flush());  // the previous copy holds FirstHour 126
    const struct {
        const char* what;
        std::uintmax_t size;
    } cases[] = {{"one byte over", SettingsStore::kMaxFileBytes + 1}, {"1 GiB", std::uintmax_t{1} << 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::resize_file(file(), c.size);  // sparse: costs the disk nothing
        m_log.clear();
        const std::int64_t growthKiB = testing::peakGrowthKiB([&] {
            SettingsStore store;
            store.open(m_dir.path());
            if (store.getInt("FirstHour") != 126) ::_exit(2);
            store.setInt("FirstMail", 1);
            if (!store.flush()) ::_exit(3);
        });
        EXPECT_GE(growthKiB, 0) << "the child did not load the previous copy and flush";
        EXPECT_LT(growthKiB, 16 * 1024);  // a few MB, the sanitizers' own included
        EXPECT_LT(std::filesystem::file_size(file()), 1024u) << "the flush replaced it";
        m_store.open(m_dir.path());
        EXPECT_EQ(m_store.getInt("FirstMail"), 1);
        EXPECT_EQ(m_store.getInt("FirstHour"), 126);
        m_store.setInt("FirstHour", 127);
        ASSERT_TRUE(m_store.flush());
    }
    std::filesystem::resize_file(file(), SettingsStore::kMaxFileBytes + 1);
    m_log.clear();
    m_store.open(m_dir.path());
    EXPECT_EQ(m_log.lines(), std::vector<std::string>{"settings: \"" + file().string() +
                                                      "\" is damaged (over 1 MiB), using the previous copy \"" +
                                                      file().string() + ".bak\""});
}

// Any float a file or a caller can hold reads as an int without undefined behaviour (the
// sanitizer build checks the conversion).
TEST_F(SettingsStoreTest, AFloatReadAsAnIntStopsAtTheEndsOfTheRangeAndNaNIsZero) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        float stored;
        int read;
    };
    const std::vector<Case> cases = {
        {3.9f, 3},
        {-3.9f, -3},
        {2147483520.0f, 2147483520},  // the largest float below 2^31
        {2147483648.0f, kMax},
        {-2147483648.0f, kMin},
        {-2147483904.0f, kMin},
        {1e30f, kMax},
        {-1e30f, kMin},
        {std::numeric_limits<float>::infinity(), kMax},
        {-std::numeric_limits<float>::infinity(), kMin},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        m_store.setFloat("volume", c.stored);
        EXPECT_EQ(m_store.getInt("volume", 7), c.read) << c.stored;
    }
    // The same from a file: the store writes NaN and reads it back.
    m_store.setFloat("volume", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(m_store.flush());
    m_store.open(m_dir.path());
    EXPECT_EQ(m_store.getInt("volume", 7), 0);
}

TEST_F(SettingsStoreTest, ConcurrentSetsAndFlushesLoseNothing) {
    constexpr int kThreads = 6, kKeys = 40;
    std::vector<std::thread> threads;
    std::atomic<int> failed{0};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int k = 0; k < kKeys; ++k) {
                m_store.setInt(key(t, k), t * 1000 + k);
                m_store.setBool("shared", k % 2 == 0);
                (void)m_store.getInt("t0k0");
                if (k % 8 == 0 && !m_store.flush()) ++failed;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(failed.load(), 0);
    ASSERT_TRUE(m_store.flush());
    m_store.open(m_dir.path());
    ASSERT_EQ(m_store.entries().size(), static_cast<std::size_t>(kThreads * kKeys + 1));
    for (int t = 0; t < kThreads; ++t)
        for (int k = 0; k < kKeys; ++k) EXPECT_EQ(m_store.getInt(key(t, k)), t * 1000 + k);
}

TEST_F(SettingsStoreTest, FlushObserverHearsEveryFlushAndMayReadTheStore) {
    std::vector<bool> results;
    m_store.setFlushObserver([&](bool written) {
        results.push_back(written);
        (void)m_store.getBool("x");  // would deadlock if called under the lock
    });
    m_store.setBool("x", true);
    ASSERT_TRUE(m_store.flush());
    // A folder where the file should be makes the write fail.
    std::filesystem::remove(file());
    std::filesystem::create_directories(file());
    m_log.clear();
    EXPECT_FALSE(m_store.flush());
    EXPECT_EQ(m_log.count("settings: cannot write"), 1);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_TRUE(m_store.getBool("x"));  // still set in memory
}

TEST(SettingsStoreInstance, ResetThenUseLoadsFromTheWritableFolder) {
    testing::ScratchDir dir;
    testing::LogCapture log;
    setWritableDirectory(dir.path());
    SettingsStore& store = SettingsStore::instance();
    store.reset();
    store.setInt("FirstHour", 126);
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / SettingsStore::kFileName));
    store.reset();
    EXPECT_EQ(store.getInt("FirstHour"), 126);
    store.reset();
    setWritableDirectory({});
}

}  // namespace
}  // namespace eng
