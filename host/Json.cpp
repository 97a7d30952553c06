#include "host/Json.hpp"

#include <charconv>
#include <cmath>

namespace lumesca::standin {

namespace {
template <class T>
std::string shortest(T value) {
    if (!std::isfinite(value)) return "null";
    if (value == 0) return "0";  // also folds -0, which reads oddly in a dump
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at the start of `s` (1 to 4), or, when it is
// not one, minus the length of its longest start that could have begun one (at least 1): that
// much becomes one U+FFFD, as browsers and JSON readers replace it.
int utf8Sequence(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        if (at >= s.size()) return -i;
        const unsigned char c = byte(at);
        if (i == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF)) return -i;
    }
    return length;
}
}  // namespace

std::string jsonString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    while (!text.empty()) {
        const char c = text.front();
        const int n = utf8Sequence(text);
        if (n < 0) {
            out += kReplacement;
            text.remove_prefix(static_cast<std::size_t>(-n));
            continue;
        }
        if (n > 1) {
            out.append(text.substr(0, static_cast<std::size_t>(n)));
            text.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        text.remove_prefix(1);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xf];
                    out += kHex[c & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

std::string jsonNumber(float value) { return shortest(value); }
std::string jsonNumber(double value) { return shortest(value); }
std::string jsonNumber(std::int64_t value) { return std::to_string(value); }

// Every typed member hands its value's text to raw, so the comma and the key are written in one place.
JsonObject& JsonObject::raw(std::string_view name, std::string_view json) {
    if (!m_body.empty()) m_body += ',';
    m_body += jsonString(name);
    m_body += ':';
    m_body += json;
    return *this;
}

JsonObject& JsonObject::str(std::string_view name, std::string_view value) { return raw(name, jsonString(value)); }
JsonObject& JsonObject::num(std::string_view name, float value) { return raw(name, jsonNumber(value)); }
JsonObject& JsonObject::num(std::string_view name, double value) { return raw(name, jsonNumber(value)); }
JsonObject& JsonObject::num(std::string_view name, std::int64_t value) { return raw(name, jsonNumber(value)); }
JsonObject& JsonObject::flag(std::string_view name, bool value) { return raw(name, value ? "true" : "false"); }
JsonObject& JsonObject::null(std::string_view name) { return raw(name, "null"); }

JsonArray& JsonArray::add(std::string_view json) {
    if (!m_body.empty()) m_body += ',';
    m_body += json;
    return *this;
}

}  // namespace lumesca::standin
