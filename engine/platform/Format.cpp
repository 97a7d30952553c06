#include "platform/Format.hpp"

#include <cassert>
#include <cstdio>

namespace eng {

std::string formatList(const char* fmt, va_list args) {
    assert(fmt && "format: null format string");
    va_list measure;
    va_copy(measure, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    if (n <= 0) return {};
    // vsnprintf writes the terminating zero too; std::string keeps room for it past size().
    std::string out(static_cast<std::size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = formatList(fmt, args);
    va_end(args);
    return out;
}

}  // namespace eng
