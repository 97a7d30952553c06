// A picture in memory: width x height RGBA8 pixels, rows top to bottom, straight
// (non-premultiplied) alpha. Decoding and encoding PNG lives here; an Image owns its pixels
// and is a plain value (copyable, movable).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

// A premultiplied pixel (as the canvas stores it) back to straight alpha, rounded.
inline Pixel straightAlpha(Pixel p) {
    if (p.a == 255) return p;
    if (p.a == 0) return {};
    const unsigned a = p.a;
    auto un = [a](unsigned c) {
        const unsigned v = (c * 255u + a / 2) / a;
        return static_cast<std::uint8_t>(v < 255u ? v : 255u);
    };
    return {un(p.r), un(p.g), un(p.b), p.a};
}

class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }
    // Row 0 is the top row.
    Pixel& at(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    const Pixel& at(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    Pixel* data() { return m_pixels.data(); }
    const Pixel* data() const { return m_pixels.data(); }

    // The most pixels one decoded picture may have: far beyond any of ours, and small enough
    // that a damaged or hostile header cannot make the decoder ask for gigabytes.
    static constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 4096;
    // The largest picture file read: the raw pixels of the largest picture allowed, several
    // times our largest art (full-screen backgrounds).
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;
    enum class PngError { unreadable, tooLarge };

    // PNG of any colour type and depth, converted to RGBA8. std::nullopt for data that is not a
    // readable PNG, or whose header announces more than kMaxPixels (refused before anything
    // is allocated for the pixels); `error`, when given, says which. The caller logs, naming
    // the file.
    static std::optional<Image> decodePng(const std::uint8_t* bytes, size_t size, PngError* error = nullptr);
    // A file over kMaxFileBytes is refused from its size, unread (`error`: unreadable).
    static std::optional<Image> loadPng(const std::string& path, PngError* error = nullptr);
    // How the pixels to encode are stored: straight, or premultiplied as a canvas keeps them
    // (written out straight). An opaque picture is encoded from its own pixels either way.
    enum class Alpha { straight, premultiplied };
    std::vector<std::uint8_t> encodePng(Alpha stored = Alpha::straight) const;
    // Replaces `path` whole or not at all (platform/FileWrite.hpp), so a reader never sees
    // half a picture. False (and one log line) when the file cannot be written. The encoder
    // keeps its buffers from one picture to the next, and compresses a large one in row bands
    // on the render threads (render/BandPool.hpp); the file's bytes never depend on the
    // thread count. Safe on any thread: pictures take turns.
    [[nodiscard]] bool savePng(const std::string& path, Alpha stored = Alpha::straight) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

}  // namespace eng
