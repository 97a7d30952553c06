// The game's key-value settings: booleans, integers, floats and strings under string keys.
// The store owns its values. A set is visible to every reader at once; only `flush()` puts
// the values on disk, and only flushed values survive a restart.
//
// On disk it is one file, kFileName, in the writable folder (or the folder given to
// `open`). A flush writes a temporary file beside it and renames it over the old one, so a
// crash leaves either the old file or the new one. The file ends in a line holding the
// entry count and a CRC-32 of everything before it. Each flush that replaces a good file
// keeps that file beside it (kFileName + kPreviousSuffix, in the same form); when the file is
// cut short, damaged, unreadable or missing the store loads that previous copy instead, so a
// damaged file costs at most the last flush. Failing that too, or at a first launch (neither
// file there), the store loads empty. Either way with one log line, and the next flush
// replaces the damaged file. A file over kMaxFileBytes is damaged: it is refused from its size,
// never read.
//
// Reading a key with another type than it was stored with converts between bool, int and
// float (non-zero is true; a float read as an int goes toward zero, stops at the ends of
// int's range, and NaN reads as 0); a string read as a number, or a number read as a string,
// gives the default.
//
// Safe on any thread: the host's advertisement callbacks set and flush from their own
// thread while the game reads on the engine thread. The flush observer is called after a
// flush, on the flushing thread, outside the store's lock (it may read the store).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class SettingsStore {
public:
    using Value = std::variant<bool, int, float, std::string>;
    using FlushObserver = std::function<void(bool written)>;

    static constexpr std::string_view kFileName = "settings.store";
    static constexpr std::string_view kPreviousSuffix = ".bak";
    // Far above what the game stores (a few hundred bytes).
    static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

    // The process's store. Until `open` is called it loads, on first use, from the
    // writable folder (platform/FileSystem.hpp).
    static SettingsStore& instance();

    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Points the store at `directory` (empty: the writable folder) and reloads it from
    // there, dropping every value not flushed. As at a restart.
    void open(const std::filesystem::path& directory = {});
    // Drops every value and forgets the folder; the next use loads from the writable
    // folder again.
    void reset();

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool contains(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    // Writes every value to disk. false (logged) when the file cannot be written; the
    // values stay set in memory either way.
    [[nodiscard]] bool flush();

    // Every entry, ordered by key.
    std::vector<std::pair<std::string, Value>> entries() const;
    // Where the store reads and writes (after loading it if needed).
    std::filesystem::path filePath() const;

    void setFlushObserver(FlushObserver observer);

private:
    void ensureLoaded() const;  // with m_mutex held
    std::optional<Value> find(std::string_view key) const;
    void set(std::string_view key, Value value);

    mutable std::mutex m_mutex;
    mutable bool m_loaded = false;
    mutable std::filesystem::path m_file;
    mutable std::map<std::string, Value, std::less<>> m_values;
    FlushObserver m_observer;
};

}  // namespace eng
