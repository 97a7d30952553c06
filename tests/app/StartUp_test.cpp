/*
 * Launches the app under chosen dates, languages, stored settings and surface sizes, then checks
 * the globals, settings and audio calls that start-up leaves behind. Whatever start-up reads, such
 * as the device language or a stored override, has to be set before launch() or relaunch(). The
 * first-launch tests also go through the settings file on disk, to tell what was flushed from what
 * was only held in memory. Tables of cases cover the language numbers and the surface flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.hpp"
#include "app/StartUpTables.hpp"
#include "audio/Audio.hpp"
#include "common/DesignSpace.hpp"
#include "common/Globals.hpp"
#include "director/Application.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "platform/Device.hpp"
#include "scene/Scene.hpp"
#include "storage/SettingsStore.hpp"

namespace lumesca::testing {
namespace {

using Kind = eng::AudioCall::Kind;

class StartUpTest : public AppFixture {};

TEST_F(StartUpTest, FirstNativeInitRunsStartUpAndShowsTheTitle) {
    launch(640, 1136);

    eng::Director& director = eng::Director::instance();
    ASSERT_NE(eng::Application::shared(), nullptr);
    EXPECT_EQ(director.view(), &eng::View::shared());
    EXPECT_EQ(eng::View::shared().frameSize(), eng::Size(640, 1136));
    // The flags were read from the surface before the design resolution replaced it.
    EXPECT_TRUE(isIphone5);
    EXPECT_FALSE(isIphone);
    EXPECT_TRUE(eng::View::shared().hasDesignResolution());
    EXPECT_EQ(director.windowSize(), eng::Size(768, 1024));
    EXPECT_EQ(My_ScreenSize, eng::Size(768, 1024));
    EXPECT_FLOAT_EQ(DesignScale(), 1.0f);
    EXPECT_FALSE(director.isStatsDisplayed());
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60);
    EXPECT_EQ(LanguageID, 10);
    ASSERT_NE(director.runningScene(), nullptr);
    EXPECT_STREQ(director.runningScene()->className(), "HelloWorld");

    // The music starts at volume 1 before anything else sounds (the title then applies the
    // sound flag itself).
    const auto& calls = eng::Audio::instance().calls();
    // The two entries read below must exist. More may follow, since the title adds its own, so
    // only the start of the log is fixed.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, Kind::PlayMusic);
    EXPECT_EQ(calls[0].file, "music.mp3");
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[1].kind, Kind::SetMusicVolume);
    EXPECT_EQ(calls[1].musicVolume, 1.0f);
    EXPECT_TRUE(eng::Audio::instance().isMusicPlaying());
}

TEST_F(StartUpTest, FirstLaunchRecordsItsDateOnceAndFlushesIt) {
    launch();
    eng::SettingsStore& store = eng::SettingsStore::instance();
    // Opening the store again replaces its values with those in the file, so a value that start-up
    // set but never flushed would be missing here.
    store.open(dataDir());  // only what reached the disk
    EXPECT_TRUE(store.getBool("LaunchTime"));
    EXPECT_EQ(store.getInt("FirstHour", -1), 126);  // a year since 1900, not an hour
    EXPECT_EQ(store.getInt("FirstDate", -1), 0);
    // Checked apart from the value: the key has to be stored, not merely read back as a default.
    EXPECT_TRUE(store.contains("FirstMail"));
    EXPECT_EQ(store.getInt("FirstMail", -1), 0);

    // The title asked for its review meanwhile; a year later nothing is recorded again.
    store.setInt("FirstMail", 1);
    ASSERT_TRUE(store.flush());
    int flushes = 0;
    // Installed after the test's own flush, so the count covers the relaunch alone.
    store.setFlushObserver([&](bool) { ++flushes; });
    // Recording this date would give 127 and 165 (151 days from January to May, plus 14). Finding
    // 126 and 0 afterwards shows that the first date was kept.
    setDate("2027-06-15T10:30:00");
    relaunch();
    EXPECT_TRUE(store.getBool("LaunchTime"));
    EXPECT_EQ(store.getInt("FirstHour"), 126);
    EXPECT_EQ(store.getInt("FirstDate"), 0);
    EXPECT_EQ(store.getInt("FirstMail"), 1);
    EXPECT_EQ(flushes, 0);
}

TEST_F(StartUpTest, FirstLaunchStoresTheYearAndTheZeroBasedDayOfTheYear) {
    struct Case {
        const char* date;
        int year, day;
    };
    // The year is counted from 1900 and the day from 0, so 31 December is 364 in a common year. 1
    // March 2030 comes after 31 + 28 days, which gives 59. The times include the first and last
    // second of a day, where a shift in the hour would change the date.
    const std::vector<Case> cases = {
        {"2026-12-31T23:59:59", 126, 364},
        {"2028-12-31T12:00:00", 128, 365},  // leap year
        {"2030-03-01T00:00:00", 130, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        // LaunchTime marks the first launch as done. Removing it makes the next launch count as
        // the first again, and the flush takes the removal to disk as well.
        eng::SettingsStore::instance().remove("LaunchTime");
        ASSERT_TRUE(eng::SettingsStore::instance().flush());
        setDate(c.date);
        relaunch();
        EXPECT_EQ(eng::SettingsStore::instance().getInt("FirstHour"), c.year);
        EXPECT_EQ(eng::SettingsStore::instance().getInt("FirstDate"), c.day);
    }
}

TEST(LanguageNumberTest, MapsEveryRecognisedCodeAndEverythingElseToTen) {
    // Several codes share a number: it, hu and pt give 11, while sv gives 10 just as en and
    // unknown codes do. Matching is case-sensitive, so "ZH" is unknown and also gives 10.
    const std::vector<std::pair<std::string, int>> table = {
        {"zh", 0}, {"fr", 1},  {"de", 2},  {"es", 3},  {"ru", 4},  {"ko", 5},  {"ja", 6}, {"nl", 7},
        {"ar", 8}, {"en", 10}, {"it", 11}, {"hu", 11}, {"pt", 11}, {"sv", 10}, {"", 10},  {"ZH", 10},
    };
    for (const auto& [code, number] : table) EXPECT_EQ(languageNumberFor(code), number) << code;
    // No code yields 9; that number can be reached only through a stored override, as in the
    // OverrideTakenAsStored case below.
    for (const char* code : {"zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "en", "it", "hu", "pt", "sv"})
        EXPECT_NE(languageNumberFor(code), 9) << code;
}

// One start-up with its device language and stored settings. The "set" flags keep a key that was
// never stored apart from one stored as false or 0, because start-up must cope with both.
struct LanguageCase {
    const char* name;
    const char* device;
    bool overrideSet;  // "IsLocalAppLanguage" stored at all
    bool overrideOn;
    bool idSet;  // "MyMultiLanguageID" stored at all
    int storedId;
    int expected;
};

class StartUpLanguageTest : public AppFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StartUpLanguageTest, TakesTheDeviceLanguageOrTheStoredOverride) {
    const LanguageCase& c = GetParam();
    eng::setLanguageCode(c.device);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    if (c.overrideSet) store.setBool("IsLocalAppLanguage", c.overrideOn);
    if (c.idSet) store.setInt("MyMultiLanguageID", c.storedId);
    launch();
    EXPECT_EQ(LanguageID, c.expected);
    // Fails only if the key exists although this case did not store it, which would mean that
    // start-up wrote it.
    EXPECT_FALSE(store.contains("MyMultiLanguageID") && !c.idSet);  // read, never written
}

// A locale such as "it_IT.UTF-8" counts by its language part, giving 11. With the override on, the
// stored number wins unchecked: 9 stays 9, and a missing id reads as 0 even on a French device.
// With the override off or absent, the stored id is ignored, so "fr" gives 1 and "de" gives 2.
INSTANTIATE_TEST_SUITE_P(Cases, StartUpLanguageTest,
                         ::testing::Values(LanguageCase{"Italian", "it_IT.UTF-8", false, false, false, 0, 11},
                                           LanguageCase{"Swedish", "sv_SE.UTF-8", false, false, false, 0, 10},
                                           LanguageCase{"Dutch", "nl", false, false, false, 0, 7},
                                           LanguageCase{"OverrideWithoutId", "fr", true, true, false, 0, 0},
                                           LanguageCase{"OverrideTakenAsStored", "fr", true, true, true, 9, 9},
                                           LanguageCase{"OverrideOffIgnoresId", "fr", true, false, true, 3, 1},
                                           LanguageCase{"IdWithoutOverride", "de", false, false, true, 3, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

struct SurfaceCase {
    int width, height;
    bool tall, shortScreen;
};

class SurfaceFlagsTest : public AppFixture, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(SurfaceFlagsTest, FlagsComeFromTheExactSurfaceSize) {
    const SurfaceCase& c = GetParam();
    launch(c.width, c.height);
    EXPECT_EQ(isIphone5, c.tall);
    EXPECT_EQ(isIphone, c.shortScreen);
    // Stays false for every size in the table, 750x1334 included; that size sets isIphone5
    // instead.
    EXPECT_FALSE(isIphone6);
    EXPECT_EQ(eng::Director::instance().windowSize(), eng::Size(768, 1024));
}

// Orientation counts: 640x1136 sets the tall flag, but 1136x640 sets neither, and 480x320
// likewise. Sizes not matched exactly, such as 1080x1920, also leave both flags false.
INSTANTIATE_TEST_SUITE_P(Sizes, SurfaceFlagsTest,
                         ::testing::Values(SurfaceCase{320, 568, true, false}, SurfaceCase{640, 1136, true, false},
                                           SurfaceCase{750, 1334, true, false}, SurfaceCase{1242, 2208, true, false},
                                           SurfaceCase{320, 480, false, true}, SurfaceCase{640, 960, false, true},
                                           SurfaceCase{1080, 1920, false, false}, SurfaceCase{1136, 640, false, false},
                                           SurfaceCase{480, 320, false, false}, SurfaceCase{768, 1024, false, false}),
                         [](const auto& p) {
                             // Gives names such as "640x1136". GoogleTest needs them unique within
                             // the suite and made of letters, digits and underscores.
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
}  // namespace lumesca::testing
