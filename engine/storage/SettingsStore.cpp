#include "storage/SettingsStore.hpp"

#include "base/Log.hpp"
#include "platform/FileRead.hpp"
#include "platform/FileSystem.hpp"
#include "platform/FileWrite.hpp"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <type_traits>

namespace eng {
namespace {

// The file, line by line:
//   lumesca-settings 1
//   <type> <key length> <key> <value length> <value>      one per entry, type b|i|f|s
//   end <entry count> <crc32 of every byte above, 8 hex digits>
// Lengths are in bytes, so keys and strings may hold spaces or newlines.
constexpr std::string_view kHeader = "lumesca-settings 1\n";
constexpr std::string_view kEnd = "end ";

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr auto kCrcTable = makeCrcTable();

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string inQuotes(const std::filesystem::path& p) {
    std::string s = "\"";
    s.append(p.string()).append("\"");
    return s;
}

std::string valueText(const SettingsStore::Value& v) {
    if (const bool* b = std::get_if<bool>(&v)) return *b ? "1" : "0";
    if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, *f);  // shortest text that reads back exactly
        return std::string(buf, r.ptr);
    }
    return std::get<std::string>(v);
}

char typeLetter(const SettingsStore::Value& v) { return "bifs"[v.index()]; }

using Values = std::map<std::string, SettingsStore::Value, std::less<>>;
// The entries, or the reason the file cannot be trusted.
using Parsed = std::variant<Values, std::string>;

std::string serialise(const Values& values) {
    std::string out(kHeader);
    for (const auto& [key, value] : values) {
        const std::string text = valueText(value);
        out += typeLetter(value);
        out.append(" ").append(std::to_string(key.size())).append(" ").append(key);
        out.append(" ").append(std::to_string(text.size())).append(" ").append(text).append("\n");
    }
    char tail[48];
    std::snprintf(tail, sizeof tail, "end %zu %08x\n", values.size(), static_cast<unsigned>(crc32(out)));
    return out + tail;
}

// Reads the file's bytes in order; every read fails softly so a damaged file never throws.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_s(bytes) {}

    bool literal(std::string_view text) {
        if (m_s.substr(m_pos, text.size()) != text) return false;
        m_pos += text.size();
        return true;
    }
    bool number(std::size_t& out) {
        const char* first = m_s.data() + m_pos;
        const auto r = std::from_chars(first, m_s.data() + m_s.size(), out);
        if (r.ec != std::errc() || r.ptr == first) return false;
        m_pos += static_cast<std::size_t>(r.ptr - first);
        return true;
    }
    bool bytes(std::size_t n, std::string_view& out) {
        if (n > m_s.size() - m_pos) return false;
        out = m_s.substr(m_pos, n);
        m_pos += n;
        return true;
    }
    bool lengthPrefixed(std::string_view& out) {
        std::size_t n = 0;
        return literal(" ") && number(n) && literal(" ") && bytes(n, out);
    }
    std::size_t position() const { return m_pos; }
    bool atEnd() const { return m_pos == m_s.size(); }

private:
    std::string_view m_s;
    std::size_t m_pos = 0;
};

template <class T>
bool parseNumber(std::string_view text, T& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

std::optional<SettingsStore::Value> parseValue(char type, std::string_view text) {
    switch (type) {
        case 'b':
            if (text == "0" || text == "1") return SettingsStore::Value(text == "1");
            return std::nullopt;
        case 'i': {
            int i = 0;
            if (parseNumber(text, i)) return SettingsStore::Value(i);
            return std::nullopt;
        }
        case 'f': {
            float f = 0;
            if (parseNumber(text, f)) return SettingsStore::Value(f);
            return std::nullopt;
        }
        case 's': return SettingsStore::Value(std::string(text));
        default: return std::nullopt;
    }
}

Parsed parse(std::string_view bytes) {
    Values values;
    Reader in(bytes);
    if (!in.literal(kHeader)) return std::string("no header");
    for (;;) {
        const std::size_t lineStart = in.position();
        if (in.literal(kEnd)) {
            std::size_t count = 0;
            std::string_view crcText;
            if (!in.number(count) || !in.literal(" ") || !in.bytes(8, crcText) || !in.literal("\n") || !in.atEnd())
                return std::string("bad end line");
            std::uint32_t crc = 0;
            const auto r = std::from_chars(crcText.data(), crcText.data() + crcText.size(), crc, 16);
            if (r.ec != std::errc() || r.ptr != crcText.data() + crcText.size() ||
                crc != crc32(bytes.substr(0, lineStart)))
                return std::string("checksum mismatch");
            if (count != values.size()) return std::string("entry count mismatch");
            return values;
        }
        std::string_view type, key, text;
        if (!in.bytes(1, type) || !in.lengthPrefixed(key) || !in.lengthPrefixed(text) || !in.literal("\n"))
            return std::string(in.atEnd() ? "cut short" : "bad entry");
        auto value = parseValue(type[0], text);
        if (!value || key.empty()) return std::string("bad entry");
        values.insert_or_assign(std::string(key), std::move(*value));
    }
}

// Writes `data` to `target`, creating its folder when missing. Returns the error text,
// empty on success.
std::string writeAtomically(const std::filesystem::path& target, std::string_view data) {
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::string reason;
    if (!writeWholeFile(target, data, &reason)) return reason;
    return {};
}

std::filesystem::path previousPath(const std::filesystem::path& file) {
    std::filesystem::path p = file;
    p += SettingsStore::kPreviousSuffix;
    return p;
}

// Before a flush replaces the file, a good one is copied beside it, so one damaged file never
// costs more than the last flush. A damaged one is not: it would push out the good copy.
void keepPrevious(const std::filesystem::path& file, std::string_view next) {
    const std::optional<std::string> current = readWholeFile(file, SettingsStore::kMaxFileBytes);
    if (!current || *current == next || !std::holds_alternative<Values>(parse(*current))) return;
    std::string reason;
    if (!writeWholeFile(previousPath(file), *current, &reason))
        log("settings", "cannot keep the previous copy " + inQuotes(previousPath(file)) + ": " + reason);
}

// The file's entries, or why they cannot be trusted ("cannot read ...", "... is damaged (...)").
Parsed load(const std::filesystem::path& file) {
    // A folder in the file's place, or a read that fails, is as good as a damaged file.
    ReadFailure failure = ReadFailure::unreadable;
    const std::optional<std::string> bytes = readWholeFile(file, SettingsStore::kMaxFileBytes, &failure);
    if (!bytes) {
        if (failure == ReadFailure::tooLarge)
            return inQuotes(file) + " is damaged (over " + byteSizeText(SettingsStore::kMaxFileBytes) + ")";
        return "cannot read " + inQuotes(file);
    }
    Parsed parsed = parse(*bytes);
    if (auto* reason = std::get_if<std::string>(&parsed)) *reason = inQuotes(file) + " is damaged (" + *reason + ")";
    return parsed;
}

}  // namespace

SettingsStore& SettingsStore::instance() {
    // Never destroyed, like every engine singleton (see base/Ref.hpp).
    static SettingsStore& store = *new SettingsStore();
    return store;
}

void SettingsStore::open(const std::filesystem::path& directory) {
    std::lock_guard lock(m_mutex);
    m_values.clear();
    m_loaded = false;
    m_file = directory.empty() ? std::filesystem::path() : directory / kFileName;
    ensureLoaded();
}

void SettingsStore::reset() {
    std::lock_guard lock(m_mutex);
    m_values.clear();
    m_loaded = false;
    m_file.clear();
}

void SettingsStore::ensureLoaded() const {
    if (m_loaded) return;
    m_loaded = true;
    if (m_file.empty()) m_file = writablePath(kFileName).value_or(std::filesystem::path(kFileName));
    m_values.clear();

    std::error_code ec;
    const bool missing = !std::filesystem::exists(m_file, ec);
    const std::filesystem::path previous = previousPath(m_file);
    const bool hasPrevious = std::filesystem::exists(previous, ec);
    if (missing && !hasPrevious) {
        log("settings", "no saved settings at " + inQuotes(m_file) + ", starting empty");
        return;
    }
    std::string trouble;
    if (missing) {
        // The file is gone (a cleaning app, a hand in the data folder) but the copy beside
        // it may still be there.
        trouble = "no saved settings at " + inQuotes(m_file);
    } else {
        Parsed parsed = load(m_file);
        if (auto* values = std::get_if<0>(&parsed)) {
            m_values = std::move(*values);
            return;
        }
        trouble = std::get<std::string>(parsed);
    }
    // The copy the last flush replaced, if it was good, has everything but that last change.
    if (!hasPrevious) {
        log("settings", trouble + ", starting empty");
        return;
    }
    Parsed parsedPrevious = load(previous);
    if (auto* values = std::get_if<0>(&parsedPrevious)) {
        m_values = std::move(*values);
        log("settings", trouble + ", using the previous copy " + inQuotes(previous));
        return;
    }
    log("settings", trouble + (missing ? ", and the previous copy " : " and so is the previous copy ") +
                        inQuotes(previous) + (missing ? " is no good, starting empty" : ", starting empty"));
}

std::optional<SettingsStore::Value> SettingsStore::find(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    ensureLoaded();
    const auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

void SettingsStore::set(std::string_view key, Value value) {
    assert(!key.empty() && "settings: empty key");
    std::lock_guard lock(m_mutex);
    ensureLoaded();
    m_values.insert_or_assign(std::string(key), std::move(value));
}

namespace {
// A float read as an int goes toward zero; past int's range it gives the nearest end, and
// NaN gives 0 (a file or a caller may hold either; the plain conversion would be undefined).
int toInt(float f) {
    if (std::isnan(f)) return 0;
    constexpr float kTwoTo31 = 2147483648.0f;  // exact; every float below it fits
    if (f >= kTwoTo31) return std::numeric_limits<int>::max();
    if (f < -kTwoTo31) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

// bool, int and float read as each other; strings only as strings.
template <class T>
std::optional<T> numeric(const SettingsStore::Value& v) {
    if (const bool* b = std::get_if<bool>(&v)) return static_cast<T>(*b ? 1 : 0);
    if (const int* i = std::get_if<int>(&v)) return static_cast<T>(*i);
    if (const float* f = std::get_if<float>(&v)) {
        if constexpr (std::is_same_v<T, int>) return toInt(*f);
        return static_cast<T>(*f);
    }
    return std::nullopt;
}
}  // namespace

bool SettingsStore::getBool(std::string_view key, bool fallback) const {
    const auto v = find(key);
    if (!v) return fallback;
    if (const bool* b = std::get_if<bool>(&*v)) return *b;
    const auto f = numeric<float>(*v);
    return f ? *f != 0.0f : fallback;
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    const auto v = find(key);
    if (!v) return fallback;
    return numeric<int>(*v).value_or(fallback);
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    const auto v = find(key);
    if (!v) return fallback;
    return numeric<float>(*v).value_or(fallback);
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    const auto v = find(key);
    if (v) {
        if (const auto* s = std::get_if<std::string>(&*v)) return *s;
    }
    return std::string(fallback);
}

bool SettingsStore::contains(std::string_view key) const { return find(key).has_value(); }

void SettingsStore::setBool(std::string_view key, bool value) { set(key, value); }
void SettingsStore::setInt(std::string_view key, int value) { set(key, value); }
void SettingsStore::setFloat(std::string_view key, float value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void SettingsStore::remove(std::string_view key) {
    std::lock_guard lock(m_mutex);
    ensureLoaded();
    if (const auto it = m_values.find(key); it != m_values.end()) m_values.erase(it);
}

bool SettingsStore::flush() {
    FlushObserver observer;
    bool written = false;
    {
        // The write happens under the lock, so two threads' flushes land in the order they
        // took their snapshots and an older snapshot never renames over a newer one.
        std::lock_guard lock(m_mutex);
        ensureLoaded();
        const std::string bytes = serialise(m_values);
        keepPrevious(m_file, bytes);
        const std::string reason = writeAtomically(m_file, bytes);
        written = reason.empty();
        if (!written) log("settings", "cannot write " + inQuotes(m_file) + ": " + reason);
        observer = m_observer;
    }
    if (observer) observer(written);
    return written;
}

std::vector<std::pair<std::string, SettingsStore::Value>> SettingsStore::entries() const {
    std::lock_guard lock(m_mutex);
    ensureLoaded();
    return {m_values.begin(), m_values.end()};
}

std::filesystem::path SettingsStore::filePath() const {
    std::lock_guard lock(m_mutex);
    ensureLoaded();
    return m_file;
}

void SettingsStore::setFlushObserver(FlushObserver observer) {
    std::lock_guard lock(m_mutex);
    m_observer = std::move(observer);
}

}  // namespace eng
