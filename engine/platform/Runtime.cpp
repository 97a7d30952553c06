#include "platform/Runtime.hpp"

#include "base/Log.hpp"
#include "base/SplitMix64.hpp"

#include <cassert>
#include <cmath>
#include <deque>
#include <mutex>
#include <string>

namespace eng {
namespace {

// ---- random ---------------------------------------------------------------------------

constexpr std::uint64_t kDefaultSeed = 0x4c756d657363610aULL;

// k must stay within 1 to 63: a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

struct Xoshiro256 {
    std::uint64_t s[4] = {};

    explicit Xoshiro256(std::uint64_t seed) { reseed(seed); }
    void reseed(std::uint64_t seed) {
        // splitmix64 never yields four zero words, the one state xoshiro cannot leave.
        for (auto& word : s) word = splitmix64(seed);
    }
    std::uint64_t next() {
        const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        // Taken before s[1] changes below; the xor steps feed on one another, so reordering them
        // gives another sequence.
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

std::mutex g_randomMutex;
Xoshiro256 g_random(kDefaultSeed);
std::deque<std::uint32_t> g_randomQueue;
std::uint64_t g_randomDraws = 0;

// ---- calendar -------------------------------------------------------------------------

std::mutex g_clockMutex;
bool g_injected = false;
std::time_t g_start = 0;
// Whole nanoseconds, so that sixty steps of 1/60 s make exactly one second rather than a
// hair less, as a floating sum would.
std::int64_t g_simulatedNs = 0;

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0, and 1 January, as month 10, gives (153 * 10 +
    // 2) / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 has era 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

std::uint32_t random32() {
    std::lock_guard lock(g_randomMutex);
    ++g_randomDraws;
    if (!g_randomQueue.empty()) {
        const std::uint32_t queued = g_randomQueue.front();
        g_randomQueue.pop_front();
        return queued;
    }
    return static_cast<std::uint32_t>(g_random.next() >> 32);  // the high bits are the best
}

std::uint32_t randomBelow(std::uint32_t bound) {
    assert(bound > 0 && "randomBelow: bound must be positive");
    // Reject the short top slice that would make low numbers a little more likely.
    const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
    // The threshold is 2^32 mod bound, and draws below it are refused. With bound 10 it is 6, so 0
    // to 5 are dropped and the 4294967290 values left divide evenly by 10. Queued values are
    // refused alike: a queued 3 is used up and the next draw decides. No lock is held here, as
    // random32() takes the non-recursive mutex itself.
    for (;;) {
        const std::uint32_t r = random32();
        if (r >= threshold) return r % bound;
    }
}

// Queued values and the draw count are left alone, so a queue still comes out first after
// reseeding.
void seedRandom(std::uint64_t seed) {
    std::lock_guard lock(g_randomMutex);
    g_random.reseed(seed);
}

void queueRandom(std::initializer_list<std::uint32_t> values) {
    std::lock_guard lock(g_randomMutex);
    g_randomQueue.insert(g_randomQueue.end(), values.begin(), values.end());
}

void clearRandomQueue() {
    std::lock_guard lock(g_randomMutex);
    g_randomQueue.clear();
}

std::size_t queuedRandomCount() {
    std::lock_guard lock(g_randomMutex);
    return g_randomQueue.size();
}

std::uint64_t randomDrawCount() {
    std::lock_guard lock(g_randomMutex);
    return g_randomDraws;
}

void resetRandomDrawCount() {
    std::lock_guard lock(g_randomMutex);
    g_randomDraws = 0;
}

std::time_t Clock::time() {
    {
        std::lock_guard lock(g_clockMutex);
        if (g_injected) return g_start + static_cast<std::time_t>(g_simulatedNs / 1'000'000'000);
    }
    return std::time(nullptr);  // the real host's one wall-clock read
}

std::tm Clock::localtime(std::time_t t) {
    std::tm out{};
    bool injected;
    {
        std::lock_guard lock(g_clockMutex);
        injected = g_injected;
    }
    if (injected)
        gmtime_r(&t, &out);  // the injected epoch already counts local seconds
    else
        localtime_r(&t, &out);
    return out;
}

void setClockStart(std::time_t localStart) {
    std::lock_guard lock(g_clockMutex);
    g_injected = true;
    g_start = localStart;
    // Time advanced before the injection is dropped, so the clock reads exactly localStart at
    // first.
    g_simulatedNs = 0;
}

void clearClockStart() {
    std::lock_guard lock(g_clockMutex);
    g_injected = false;
    g_start = 0;
    g_simulatedNs = 0;
}

bool isClockInjected() {
    std::lock_guard lock(g_clockMutex);
    return g_injected;
}

void advanceClock(double seconds) {
    assert(seconds >= 0 && "advanceClock: time does not run backwards");
    std::lock_guard lock(g_clockMutex);
    // Rounded per step: 1/60 s adds 16666667 ns, so sixty steps make 1000000020 ns, which time()
    // truncates to 1 second.
    g_simulatedNs += std::llround(seconds * 1e9);
}

std::optional<std::time_t> parseLocalTime(std::string_view text) {
    // Fixed layout: digits at every place but the separators.
    static constexpr std::string_view kLayout = "dddd-dd-ddTdd:dd:dd";
    bool ok = text.size() == kLayout.size();
    for (std::size_t i = 0; ok && i < kLayout.size(); ++i) {
        const char c = text[i];
        ok = kLayout[i] == 'd' ? (c >= '0' && c <= '9') : c == kLayout[i];
    }
    auto number = [&](std::size_t at, std::size_t width) {
        int v = 0;
        for (std::size_t i = at; i < at + width; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    if (ok) {
        const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
        const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
        if (month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) && hour <= 23 && minute <= 59 &&
            second <= 59) {
            const std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
            const std::int64_t seconds = std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
            return static_cast<std::time_t>(days * 86400 + seconds);
        }
    }
    log("clock", "cannot read time \"" + std::string(text) + "\" (want YYYY-MM-DDTHH:MM:SS)");
    return std::nullopt;
}

}  // namespace eng
