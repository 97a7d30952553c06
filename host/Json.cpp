#include "Json.hpp"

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

std::string jsonString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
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
