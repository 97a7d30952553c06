// Property lists: the XML form of a tree of dictionaries, arrays, strings, numbers, booleans
// and binary blobs that our particle descriptions are stored in. `parsePlist` reads the
// document into a PlistValue tree; the tree is a plain value that owns all of its contents
// (copyable, movable, no references into the XML).
//
// The parser never touches the network and never loads or expands external entities or DTDs:
// a description file is data, not a program. Anything that is not a well-formed property list
// (broken XML, a root that is not <plist>, an unknown element, a bad number or bad base64 in
// <data>) makes the whole parse fail; the caller names the file in its log line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class PlistValue {
public:
    using Data = std::vector<std::uint8_t>;
    using Array = std::vector<PlistValue>;
    // Keys in document order. A key that appears twice keeps its last value.
    using Dict = std::vector<std::pair<std::string, PlistValue>>;

    enum class Type { Boolean, Integer, Real, String, Data, Array, Dict };

    PlistValue() : m_value(false) {}
    explicit PlistValue(bool b) : m_value(b) {}
    explicit PlistValue(std::int64_t i) : m_value(i) {}
    explicit PlistValue(double d) : m_value(d) {}
    explicit PlistValue(std::string s) : m_value(std::move(s)) {}
    explicit PlistValue(Data d) : m_value(std::move(d)) {}
    explicit PlistValue(Array a) : m_value(std::move(a)) {}
    explicit PlistValue(Dict d) : m_value(std::move(d)) {}

    Type type() const { return static_cast<Type>(m_value.index()); }
    bool isDict() const { return type() == Type::Dict; }
    bool isArray() const { return type() == Type::Array; }

    // Typed reads; nullptr or std::nullopt when the value has another type.
    const std::string* asString() const { return std::get_if<std::string>(&m_value); }
    const Data* asData() const { return std::get_if<Data>(&m_value); }
    const Array* asArray() const { return std::get_if<Array>(&m_value); }
    const Dict* asDict() const { return std::get_if<Dict>(&m_value); }
    std::optional<bool> asBool() const;
    // Integers and reals as a double. Description files written by hand sometimes keep numbers
    // in <string>s or use <true/> for 1, so those are read as numbers too.
    std::optional<double> asNumber() const;

    // The value stored under `key` in a dictionary; nullptr when absent or not a dictionary.
    const PlistValue* find(std::string_view key) const;

private:
    std::variant<bool, std::int64_t, double, std::string, Data, Array, Dict> m_value;
};

// Parses an XML property list held in memory. std::nullopt when it is not one.
std::optional<PlistValue> parsePlist(std::string_view xml);

}  // namespace eng
