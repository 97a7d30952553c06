// The two things the game takes from the operating system's C runtime: random numbers and
// the calendar. Both sit behind this seam so that a test, or the host stand-in, gets the
// same numbers and the same dates on every run.
//
// Random: one generator for the process (xoshiro256**, seeded through splitmix64). It starts
// from a fixed seed, so an unseeded run is reproducible too; the real host seeds it once
// from its own entropy. Safe on any thread.
//
// Calendar: `Clock::time()` and `Clock::localtime()` stand for the C library's `time` and
// `localtime`. When a start has been injected (`setClockStart`), the clock reads that start
// plus the simulated seconds that the director hands in each step (`advanceClock`), and the
// start counts seconds of LOCAL time on a UTC-like epoch, so breaking it down needs no time
// zone: 2026-01-01T00:00:00 is the first second of 1 January on every machine. When nothing
// is injected the clock reads the real wall clock and the machine's time zone; that is the
// one wall-clock read in the engine, meant for the real host only. Safe on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace eng {

// The next 32 random bits.
std::uint32_t random32();
// A uniformly distributed number in [0, bound), without modulo bias. bound > 0.
std::uint32_t randomBelow(std::uint32_t bound);
// Restarts the generator; the same seed gives the same sequence.
void seedRandom(std::uint64_t seed);

// Test seam: the next draws of random32() return these values in order, then the generator
// resumes where it stood (queued values do not advance it). Queuing adds to what is queued.
void queueRandom(std::initializer_list<std::uint32_t> values);
void clearRandomQueue();
// Values queued and not yet drawn.
std::size_t queuedRandomCount();
// Every random32() since the last reset, queued or generated (randomBelow may draw more than once).
std::uint64_t randomDrawCount();
void resetRandomDrawCount();

struct Clock {
    // Seconds since the epoch (injected: start + whole simulated seconds).
    static std::time_t time();
    // The broken-down local time of `t` (injected: fields of `t` on the local epoch).
    static std::tm localtime(std::time_t t);
};

// Injects the calendar: from now on the clock reads `localStart` plus simulated seconds,
// which start again at 0.
void setClockStart(std::time_t localStart);
// Goes back to the real wall clock.
void clearClockStart();
bool isClockInjected();
// Adds simulated time; the director calls this once per step with the step's length.
// seconds >= 0. Counted even while no start is injected, so it is harmless to call always.
void advanceClock(double seconds);
// Reads "YYYY-MM-DDTHH:MM:SS" as a local time on the local epoch (what setClockStart takes).
// nullopt (logged) when the text is not in that form or names no real date and time.
std::optional<std::time_t> parseLocalTime(std::string_view text);

}  // namespace eng
