/*
 * Shows a rectangle of a texture stretched over the node's content area. Rectangles are set
 * through setTextureRect(), which also resizes the node and raises m_hasRect; that flag later
 * decides whether a new texture brings its own size or takes over the present layout.
 */
#include "render/Sprite.hpp"

#include <cassert>

#include "base/Make.hpp"
#include "render/Renderer.hpp"
#include "render/TextureCache.hpp"

namespace eng {

namespace {
Rect wholePicture(const Texture& t) { return {0, 0, float(t.pixelsWide()), float(t.pixelsHigh())}; }
}  // namespace

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite* Sprite::create() { return make<Sprite>(); }

Sprite* Sprite::create(const std::string& fileName) {
    return createWithTexture(TextureCache::instance().textureForFile(fileName));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* s = create();
    // A null texture leaves m_hasRect unset, so the first real one still brings its size.
    if (texture) s->initWithTexture(texture, wholePicture(*texture));
    return s;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    Sprite* s = create();
    // Here the rectangle counts even if the texture is null, and a later setTexture() keeps it by
    // default.
    s->initWithTexture(texture, rect);
    return s;
}

void Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    m_texture = texture;
    setTextureRect(rect);
}

void Sprite::setTexture(Texture* texture, TextureFit fit) {
    // Null falls through whatever the fit: the picture goes, the rectangle and size stay.
    if ((!m_hasRect || fit == TextureFit::own) && texture) {
        initWithTexture(texture, wholePicture(*texture));
        return;
    }
    m_texture = texture;
}

void Sprite::setTexture(const std::string& fileName, TextureFit fit) {
    setTexture(TextureCache::instance().textureForFile(fileName), fit);
}

void Sprite::setTextureRect(const Rect& rect) {
    assert(rect.size.width >= 0 && rect.size.height >= 0 && "texture rectangle with a negative size");
    m_textureRect = rect;
    m_hasRect = true;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld, float alpha) const {
    if (!m_texture) return;
    Paint paint;
    paint.tint = color();
    paint.opacity = Renderer::combineOpacity(opacity(), alpha);
    paint.flipX = m_flipX;
    paint.flipY = m_flipY;
    paint.blend = m_blend;
    // Uses the content size, not the rectangle's, so resizing the node afterwards stretches the
    // picture.
    renderer.canvas().drawTexture(*m_texture, m_textureRect, contentSize(), toWorld, paint);
}

}  // namespace eng
