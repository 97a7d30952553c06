// Texture: a picture ready for drawing, shared by name. It keeps the file name it came from,
// its size in pixels, the decoded picture (straight alpha) and a premultiplied copy that the
// canvas samples from, so blending needs no division per pixel.
//
// Ownership: a texture is reference counted. The texture cache holds one reference per name;
// every sprite or batch that draws it holds its own, so a texture outlives a cache purge for
// as long as something still shows it. Pixels never change after creation, so every
// placeholder (one texture per missing name, each keeping its name) shares one set of pixels.
#pragma once

#include <memory>
#include <string>

#include "base/Math.hpp"
#include "base/Ref.hpp"
#include "render/Image.hpp"

namespace eng {

class Texture : public Ref {
    friend class Making;

public:
    // The stand-in for a picture that could not be loaded: kPlaceholderSide pixels square,
    // a checkerboard of kPlaceholderCell-pixel magenta and white squares, loud on purpose.
    static constexpr int kPlaceholderSide = 64;
    static constexpr int kPlaceholderCell = 8;

    // Both return an autoreleased texture; retain it to keep it.
    static Texture* create(std::string fileName, Image image);
    static Texture* createPlaceholder(std::string fileName);

    // The name it was asked for by (an asset file name, or the key of an in-memory picture).
    const std::string& fileName() const { return m_fileName; }
    int pixelsWide() const { return m_pixels->image.width(); }
    int pixelsHigh() const { return m_pixels->image.height(); }
    // Pixel size as a design size: one texel per design unit.
    Size contentSize() const { return {static_cast<float>(pixelsWide()), static_cast<float>(pixelsHigh())}; }
    const Image& image() const { return m_pixels->image; }
    const Image& premultiplied() const { return m_pixels->premultiplied; }
    // Every texel fully opaque, so an unfaded draw may copy instead of blend.
    bool isOpaque() const { return m_pixels->opaque; }
    bool isPlaceholder() const { return m_placeholder; }

    static Image makePlaceholderImage();

protected:
    ~Texture() override;

private:
    // The picture both ways, and whether every texel is opaque.
    struct Pixels {
        explicit Pixels(Image picture);
        Image image;
        Image premultiplied;
        bool opaque = true;
    };

    Texture(std::string fileName, std::shared_ptr<const Pixels> pixels, bool placeholder);

    std::string m_fileName;
    std::shared_ptr<const Pixels> m_pixels;
    bool m_placeholder = false;
};

}  // namespace eng
