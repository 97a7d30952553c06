// PngFixtures: PNG files of any announced size that stay tiny on disk (one-bit grey, every
// pixel black), and ones announcing a huge chunk, assembled chunk by chunk, for tests of what
// the decoder does with sizes.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace eng::testing {

inline void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void appendChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

// A complete, valid PNG of width x height black one-bit grey pixels.
inline std::vector<std::uint8_t> blackPng(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header.insert(header.end(), {1, 0, 0, 0, 0});  // depth 1, grey, deflate, no filter type, not interlaced
    appendChunk(out, "IHDR", header);
    // Each row: filter byte 0 and all-zero samples.
    const std::vector<std::uint8_t> raw(static_cast<std::size_t>(height) * (1 + (width + 7) / 8), 0);
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
    packed.resize(packedSize);
    appendChunk(out, "IDAT", packed);
    appendChunk(out, "IEND", {});
    return out;
}

// A 1 x 1 RGBA picture whose next chunk, of the given type, declares nearly 2 GB and holds
// three bytes: 44 bytes in all.
inline std::vector<std::uint8_t> pngWithHugeChunk(const char type[4]) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    appendBigEndian(header, 1);
    appendBigEndian(header, 1);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // depth 8, RGBA, deflate, no filter type, not interlaced
    appendChunk(out, "IHDR", header);
    appendBigEndian(out, 2000000000);
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), {'a', 'b', 'c'});
    return out;
}

}  // namespace eng::testing
