#include "render/Image.hpp"

#include <png.h>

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

void writeToVector(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

void flushNothing(png_structp) {}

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

struct Encoding {
    const Image* image;
    bool opaque;
    std::vector<png_bytep> rows;
    std::vector<std::uint8_t> out;
};

bool encodeInto(Encoding& job) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const Image& image = *job.image;
    png_set_write_fn(png, &job.out, writeToVector, flushNothing);
    // Saved frames are written while the player waits. The fastest deflate level with the Up
    // filter measured best on our screens for both time and size, and a frame with no
    // transparency (every screenshot) drops its alpha bytes: a quarter less to compress.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_buffer_size(png, 1 << 17);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 job.opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    if (job.opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);  // skip the fourth byte of each pixel
    job.rows.resize(static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        job.rows[static_cast<size_t>(y)] = reinterpret_cast<png_bytep>(const_cast<Pixel*>(&image.at(0, y)));
    png_write_image(png, job.rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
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
    const std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) return std::nullopt;
    return decodePng(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size(), error);
}

std::vector<std::uint8_t> Image::encodePng() const {
    assert(!empty() && "cannot encode an empty image");
    const Pixel* px = data();
    const bool opaque = std::all_of(px, px + static_cast<size_t>(m_width) * static_cast<size_t>(m_height),
                                    [](const Pixel& p) { return p.a == 255; });
    Encoding job{this, opaque, {}, {}};
    job.out.reserve(static_cast<size_t>(m_width) * static_cast<size_t>(m_height));
    if (!encodeInto(job)) return {};
    return std::move(job.out);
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
