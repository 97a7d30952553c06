#include "render/Image.hpp"

#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cassert>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "base/Log.hpp"
#include "platform/FileRead.hpp"
#include "platform/FileWrite.hpp"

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

// ---- writing: our own chunk writer around one zlib stream from libdeflate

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

// Each row as PNG stores it: a filter byte, then the row minus the one above (the Up filter;
// the first row has nothing above and goes unfiltered). On our screens Up gave the smallest
// files for the least time of the five filters.
std::vector<std::uint8_t> filteredRows(const Image& image, bool opaque) {
    const std::size_t width = static_cast<std::size_t>(image.width());
    const std::size_t height = static_cast<std::size_t>(image.height());
    const std::size_t channels = opaque ? 3 : 4;
    const std::size_t rowBytes = width * channels;
    std::vector<std::uint8_t> out((rowBytes + 1) * height);
    // The packed row above; an opaque picture drops its alpha bytes before filtering.
    std::vector<std::uint8_t> above(rowBytes), current(rowBytes);
    for (std::size_t y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const std::uint8_t*>(&image.at(0, static_cast<int>(y)));
        const std::uint8_t* row = pixels;
        if (opaque) {
            for (std::size_t x = 0; x < width; ++x) {
                current[x * 3] = pixels[x * 4];
                current[x * 3 + 1] = pixels[x * 4 + 1];
                current[x * 3 + 2] = pixels[x * 4 + 2];
            }
            row = current.data();
        }
        std::uint8_t* dst = out.data() + y * (rowBytes + 1);
        if (y == 0) {
            dst[0] = 0;  // None
            std::memcpy(dst + 1, row, rowBytes);
        } else {
            dst[0] = 2;  // Up
            const std::uint8_t* prior =
                opaque ? above.data() : reinterpret_cast<const std::uint8_t*>(&image.at(0, static_cast<int>(y) - 1));
            for (std::size_t i = 0; i < rowBytes; ++i) dst[1 + i] = static_cast<std::uint8_t>(row[i] - prior[i]);
        }
        if (opaque) above.swap(current);
    }
    return out;
}

// libdeflate's fastest level: on a busy frame it writes a smaller file than zlib's fastest
// level did, in under half the time. Higher levels cost more time than the bytes they save
// are worth while the player waits.
constexpr int kDeflateLevel = 1;

std::vector<std::uint8_t> encode(const Image& image, bool opaque) {
    const std::vector<std::uint8_t> raw = filteredRows(image, opaque);
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(kDeflateLevel);
    if (!compressor) return {};
    std::vector<std::uint8_t> packed(libdeflate_zlib_compress_bound(compressor, raw.size()));
    const std::size_t packedSize =
        libdeflate_zlib_compress(compressor, raw.data(), raw.size(), packed.data(), packed.size());
    libdeflate_free_compressor(compressor);
    if (packedSize == 0) return {};
    packed.resize(packedSize);
    // On a few bytes libdeflate tends to store rather than compress and lose a handful of bytes
    // to zlib; for a small picture both are tried, which costs next to nothing.
    constexpr std::size_t kSmall = 16 * 1024;
    if (raw.size() <= kSmall) {
        uLongf zlibSize = compressBound(static_cast<uLong>(raw.size()));
        std::vector<std::uint8_t> viaZlib(zlibSize);
        if (compress2(viaZlib.data(), &zlibSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) ==
                Z_OK &&
            zlibSize < packed.size()) {
            viaZlib.resize(zlibSize);
            packed.swap(viaZlib);
        }
    }

    std::vector<std::uint8_t> out;
    out.reserve(packed.size() + 64);
    const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.insert(out.end(), signature, signature + 8);
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(image.width()));
    putBigEndian(header, static_cast<std::uint32_t>(image.height()));
    // 8 bits per sample, RGB (2) or RGBA (6), deflate, adaptive filtering, not interlaced.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(opaque ? 2 : 6), 0, 0, 0});
    putChunk(out, "IHDR", header.data(), header.size());
    // A chunk holds at most 2^31 - 1 bytes; a picture that compresses past that spans several.
    constexpr std::size_t kMaxChunk = std::size_t{1} << 30;
    for (std::size_t at = 0; at < packed.size(); at += kMaxChunk)
        putChunk(out, "IDAT", packed.data() + at, std::min(kMaxChunk, packed.size() - at));
    putChunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace

std::optional<Image> Image::decodePng(const std::uint8_t* bytes, size_t size, PngError* error) {
    if (error) *error = PngError::unreadable;
    if (!bytes || size < 8 || png_sig_cmp(bytes, 0, 8) != 0) return std::nullopt;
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

std::vector<std::uint8_t> Image::encodePng() const {
    assert(!empty() && "cannot encode an empty image");
    const Pixel* px = data();
    // A frame with no transparency (every screenshot) drops its alpha bytes: a quarter less
    // to compress.
    const bool opaque = std::all_of(px, px + static_cast<size_t>(m_width) * static_cast<size_t>(m_height),
                                    [](const Pixel& p) { return p.a == 255; });
    return encode(*this, opaque);
}

bool Image::savePng(const std::string& path) const {
    const std::vector<std::uint8_t> bytes = encodePng();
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
