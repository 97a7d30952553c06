#include "audio/ClipCache.hpp"

#include <utility>

#include "audio/Mp3Decoder.hpp"
#include "base/Log.hpp"
#include "platform/FileRead.hpp"

namespace eng {

std::shared_ptr<const Clip> ClipCache::clip(std::string_view name, const std::filesystem::path& path) {
    std::string key = path.string();
    if (const auto it = m_byPath.find(key); it != m_byPath.end()) {
        m_order.splice(m_order.begin(), m_order, it->second);
        return it->second->clip;
    }
    if (m_refused.contains(key)) return nullptr;

    std::string reason;
    std::optional<Clip> decoded;
    ReadFailure failure = ReadFailure::unreadable;
    if (const auto bytes = readWholeFile(path, kMaxFileBytes, &failure)) {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
        if (auto decoder = Mp3Decoder::openBytes({data, bytes->size()}, reason))
            decoded = decodeClip(*decoder, m_limit, reason);
    } else {
        reason = failure == ReadFailure::tooLarge ? "is refused: over " + byteSizeText(kMaxFileBytes) : "cannot be read";
    }
    if (!decoded) {
        std::string line = "\"";  // appended, not chained: GCC 12 warns wrongly on the chain
        line.append(name).append("\" ").append(reason);
        eng::log("audio", line);
        m_refused.insert(std::move(key));
        return nullptr;
    }
    auto clip = std::make_shared<const Clip>(std::move(*decoded));
    trimTo(m_limit - clip->bytes());
    m_bytes += clip->bytes();
    m_order.push_front({key, clip});
    m_byPath.emplace(std::move(key), m_order.begin());
    return clip;
}

void ClipCache::trimTo(std::size_t bytes) {
    while (m_bytes > bytes && !m_order.empty()) {
        m_bytes -= m_order.back().clip->bytes();
        m_byPath.erase(m_order.back().key);
        m_order.pop_back();
    }
}

void ClipCache::setLimit(std::size_t bytes) {
    m_limit = bytes;
    trimTo(bytes);
}

void ClipCache::clear() {
    m_order.clear();
    m_byPath.clear();
    m_refused.clear();
    m_bytes = 0;
}

}  // namespace eng
