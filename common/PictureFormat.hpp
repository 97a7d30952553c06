// A picture name with one number in it, as the content tables give them: "Hair_ (%d).png".
// The name is handed to printf-style formatting with exactly one int, so a table entry that
// holds no "%d", two of them, or any other conversion would read past its argument or print
// the wrong thing. PictureFormat is made only at compile time (a consteval constructor), so a
// bad entry fails the build instead of a visit.
#pragma once

namespace lumesca {

// Whether `format` holds exactly one "%d" and no other conversion ("%%" is a plain percent).
constexpr bool HoldsOneInt(const char* format) {
    int ints = 0;
    for (const char* c = format; *c; ++c) {
        if (*c != '%') continue;
        ++c;
        if (*c == '%') continue;
        if (*c != 'd') return false;
        ++ints;
    }
    return ints == 1;
}

class PictureFormat {
public:
    // Not explicit: a table row names its format as a plain string literal.
    // NOLINTNEXTLINE(google-explicit-constructor)
    consteval PictureFormat(const char* format) : m_format(format) {
        // Reaching the throw in a constant evaluation is what fails the build.
        if (!format || !HoldsOneInt(format)) throw "a picture-name format holds exactly one %d";
    }
    constexpr const char* c_str() const { return m_format; }

private:
    const char* m_format = nullptr;
};

}  // namespace lumesca
