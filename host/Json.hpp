// Json: the host stand-in's output, one JSON object per line. Objects are written in the
// order their keys are added, so every line a script produces has a fixed key order that
// golden files can compare byte for byte. Numbers are written in their shortest form that
// reads back to the same value (a float 429.9439f prints "429.9439", 65445552.f prints
// "65445552"); a value that is not finite prints as null, which JSON can hold.
// Values only: a JsonObject owns its text and nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumesca::standin {

// `text` as a JSON string literal, quotes included. Control characters are escaped; bytes
// that are not valid UTF-8 (a file name or a log line from a damaged file) become U+FFFD,
// one for each maximal piece that could have begun a character, so every line stays JSON.
std::string jsonString(std::string_view text);
// Shortest round-trip text of a float / double / integer.
std::string jsonNumber(float value);
std::string jsonNumber(double value);
std::string jsonNumber(std::int64_t value);

class JsonObject {
public:
    JsonObject& str(std::string_view key, std::string_view value);
    JsonObject& num(std::string_view key, float value);
    JsonObject& num(std::string_view key, double value);
    JsonObject& num(std::string_view key, std::int64_t value);
    JsonObject& num(std::string_view key, int value) { return num(key, static_cast<std::int64_t>(value)); }
    JsonObject& num(std::string_view key, unsigned value) { return num(key, static_cast<std::int64_t>(value)); }
    // Frame counters: never near the top of the range.
    JsonObject& num(std::string_view key, std::uint64_t value) { return num(key, static_cast<std::int64_t>(value)); }
    JsonObject& flag(std::string_view key, bool value);
    JsonObject& null(std::string_view key);
    // `json` must already be JSON text (a nested object or array).
    JsonObject& raw(std::string_view key, std::string_view json);

    bool empty() const { return m_body.empty(); }
    // The object's text, braces included.
    std::string text() const { return "{" + m_body + "}"; }

private:
    std::string m_body;
};

// A JSON array built from already-written element texts.
class JsonArray {
public:
    JsonArray& add(std::string_view json);
    std::string text() const { return "[" + m_body + "]"; }

private:
    std::string m_body;
};

}  // namespace lumesca::standin
