/*
 * Checks the seeded random source and the clock that can be started at a given time. Both keep
 * global state: a random test seeds the generator before drawing, and the clock fixture clears the
 * injected start afterwards. Queued random values are served ahead of the generator, and simulated
 * steps move the injected clock.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/Runtime.hpp"
#include "support/LogCapture.hpp"

namespace eng {
namespace {

// Reseeds the shared generator first, so two calls with one seed are comparable whatever was drawn
// in between.
std::vector<std::uint32_t> draw(std::uint64_t seed, int n) {
    seedRandom(seed);
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(random32());
    return out;
}

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
    const auto a = draw(42, 64);
    EXPECT_EQ(draw(42, 64), a);
    EXPECT_NE(draw(43, 64), a);
    // Not stuck: the sequence spreads over many values, zero seed included.
    EXPECT_GT(std::set<std::uint32_t>(a.begin(), a.end()).size(), 60u);
    const auto z = draw(0, 64);
    EXPECT_GT(std::set<std::uint32_t>(z.begin(), z.end()).size(), 60u);
}

TEST(Random, BelowStaysInRangeAndReachesEveryValue) {
    seedRandom(7);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::uint32_t r = randomBelow(12);
        ASSERT_LT(r, 12u);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_EQ(randomBelow(1), 0u);
}

TEST(Random, QueuedValuesComeFirstThenTheGeneratorResumesWhereItStood) {
    const auto plain = draw(5, 3);
    // Computing the expected values above already advanced the generator, so it is seeded again to
    // stand at the same starting point.
    seedRandom(5);
    clearRandomQueue();
    resetRandomDrawCount();
    queueRandom({0, 0xFFFFFFFFu});
    queueRandom({49});
    EXPECT_EQ(queuedRandomCount(), 3u);
    EXPECT_EQ(random32(), 0u);
    EXPECT_EQ(random32(), 0xFFFFFFFFu);
    EXPECT_EQ(random32(), 49u);
    EXPECT_EQ(queuedRandomCount(), 0u);
    EXPECT_EQ(random32(), plain[0]);
    EXPECT_EQ(random32(), plain[1]);
    // Queued values count as draws too: three from the queue and two from the generator.
    EXPECT_EQ(randomDrawCount(), 5u);

    // randomBelow counts every draw it makes: a queued value in the rejected top slice is
    // drawn and thrown away (for bound 12 the slice is 0..3).
    queueRandom({2, 13});
    resetRandomDrawCount();
    // 2^32 leaves a remainder of 4 when divided by 12, so the queued 2 is refused to keep the
    // results even, and 13 gives 13 % 12 = 1.
    EXPECT_EQ(randomBelow(12), 1u);
    EXPECT_EQ(randomDrawCount(), 2u);
    clearRandomQueue();
}

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { clearClockStart(); }
    testing::LogCapture m_log;
};

TEST_F(ClockTest, InjectedStartGivesYearAndDayOfYearWhateverTheTimeZone) {
    struct Case {
        const char* local;
        int year;  // since 1900
        int yday;
        int hour;
    };
    // Day of year counts from 0: 31 December is 364 in 2026 but 365 in the leap year 2028, where 1
    // March is 31 + 29 = 60.
    const Case cases[] = {
        {"2026-01-01T00:00:00", 126, 0, 0},    {"2026-12-31T23:59:59", 126, 364, 23},
        {"2028-12-31T12:00:00", 128, 365, 12}, {"2028-03-01T08:30:00", 128, 60, 8},
        {"1999-07-04T01:02:03", 99, 184, 1},
    };
    setenv("TZ", "Pacific/Kiritimati", 1);  // +14h: a TZ-dependent conversion would move the date
    tzset();
    for (const auto& c : cases) {
        const auto start = parseLocalTime(c.local);
        ASSERT_TRUE(start.has_value()) << c.local;
        setClockStart(*start);
        const std::tm tm = Clock::localtime(Clock::time());
        EXPECT_EQ(tm.tm_year, c.year) << c.local;
        EXPECT_EQ(tm.tm_yday, c.yday) << c.local;
        EXPECT_EQ(tm.tm_hour, c.hour) << c.local;
    }
    unsetenv("TZ");
    tzset();
}

TEST_F(ClockTest, InjectedClockMovesOnlyWithSimulatedSteps) {
    setClockStart(*parseLocalTime("2026-12-31T23:59:58"));
    const std::time_t t0 = Clock::time();
    EXPECT_EQ(Clock::time(), t0);
    for (int i = 0; i < 59; ++i) advanceClock(1.0 / 60);
    EXPECT_EQ(Clock::time(), t0);  // 59 frames: not yet a whole second
    for (int i = 0; i < 61; ++i) advanceClock(1.0 / 60);
    // 120 steps of 1/60 s need not add up to exactly 2 in floating point, yet they must read as
    // two whole seconds.
    EXPECT_EQ(Clock::time(), t0 + 2);
    const std::tm tm = Clock::localtime(Clock::time());
    EXPECT_EQ(tm.tm_year, 127);  // the step crossed into 2027
    EXPECT_EQ(tm.tm_yday, 0);
    // A new start begins counting simulated seconds again.
    setClockStart(t0);
    EXPECT_EQ(Clock::time(), t0);
}

TEST_F(ClockTest, ParseRefusesMalformedAndImpossibleTimesWithOneLineEach) {
    for (const char* text :
         {"2026-1-01T00:00:00", "2026-01-01 00:00:00", "2026-02-29T00:00:00", "2026-13-01T00:00:00",
          "2026-04-31T00:00:00", "2026-01-01T24:00:00", "2026-01-01T00:60:00", "2026-01-01T00:00:00Z", ""}) {
        // Clearing for each text lets the count below prove one line per refusal, not a running
        // total.
        m_log.clear();
        EXPECT_FALSE(parseLocalTime(text).has_value()) << text;
        EXPECT_EQ(m_log.count("clock: cannot read time"), 1) << text;
    }
    EXPECT_TRUE(parseLocalTime("2028-02-29T00:00:00").has_value());
    // One day of 86400 s plus one second: the text is converted without any time zone offset.
    EXPECT_EQ(*parseLocalTime("1970-01-02T00:00:01"), 86401);
}

}  // namespace
}  // namespace eng
