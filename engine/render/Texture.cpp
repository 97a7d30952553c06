#include "render/Texture.hpp"

#include "render/TextureCache.hpp"

#include "render/GlPainter.hpp"

#include "base/Make.hpp"

#include <cstdint>
#include <memory>
#include <utility>

namespace eng {

Texture::~Texture() {
    // The cache may still remember this picture among those it let go.
    TextureCache::instance().textureDestroyed(this);
    // And the GPU its copy, once it is next drawn in the same context.
    GlPainter::instance().textureDestroyed(this);
}

Texture::Pixels::Pixels(Image picture) : image(std::move(picture)) {
    premultiplied = Image(image.width(), image.height());
    const size_t n = static_cast<size_t>(image.width()) * static_cast<size_t>(image.height());
    const Pixel* src = image.data();
    Pixel* dst = premultiplied.data();
    for (size_t i = 0; i < n; ++i) {
        const Pixel p = src[i];
        const unsigned a = p.a;
        auto mul = [a](unsigned c) {
            const unsigned t = c * a + 128;
            return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
        };
        dst[i] = {mul(p.r), mul(p.g), mul(p.b), p.a};
        opaque = opaque && a == 255;
    }
}

Texture::Texture(std::string fileName, std::shared_ptr<const Pixels> pixels, bool placeholder)
    : m_fileName(std::move(fileName)), m_pixels(std::move(pixels)), m_placeholder(placeholder) {}

Texture* Texture::create(std::string fileName, Image image) {
    return make<Texture>(std::move(fileName), std::make_shared<const Pixels>(std::move(image)), false);
}

Texture* Texture::createPlaceholder(std::string fileName) {
    // Made once and never destroyed, like the engine's singletons: a placeholder may outlive
    // any exit order.
    static const auto* shared = new std::shared_ptr<const Pixels>(std::make_shared<const Pixels>(makePlaceholderImage()));
    return make<Texture>(std::move(fileName), *shared, true);
}

Image Texture::makePlaceholderImage() {
    constexpr Pixel magenta{255, 0, 255, 255};
    constexpr Pixel white{255, 255, 255, 255};
    Image img(kPlaceholderSide, kPlaceholderSide);
    // Cells with an even column plus row are magenta: pixel (8, 0) is white, (8, 8) magenta.
    for (int y = 0; y < kPlaceholderSide; ++y)
        for (int x = 0; x < kPlaceholderSide; ++x)
            img.at(x, y) = ((x / kPlaceholderCell + y / kPlaceholderCell) % 2 == 0) ? magenta : white;
    return img;
}

}  // namespace eng
