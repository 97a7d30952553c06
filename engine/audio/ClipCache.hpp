// ClipCache: the effects, decoded once and kept. An effect is decoded the first time it plays
// and kept for the next; past a memory cap the clip played longest ago is let go first. One
// clip alone may take the whole cap and no more: a file whose decoded size would pass it is
// refused from its header, before it is decoded.
// An effect's file is read whole, and one over kMaxFileBytes is refused from its size,
// unread. A file that cannot be read or decoded (too large, damaged, cut short, not an MP3,
// too big decoded) gives no clip and one log line naming it, `audio: "x.mp3" is cut short`;
// it is remembered as refused, so later plays of it are silent without another line or
// another try.
// Clips are shared: a voice still playing one keeps it alive after the cache let it go.
// Engine thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "audio/Clip.hpp"

namespace eng {

class ClipCache {
public:
    static constexpr std::size_t kDefaultLimit = 16u << 20;  // bytes of decoded PCM
    // An effect's MP3 file, in bytes: many times what a clip filling the cap takes.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{8} << 20;

    explicit ClipCache(std::size_t limitBytes = kDefaultLimit) : m_limit(limitBytes) {}

    // The clip of the file at `path` (`name` is how the log names it); nullptr when it cannot
    // be decoded.
    std::shared_ptr<const Clip> clip(std::string_view name, const std::filesystem::path& path);

    std::size_t bytes() const { return m_bytes; }  // decoded PCM held, <= limit()
    std::size_t size() const { return m_order.size(); }
    std::size_t limit() const { return m_limit; }
    // A new cap, letting go of the oldest clips until they fit it.
    void setLimit(std::size_t bytes);
    // Everything let go and forgotten, refusals too.
    void clear();

private:
    struct Entry {
        std::string key;
        std::shared_ptr<const Clip> clip;
    };
    void trimTo(std::size_t bytes);

    std::size_t m_limit;
    std::size_t m_bytes = 0;
    std::list<Entry> m_order;  // most recently played first
    std::unordered_map<std::string, std::list<Entry>::iterator> m_byPath;
    std::unordered_set<std::string> m_refused;
};

}  // namespace eng
