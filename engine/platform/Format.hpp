// printf-style formatting into a std::string, for the picture names the game builds from
// numbers ("Indian_Girl_hair_ (%d).png"). The compiler checks the arguments against the
// format. Pure functions: no state, safe on any thread.
#pragma once

#include <cstdarg>
#include <string>

namespace eng {

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string formatList(const char* fmt, va_list args) __attribute__((format(printf, 1, 0)));

}  // namespace eng
