// The engine's one debug logger. Every line carries a subsystem prefix
// ("texture: cannot open \"Main_bg.png\""). Lines go to standard error and to the
// sink, if one is set (the host stand-in records them as events, tests capture them).
// Safe to call from any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

using LogSink = std::function<void(const std::string& line)>;

// Writes "<subsystem>: <text>".
void log(std::string_view subsystem, std::string_view text);
// printf-style form for the game's own debug lines ("Selected Girl %d").
void logf(std::string_view subsystem, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Replaces the sink; returns the previous one. An empty sink means none.
LogSink setLogSink(LogSink sink);
// Standard error echo on or off (on by default; tests turn it off to keep output readable).
void setLogToStderr(bool on);

}  // namespace eng
