/*
 * Holds one texture and cuts sprites from it; adding them as children is left to the caller.
 */
#include "render/SpriteBatch.hpp"

#include <cassert>

#include "base/Make.hpp"
#include "render/Sprite.hpp"
#include "render/TextureCache.hpp"

namespace eng {

// A capacity of 0 becomes 1, because doubling 0 in capacity() would loop forever.
SpriteBatch::SpriteBatch(Texture* texture, std::size_t capacity)
    : m_texture(texture), m_initialCapacity(capacity > 0 ? capacity : 1) {
    assert(texture && "a sprite batch needs a texture");
}

SpriteBatch* SpriteBatch::create(const std::string& fileName, std::size_t capacity) {
    return createWithTexture(TextureCache::instance().textureForFile(fileName), capacity);
}

SpriteBatch* SpriteBatch::createWithTexture(Texture* texture, std::size_t capacity) {
    return make<SpriteBatch>(texture, capacity);
}

std::size_t SpriteBatch::capacity() const {
    // Worked out afresh, so it falls again when children leave. From 29, 60 children give 58, then
    // 116.
    std::size_t c = m_initialCapacity;
    while (c < children().size()) c *= 2;
    return c;
}

Sprite* SpriteBatch::createSprite(const Rect& rect) const { return Sprite::createWithTexture(m_texture.get(), rect); }

Sprite* SpriteBatch::createSprite() const { return Sprite::createWithTexture(m_texture.get()); }

}  // namespace eng
