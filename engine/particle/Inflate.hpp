// Undoing the gzip or zlib wrapping that description files put around embedded pictures.
// Data that carries neither header is handed back as it is, so a plain PNG blob passes through.
// The result is a new byte vector owned by the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

// True when the bytes start with a gzip (1f 8b) or a zlib (deflate, checksummed CMF/FLG) header.
bool isCompressed(const std::vector<std::uint8_t>& bytes);

// Inflates gzip or zlib data, or returns uncompressed data unchanged. std::nullopt for a
// damaged or truncated stream, or one that would inflate past `maxSize` bytes.
std::optional<std::vector<std::uint8_t>> inflateIfCompressed(const std::vector<std::uint8_t>& bytes,
                                                             std::size_t maxSize = 64u << 20);

}  // namespace eng
