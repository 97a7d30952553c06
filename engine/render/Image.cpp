#include "render/Image.hpp"

#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>

#include "base/Log.hpp"
#include "platform/FileRead.hpp"
#include "platform/FileWrite.hpp"
#include "render/BandPool.hpp"

namespace eng {

Image::Image(int width, int height, Pixel fill) : m_width(width), m_height(height) {
    assert(width >= 0 && height >= 0 && "image size must not be negative");
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

namespace {

// A picture bigger than this on either side is not one of ours; refusing it keeps a corrupt
// header from asking for gigabytes.
constexpr png_uint_32 kMaxSide = 16384;

struct MemoryReader {
    const std::uint8_t* bytes;
    size_t size;
    size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* src = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (count > src->size - src->offset) png_error(png, "truncated");
    std::memcpy(out, src->bytes + src->offset, count);
    src->offset += count;
}

// libpng reports errors by longjmp; these stay silent because the caller logs one line that
// names the file.
void onPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onPngWarning(png_structp, png_const_charp) {}

// Everything the decoder allocates lives in the caller's frame, so a longjmp out of libpng
// skips no destructor and leaves no automatic variable of interest indeterminate.
struct Decoding {
    MemoryReader reader;
    std::vector<png_bytep> rows;
    Image image;
    bool tooLarge = false;
};

bool decodeInto(Decoding& job) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &job.reader, readFromMemory);
    png_set_user_limits(png, kMaxSide, kMaxSide);
    // Only the header, the palette, tRNS and the pixel data make our RGBA; every other chunk
    // is skipped unread. libpng would otherwise allocate whatever a text or profile chunk
    // declares (up to 2 GB) before finding the file far shorter.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (static_cast<std::int64_t>(width) * height > Image::kMaxPixels) {
        job.tooLarge = true;
        png_error(png, "too many pixels");
    }
    const int colorType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);

    // Bring every colour type and depth to 8-bit RGBA: palettes and low-depth grey expand,
    // a tRNS chunk becomes a real alpha channel, 16-bit samples keep their high byte.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);  // only acts when there is no alpha yet
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) png_error(png, "unexpected layout");

    job.image = Image(static_cast<int>(width), static_cast<int>(height));
    job.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        job.rows[y] = reinterpret_cast<png_bytep>(&job.image.at(0, static_cast<int>(y)));
    png_read_image(png, job.rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// ---- reading the common pictures directly: libdeflate's inflate is several times zlib's

std::uint32_t readBigEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// One Paeth-filtered row of B-byte pixels. The pixel to the left and the one above it are kept
// in registers, so the B channels' chains run side by side instead of one byte after another.
template <int B>
void paethRow(std::uint8_t* cur, const std::uint8_t* prior, std::size_t rowBytes) {
    int left[B], upLeft[B];
    for (int k = 0; k < B; ++k) {
        // With nothing to the left the predictor is the byte above.
        cur[k] = static_cast<std::uint8_t>(cur[k] + prior[k]);
        left[k] = cur[k];
        upLeft[k] = prior[k];
    }
    for (std::size_t i = B; i < rowBytes; i += B) {
        for (int k = 0; k < B; ++k) {
            const int a = left[k], b = prior[i + k], c = upLeft[k];
            const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
            // Chosen with masks, not branches: which one wins follows the picture, and a
            // mispredicted branch per byte costs more than the sums.
            const int takeB = -static_cast<int>(pb <= pc);
            const int takeA = -static_cast<int>((pa <= pb) & (pa <= pc));
            const int predictor = (a & takeA) | (((b & takeB) | (c & ~takeB)) & ~takeA);
            const int value = (cur[i + k] + predictor) & 0xFF;
            cur[i + k] = static_cast<std::uint8_t>(value);
            left[k] = value;
            upLeft[k] = b;
        }
    }
}

// Undoes the row filters in place; `bpp` bytes per pixel, `rowBytes` without the filter byte.
// The first pixel of a row, and the first row, have nothing to their left or above: those
// cases are split off so the loops over the rest carry no tests.
bool unfilter(std::uint8_t* data, std::size_t rows, std::size_t rowBytes, std::size_t bpp) {
    const std::vector<std::uint8_t> zeros(rowBytes);  // the row above the first
    const std::uint8_t* prior = zeros.data();
    const std::size_t lead = std::min(bpp, rowBytes);
    for (std::size_t y = 0; y < rows; ++y) {
        std::uint8_t* row = data + y * (rowBytes + 1);
        const std::uint8_t filter = row[0];
        std::uint8_t* cur = row + 1;
        switch (filter) {
            case 0: break;
            case 1:
                for (std::size_t i = bpp; i < rowBytes; ++i) cur[i] = static_cast<std::uint8_t>(cur[i] + cur[i - bpp]);
                break;
            case 2:
                for (std::size_t i = 0; i < rowBytes; ++i) cur[i] = static_cast<std::uint8_t>(cur[i] + prior[i]);
                break;
            case 3:
                for (std::size_t i = 0; i < lead; ++i) cur[i] = static_cast<std::uint8_t>(cur[i] + (prior[i] >> 1));
                for (std::size_t i = bpp; i < rowBytes; ++i)
                    cur[i] = static_cast<std::uint8_t>(cur[i] + ((unsigned{cur[i - bpp]} + prior[i]) >> 1));
                break;
            case 4:
                switch (bpp) {
                    case 1: paethRow<1>(cur, prior, rowBytes); break;
                    case 2: paethRow<2>(cur, prior, rowBytes); break;
                    case 3: paethRow<3>(cur, prior, rowBytes); break;
                    default: paethRow<4>(cur, prior, rowBytes); break;
                }
                break;
            default: return false;
        }
        prior = cur;
    }
    return true;
}

// What the chunks of a common picture have said so far.
struct CommonPng {
    std::uint32_t width = 0, height = 0;
    int colorType = -1;  // none until the header
    Pixel palette[256] = {};
    int paletteSize = 0;
    bool transparency = false, seenData = false, dataEnded = false, ended = false;
    std::vector<std::uint8_t> packed;  // the image data chunks, joined
};

bool takeHeader(CommonPng& png, const std::uint8_t* data, std::uint32_t length) {
    if (png.colorType >= 0 || length != 13) return false;
    png.width = readBigEndian(data);
    png.height = readBigEndian(data + 4);
    png.colorType = data[9];
    if (data[8] != 8 || data[10] != 0 || data[11] != 0 || data[12] != 0) return false;
    const int c = png.colorType;
    if (c != 0 && c != 2 && c != 3 && c != 4 && c != 6) return false;
    return png.width > 0 && png.height > 0 && png.width <= kMaxSide && png.height <= kMaxSide &&
           std::int64_t{png.width} * png.height <= Image::kMaxPixels;
}

// One chunk whose CRC has been checked; false when this reader finds it odd.
bool takeChunk(CommonPng& png, const std::uint8_t* type, const std::uint8_t* data, std::uint32_t length) {
    auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
    if (png.seenData && !is("IDAT")) png.dataEnded = true;
    if (is("IHDR")) return takeHeader(png, data, length);
    if (png.colorType < 0) return false;  // the header comes first
    if (is("PLTE")) {
        if (png.colorType == 0 || png.colorType == 4 || png.seenData || png.paletteSize > 0 || length == 0 ||
            length % 3 != 0 || length > 768)
            return false;
        png.paletteSize = static_cast<int>(length / 3);
        for (std::size_t i = 0; i < length / 3; ++i)
            png.palette[i] = {data[i * 3], data[i * 3 + 1], data[i * 3 + 2], 255};
        return true;
    }
    if (is("tRNS")) {
        if (png.colorType != 3 || png.seenData || png.transparency || png.paletteSize == 0 ||
            length > static_cast<std::uint32_t>(png.paletteSize))
            return false;
        png.transparency = true;
        for (std::uint32_t i = 0; i < length; ++i) png.palette[i].a = data[i];
        return true;
    }
    if (is("IDAT")) {
        if (png.dataEnded || (png.colorType == 3 && png.paletteSize == 0)) return false;
        png.seenData = true;
        png.packed.insert(png.packed.end(), data, data + length);
        return true;
    }
    if (is("IEND")) {
        png.ended = true;
        return true;
    }
    const bool critical = !(type[0] & 0x20);
    return !critical;  // a critical chunk we do not know is refused, an ancillary one skipped
}

// The unfiltered rows (each after its filter byte) as pixels.
std::optional<Image> expandRows(const CommonPng& png, const std::vector<std::uint8_t>& raw, std::size_t rowBytes) {
    const std::size_t width = png.width;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    for (std::uint32_t y = 0; y < png.height; ++y) {
        const std::uint8_t* src = raw.data() + std::size_t{y} * (rowBytes + 1) + 1;
        Pixel* dst = &image.at(0, static_cast<int>(y));
        switch (png.colorType) {
            case 6: std::memcpy(dst, src, rowBytes); break;
            case 2:
                for (std::size_t x = 0; x < width; ++x) dst[x] = {src[x * 3], src[x * 3 + 1], src[x * 3 + 2], 255};
                break;
            case 4:
                for (std::size_t x = 0; x < width; ++x) dst[x] = {src[x * 2], src[x * 2], src[x * 2], src[x * 2 + 1]};
                break;
            case 0:
                for (std::size_t x = 0; x < width; ++x) dst[x] = {src[x], src[x], src[x], 255};
                break;
            default:
                for (std::size_t x = 0; x < width; ++x) {
                    if (src[x] >= png.paletteSize) return std::nullopt;
                    dst[x] = png.palette[src[x]];
                }
        }
    }
    return image;
}

// The pictures artists' tools write most (8 bits a sample, not interlaced: RGBA, RGB, grey,
// grey and alpha without a tRNS chunk, and palettes with or without one) are read here, with
// the data inflated by libdeflate. Anything else, and anything this reader finds odd (a bad
// CRC, chunks out of order, data of the wrong length, a palette index past the palette),
// gives std::nullopt, and the picture goes through libpng, which decides as it always has.
std::optional<Image> decodeCommon(const std::uint8_t* bytes, std::size_t size) {
    std::size_t at = 8;
    CommonPng png;
    while (!png.ended) {
        if (size - at < 12) return std::nullopt;
        const std::uint32_t length = readBigEndian(bytes + at);
        if (length > size - at - 12) return std::nullopt;
        const std::uint8_t* type = bytes + at + 4;
        const std::uint8_t* data = type + 4;
        auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
        const bool wanted = is("IHDR") || is("PLTE") || is("tRNS") || is("IDAT") || is("IEND");
        if (wanted && libdeflate_crc32(0, type, length + 4) != readBigEndian(data + length)) return std::nullopt;
        at += 12 + std::size_t{length};
        if (!takeChunk(png, type, data, length)) return std::nullopt;
    }
    if (!png.seenData) return std::nullopt;

    const int colorType = png.colorType;
    const std::size_t channels = colorType == 6 ? 4 : colorType == 2 ? 3 : colorType == 4 ? 2 : 1;
    const std::size_t rowBytes = std::size_t{png.width} * channels;
    std::vector<std::uint8_t> raw((rowBytes + 1) * png.height);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater) return std::nullopt;
    const libdeflate_result result =
        libdeflate_zlib_decompress(inflater, png.packed.data(), png.packed.size(), raw.data(), raw.size(), nullptr);
    libdeflate_free_decompressor(inflater);
    if (result != LIBDEFLATE_SUCCESS || !unfilter(raw.data(), png.height, rowBytes, channels)) return std::nullopt;
    return expandRows(png, raw, rowBytes);
}

// ---- writing: our own chunk writer around a zlib stream from libdeflate

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                                   static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    out.insert(out.end(), bytes, bytes + 4);
}

// Length, type, data, and the CRC of type and data.
void putChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    putBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    putBigEndian(out, libdeflate_crc32(0, out.data() + start, out.size() - start));
}

// Walks a raw deflate stream block by block without inflating it, to find where its final
// block starts and where the stream ends, bit-exact. Libdeflate always ends what it writes
// with a final block; a row band of the picture that is to be followed by the next one has
// that mark cleared and ends on an empty stored block instead, which leaves it byte-aligned.
class DeflateWalk {
public:
    // False for a stream that is not well formed (never the case for libdeflate's own).
    bool walk(const std::uint8_t* bytes, std::size_t size, std::size_t& finalHeader, std::size_t& end) {
        m_start = bytes;
        m_next = bytes;
        m_end = bytes + size;
        m_buffer = 0;
        m_count = 0;
        bool last = false;
        while (!last) {
            finalHeader = position();
            std::uint32_t type = 0;
            if (!take(1, type)) return false;
            last = type != 0;
            if (!take(2, type)) return false;
            if (type == 0) {
                std::uint32_t pad = 0, len = 0, nlen = 0;
                if (!take(m_count & 7, pad) || !take(16, len) || !take(16, nlen) || (len ^ nlen) != 0xFFFF)
                    return false;
                // Skip the stored bytes: what the buffer holds first, then the rest directly.
                const std::size_t at = position() / 8 + len;
                if (at > size) return false;
                m_next = bytes + at;
                m_buffer = 0;
                m_count = 0;
                continue;
            }
            if (type == 1) {
                std::uint8_t lengths[288 + 32];
                std::fill(lengths, lengths + 144, 8);
                std::fill(lengths + 144, lengths + 256, 9);
                std::fill(lengths + 256, lengths + 280, 7);
                std::fill(lengths + 280, lengths + 288, 8);
                std::fill(lengths + 288, lengths + 320, 5);
                if (!m_literals.build(lengths, 288) || !m_distances.build(lengths + 288, 32)) return false;
            } else if (type != 2 || !readTables()) {
                return false;
            }
            if (!skipSymbols()) return false;
        }
        end = position();
        return end <= size * 8;
    }

private:
    // Canonical Huffman decoding by one table lookup on the next maxLength bits. The entries
    // start unset: build() clears the 1 << maxLength of them a lookup can reach before it fills
    // them, and a table never built is never looked into (maxLength 0). Clearing all 32768 for
    // every table would be waste.
    struct Table {                       // NOLINT(cppcoreguidelines-pro-type-member-init)
        std::uint16_t entries[1 << 15];  // symbol << 4 | code length; 0 for no code
        int maxLength = 0;
        bool build(const std::uint8_t* lengths, int count) {
            int perLength[16] = {};
            maxLength = 0;
            for (int i = 0; i < count; ++i) {
                ++perLength[lengths[i]];
                maxLength = std::max<int>(maxLength, lengths[i]);
            }
            if (maxLength == 0) return true;  // a block of literals only may have no distances
            perLength[0] = 0;
            int next[16] = {};
            for (int len = 1, code = 0; len <= 15; ++len) {
                code = (code + perLength[len - 1]) << 1;
                next[len] = code;
            }
            const int size = 1 << maxLength;
            std::fill(entries, entries + size, std::uint16_t{0});
            for (int symbol = 0; symbol < count; ++symbol) {
                const int len = lengths[symbol];
                if (len == 0) continue;
                const int code = next[len]++;
                if (code >= (1 << len)) return false;  // over-subscribed
                int reversed = 0;
                for (int b = 0; b < len; ++b) reversed |= ((code >> b) & 1) << (len - 1 - b);
                for (int i = reversed; i < size; i += 1 << len)
                    entries[i] = static_cast<std::uint16_t>(symbol << 4 | len);
            }
            return true;
        }
    };

    // Bits are read lowest first through a 64-bit buffer; past the end it fills with zeros,
    // and a walk that reads into them fails.
    std::size_t position() const { return static_cast<std::size_t>(m_next - m_start) * 8 - m_count; }
    void refill() {
        if (m_end - m_next >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, m_next, 8);
            m_buffer |= word << m_count;
            m_next += (63 - m_count) >> 3;
            m_count |= 56;
            return;
        }
        while (m_count <= 56) {
            if (m_next < m_end)
                m_buffer |= std::uint64_t{*m_next} << m_count;
            else if (m_next - m_end > 16)
                return;  // far past the end: the caller fails
            ++m_next;
            m_count += 8;
        }
    }
    bool overrun() const { return m_next > m_end && position() > static_cast<std::size_t>(m_end - m_start) * 8; }
    bool take(int count, std::uint32_t& value) {
        if (m_count < count) refill();
        if (m_count < count) return false;
        value = static_cast<std::uint32_t>(m_buffer & ((std::uint64_t{1} << count) - 1));
        m_buffer >>= count;
        m_count -= count;
        return !overrun();
    }
    bool decode(const Table& table, std::uint32_t& symbol) {
        if (table.maxLength == 0) return false;
        if (m_count < 15) refill();
        const std::uint16_t entry = table.entries[m_buffer & ((1u << table.maxLength) - 1)];
        const int len = entry & 15;
        if (len == 0 || len > m_count) return false;
        m_buffer >>= len;
        m_count -= len;
        symbol = entry >> 4;
        return !overrun();
    }
    bool readTables() {
        std::uint32_t hlit = 0, hdist = 0, hclen = 0;
        if (!take(5, hlit) || !take(5, hdist) || !take(4, hclen)) return false;
        hlit += 257;
        hdist += 1;
        hclen += 4;
        static constexpr std::uint8_t kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        std::uint8_t codeLengths[19] = {};
        for (std::uint32_t i = 0; i < hclen; ++i) {
            std::uint32_t v = 0;
            if (!take(3, v)) return false;
            codeLengths[kOrder[i]] = static_cast<std::uint8_t>(v);
        }
        if (!m_literals.build(codeLengths, 19)) return false;
        std::uint8_t lengths[288 + 32] = {};
        for (std::uint32_t i = 0; i < hlit + hdist;) {
            std::uint32_t symbol = 0, repeat = 0;
            if (!decode(m_literals, symbol)) return false;
            std::uint8_t value = 0;
            if (symbol < 16) {
                lengths[i++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            if (symbol == 16) {
                if (i == 0 || !take(2, repeat)) return false;
                value = lengths[i - 1];
                repeat += 3;
            } else if (symbol == 17) {
                if (!take(3, repeat)) return false;
                repeat += 3;
            } else {
                if (!take(7, repeat)) return false;
                repeat += 11;
            }
            if (i + repeat > hlit + hdist) return false;
            std::fill(lengths + i, lengths + i + repeat, value);
            i += repeat;
        }
        return m_literals.build(lengths, static_cast<int>(hlit)) &&
               m_distances.build(lengths + hlit, static_cast<int>(hdist));
    }
    bool skipSymbols() {
        static constexpr std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static constexpr std::uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (;;) {
            std::uint32_t symbol = 0, ignored = 0;
            if (!decode(m_literals, symbol)) return false;
            if (symbol < 256) continue;
            if (symbol == 256) return true;
            if (symbol > 285 || !take(kLengthExtra[symbol - 257], ignored)) return false;
            if (!decode(m_distances, symbol) || symbol > 29 || !take(kDistanceExtra[symbol], ignored)) return false;
        }
    }

    const std::uint8_t* m_start = nullptr;
    const std::uint8_t* m_next = nullptr;
    const std::uint8_t* m_end = nullptr;
    std::uint64_t m_buffer = 0;
    int m_count = 0;  // bits in the buffer
    Table m_literals;
    Table m_distances;
};

// Row bands of a large picture are filtered and compressed at once on the render threads,
// each its own run of deflate blocks, joined into the one zlib stream PNG stores. A fixed
// count, whatever the threads, so the file is the same on every device. Libdeflate's second
// level on each band keeps the file smaller than its fastest level on the whole picture.
constexpr int kBands = 8;
constexpr int kBandLevel = 2;
// Below this many filtered bytes a picture is compressed whole, on the caller's thread.
constexpr std::size_t kBandedFrom = std::size_t{256} * 1024;
// libdeflate's fastest level for a picture compressed whole: a smaller file than zlib's
// fastest level in under half the time.
constexpr int kWholeLevel = 1;

// What a picture is read from: rows of straight or premultiplied pixels. At alpha 255 the two
// are the same, so an opaque canvas is encoded straight from its own pixels.
struct Source {
    const Pixel* pixels;
    int width;
    int height;
    bool premultiplied;
};

// The writer's buffers, kept from one picture to the next so a capture neither allocates nor
// touches fresh pages once the first has run. One picture at a time.
class PngWriter {
public:
    static PngWriter& instance() {
        static PngWriter* writer = new PngWriter;  // never destroyed, like the engine's singletons
        return *writer;
    }

    std::mutex mutex;

    // The whole file, in a buffer of the writer's that stays valid until the next call; empty
    // when the encoder failed.
    const std::vector<std::uint8_t>& encode(const Source& source) {
        m_file.clear();
        const std::size_t width = static_cast<std::size_t>(source.width);
        const std::size_t height = static_cast<std::size_t>(source.height);
        const bool opaque = isOpaque(source);
        const std::size_t rowBytes = width * (opaque ? 3 : 4) + 1;
        const int bands = rowBytes * height >= kBandedFrom && height >= kBands ? kBands : 1;
        const int threads = std::min(renderThreads(), bands);
        std::atomic<bool> failed{false};
        BandPool::instance().run(threads, [&](int worker) {
            for (int band = worker; band < bands; band += threads)
                if (!compressBand(source, opaque, band, bands)) failed = true;
        });
        if (failed) return m_file;

        const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        m_file.insert(m_file.end(), signature, signature + 8);
        std::uint8_t header[13] = {};
        writeBigEndian(header, static_cast<std::uint32_t>(width));
        writeBigEndian(header + 4, static_cast<std::uint32_t>(height));
        // 8 bits per sample, RGB (2) or RGBA (6), deflate, adaptive filtering, not interlaced.
        header[8] = 8;
        header[9] = opaque ? 2 : 6;
        putChunk(m_file, "IHDR", header, sizeof header);
        if (bands == 1) {
            putData(m_band[0].packed.data(), m_band[0].packedSize);
        } else {
            // One zlib stream: its header, the bands' deflate blocks, the Adler-32 of it all.
            std::size_t total = 2 + 4;
            for (int band = 0; band < bands; ++band) total += m_band[band].packedSize;
            m_joined.resize(total);
            m_joined[0] = 0x78;  // deflate, 32 KiB window
            m_joined[1] = 0x5E;  // "fast" compression, and the check bits
            std::size_t at = 2;
            std::uint32_t adler = 1;
            for (int band = 0; band < bands; ++band) {
                const Band& b = m_band[band];
                std::memcpy(m_joined.data() + at, b.packed.data(), b.packedSize);
                at += b.packedSize;
                adler = static_cast<std::uint32_t>(adler32_combine(adler, b.adler, static_cast<z_off_t>(b.rawSize)));
            }
            writeBigEndian(m_joined.data() + at, adler);
            putData(m_joined.data(), total);
        }
        putChunk(m_file, "IEND", nullptr, 0);
        return m_file;
    }

private:
    struct Band {
        libdeflate_compressor* compressor = nullptr;
        int level = 0;
        std::vector<std::uint8_t> filtered;  // the band's rows as PNG stores them
        std::vector<std::uint8_t> packed;    // compressed
        std::size_t packedSize = 0;
        std::size_t rawSize = 0;
        std::uint32_t adler = 1;
        std::vector<Pixel> straight[2];          // a premultiplied row and the one above, made straight
        std::vector<std::uint8_t> packedRow[2];  // the same rows without their alpha bytes
        std::unique_ptr<DeflateWalk> walk;       // its tables are too big for the stack
    };

    static void writeBigEndian(std::uint8_t* out, std::uint32_t v) {
        out[0] = static_cast<std::uint8_t>(v >> 24);
        out[1] = static_cast<std::uint8_t>(v >> 16);
        out[2] = static_cast<std::uint8_t>(v >> 8);
        out[3] = static_cast<std::uint8_t>(v);
    }

    // A chunk holds at most 2^31 - 1 bytes; a picture that compresses past that spans several.
    void putData(const std::uint8_t* data, std::size_t size) {
        constexpr std::size_t kMaxChunk = std::size_t{1} << 30;
        m_file.reserve(m_file.size() + size + 12 * (size / kMaxChunk + 2));
        for (std::size_t at = 0; at < size; at += kMaxChunk)
            putChunk(m_file, "IDAT", data + at, std::min(kMaxChunk, size - at));
    }

    // A frame with no transparency (every screenshot) drops its alpha bytes: a quarter less
    // to compress.
    static bool isOpaque(const Source& source) {
        const Pixel* p = source.pixels;
        const std::size_t n = static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.height);
        unsigned all = 255;
        for (std::size_t i = 0; i < n; ++i) all &= p[i].a;
        return all == 255;
    }

    // Row y as filtering reads it: straight pixels, without alpha when opaque.
    const std::uint8_t* rowBytes(const Source& source, bool opaque, int y, Band& band, int slot) {
        const std::size_t width = static_cast<std::size_t>(source.width);
        const Pixel* row = source.pixels + static_cast<std::size_t>(y) * width;
        if (source.premultiplied && !opaque) {
            band.straight[slot].resize(width);
            std::transform(row, row + width, band.straight[slot].begin(), straightAlpha);
            row = band.straight[slot].data();
        }
        if (!opaque) return reinterpret_cast<const std::uint8_t*>(row);
        std::vector<std::uint8_t>& out = band.packedRow[slot];
        out.resize(width * 3);
        for (std::size_t x = 0; x < width; ++x) {
            out[x * 3] = row[x].r;
            out[x * 3 + 1] = row[x].g;
            out[x * 3 + 2] = row[x].b;
        }
        return out.data();
    }

    // Each row as PNG stores it: a filter byte, then the row minus the one above (the Up
    // filter; the picture's first row has nothing above and goes unfiltered). On our screens
    // Up gave the smallest files for the least time of the five filters.
    bool compressBand(const Source& source, bool opaque, int index, int bands) {
        Band& band = m_band[index];
        const int y0 = static_cast<int>(static_cast<long long>(source.height) * index / bands);
        const int y1 = static_cast<int>(static_cast<long long>(source.height) * (index + 1) / bands);
        const std::size_t rowBytesCount = static_cast<std::size_t>(source.width) * (opaque ? 3 : 4);
        band.rawSize = (rowBytesCount + 1) * static_cast<std::size_t>(y1 - y0);
        band.filtered.resize(band.rawSize);
        int slot = 0;
        const std::uint8_t* above = y0 > 0 ? rowBytes(source, opaque, y0 - 1, band, 1) : nullptr;
        for (int y = y0; y < y1; ++y, slot ^= 1) {
            const std::uint8_t* row = rowBytes(source, opaque, y, band, slot);
            std::uint8_t* dst = band.filtered.data() + static_cast<std::size_t>(y - y0) * (rowBytesCount + 1);
            if (!above) {
                dst[0] = 0;  // None
                std::memcpy(dst + 1, row, rowBytesCount);
            } else {
                dst[0] = 2;  // Up
                for (std::size_t i = 0; i < rowBytesCount; ++i)
                    dst[1 + i] = static_cast<std::uint8_t>(row[i] - above[i]);
            }
            above = row;
        }

        const int level = bands == 1 ? kWholeLevel : kBandLevel;
        if (band.compressor && band.level != level) {
            libdeflate_free_compressor(band.compressor);
            band.compressor = nullptr;
        }
        if (!band.compressor) band.compressor = libdeflate_alloc_compressor(level);
        if (!band.compressor) return false;
        band.level = level;
        if (bands == 1) return compressWhole(band);
        // Room for the empty stored block that ends a band other than the last.
        band.packed.resize(libdeflate_deflate_compress_bound(band.compressor, band.rawSize) + 8);
        band.packedSize = libdeflate_deflate_compress(band.compressor, band.filtered.data(), band.rawSize,
                                                      band.packed.data(), band.packed.size() - 8);
        if (band.packedSize == 0) return false;
        band.adler = libdeflate_adler32(1, band.filtered.data(), band.rawSize);
        return index == bands - 1 || endWithoutFinal(band);
    }

    // A picture compressed whole. On a few bytes libdeflate tends to store rather than compress
    // and lose a handful of bytes to zlib; for a small picture both are tried, which costs
    // next to nothing.
    static bool compressWhole(Band& band) {
        band.packed.resize(libdeflate_zlib_compress_bound(band.compressor, band.rawSize));
        band.packedSize = libdeflate_zlib_compress(band.compressor, band.filtered.data(), band.rawSize,
                                                   band.packed.data(), band.packed.size());
        if (band.packedSize == 0) return false;
        constexpr std::size_t kSmall = std::size_t{16} * 1024;
        if (band.rawSize <= kSmall) {
            uLongf zlibSize = compressBound(static_cast<uLong>(band.rawSize));
            std::vector<std::uint8_t> viaZlib(zlibSize);
            if (compress2(viaZlib.data(), &zlibSize, band.filtered.data(), static_cast<uLong>(band.rawSize),
                          Z_BEST_COMPRESSION) == Z_OK &&
                zlibSize < band.packedSize) {
                std::memcpy(band.packed.data(), viaZlib.data(), zlibSize);
                band.packedSize = zlibSize;
            }
        }
        return true;
    }

    // Clears the final mark of the band's last block and ends it on an empty stored block
    // (three zero bits, zeros to the byte's end, then length 0 and its complement), so the next
    // band's blocks follow on a byte boundary.
    static bool endWithoutFinal(Band& band) {
        std::size_t finalHeader = 0, end = 0;
        if (!band.walk) band.walk = std::make_unique<DeflateWalk>();
        if (!band.walk->walk(band.packed.data(), band.packedSize, finalHeader, end)) return false;
        std::uint8_t* bytes = band.packed.data();
        bytes[finalHeader >> 3] = static_cast<std::uint8_t>(bytes[finalHeader >> 3] & ~(1u << (finalHeader & 7)));
        if (end & 7) bytes[end >> 3] = static_cast<std::uint8_t>(bytes[end >> 3] & ((1u << (end & 7)) - 1));
        const std::size_t aligned = (end + 3 + 7) / 8;
        for (std::size_t i = (end + 7) / 8; i < aligned; ++i) bytes[i] = 0;
        const std::uint8_t emptyStored[4] = {0x00, 0x00, 0xFF, 0xFF};
        std::memcpy(bytes + aligned, emptyStored, 4);
        band.packedSize = aligned + 4;
        return true;
    }

    std::array<Band, kBands> m_band;
    std::vector<std::uint8_t> m_joined;
    std::vector<std::uint8_t> m_file;
};

}  // namespace

std::optional<Image> Image::decodePng(const std::uint8_t* bytes, size_t size, PngError* error) {
    if (error) *error = PngError::unreadable;
    if (!bytes || size < 8 || png_sig_cmp(bytes, 0, 8) != 0) return std::nullopt;
    if (std::optional<Image> common = decodeCommon(bytes, size)) return common;
    Decoding job{{bytes, size, 0}, {}, {}};
    if (!decodeInto(job)) {
        if (error && job.tooLarge) *error = PngError::tooLarge;
        return std::nullopt;
    }
    return std::move(job.image);
}

std::optional<Image> Image::loadPng(const std::string& path, PngError* error) {
    if (error) *error = PngError::unreadable;
    const std::optional<std::string> bytes = readWholeFile(path, kMaxFileBytes);
    if (!bytes) return std::nullopt;
    return decodePng(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size(), error);
}

std::vector<std::uint8_t> Image::encodePng(Alpha stored) const {
    assert(!empty() && "cannot encode an empty image");
    PngWriter& writer = PngWriter::instance();
    std::lock_guard lock(writer.mutex);
    return writer.encode({data(), m_width, m_height, stored == Alpha::premultiplied});
}

bool Image::savePng(const std::string& path, Alpha stored) const {
    assert(!empty() && "cannot encode an empty image");
    PngWriter& writer = PngWriter::instance();
    std::lock_guard lock(writer.mutex);
    const std::vector<std::uint8_t>& bytes = writer.encode({data(), m_width, m_height, stored == Alpha::premultiplied});
    if (bytes.empty()) {
        log("image", "cannot encode \"" + path + "\"");
        return false;
    }
    std::string reason;
    if (!writeWholeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &reason)) {
        log("image", "cannot write \"" + path + "\": " + reason);
        return false;
    }
    return true;
}

}  // namespace eng
