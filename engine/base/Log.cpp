/*
 * Builds prefixed debug lines and writes them to standard error and an optional sink. logf()
 * expands its arguments and passes the text to log(); the setters take the same mutex as the
 * output, so neither destination changes in the middle of a line.
 */
#include "base/Log.hpp"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {
// Never destroyed: a destructor that runs at exit may still log.
std::mutex& logMutex() {
    static std::mutex& m = *new std::mutex();
    return m;
}
LogSink& sink() {
    static LogSink& s = *new LogSink();
    return s;
}
bool g_stderr = true;
}  // namespace

void log(std::string_view subsystem, std::string_view text) {
    std::string line;
    line.reserve(subsystem.size() + text.size() + 2);
    line.append(subsystem).append(": ").append(text);
    std::lock_guard lock(logMutex());
    if (g_stderr) std::fprintf(stderr, "%s\n", line.c_str());
    // Runs with the non-recursive mutex held, so a sink must not call log() or the setters itself.
    if (sink()) sink()(line);
}

void logf(std::string_view subsystem, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // Measures only, using up the copy so that args stays fresh for the real write. "Girl %d" with
    // 7 gives n = 6 and a 7-byte buffer; an error yields empty text.
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::vector<char> buf(n > 0 ? static_cast<size_t>(n) + 1 : 1, '\0');
    if (n > 0) std::vsnprintf(buf.data(), buf.size(), format, args);
    va_end(args);
    log(subsystem, buf.data());
}

LogSink setLogSink(LogSink s) {
    std::lock_guard lock(logMutex());
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void setLogToStderr(bool on) {
    std::lock_guard lock(logMutex());
    g_stderr = on;
}

}  // namespace eng
