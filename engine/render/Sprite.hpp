// Sprite: a node that shows a rectangle of a texture over its content area.
//
// A sprite from a picture takes the picture's pixel size as its content size and the whole
// picture as its texture rectangle; its anchor is the centre. Swapping the texture later
// (setTexture) keeps both the content size and the texture rectangle, so a sprite laid out
// for one picture shows the next one in the same place and size, stretched if the sizes
// differ; only a sprite that never had a texture adopts the new picture's size. A swap asked
// with TextureFit::own instead shows the new picture whole at its own size (content size and
// texture rectangle follow it); the node's transform, tint, flips and opacity stay either way.
//
// Look: the node's colour tints the picture, its opacity (times what cascading ancestors
// pass down) fades it, flipX/flipY mirror it inside the content area.
// Ownership: the sprite retains its texture; the texture cache keeps its own reference.
#pragma once

#include <string>

#include "base/Math.hpp"
#include "base/Ref.hpp"
#include "render/Canvas.hpp"
#include "render/Texture.hpp"
#include "scene/Node.hpp"

namespace eng {

// How a texture swap treats the sprite's size: keep the present content size and rectangle,
// or take the new picture's own.
enum class TextureFit { keepSize, own };

class Sprite : public Node {
    friend class Making;

public:
    // A sprite showing no picture yet (draws nothing). All create() functions autorelease.
    static Sprite* create();
    // The picture `fileName` from the texture cache (the placeholder when it cannot be loaded).
    static Sprite* create(const std::string& fileName);
    static Sprite* createWithTexture(Texture* texture);
    // Part of a picture: `rect` in texture pixels, origin top left; content size = rect size.
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);

    const char* kind() const override { return "Sprite"; }

    Texture* texture() const { return m_texture.get(); }
    // Keeps the content size and texture rectangle unless `fit` is own (see above). Null shows
    // nothing and keeps the size.
    void setTexture(Texture* texture, TextureFit fit = TextureFit::keepSize);
    void setTexture(const std::string& fileName, TextureFit fit = TextureFit::keepSize);
    const Rect& textureRect() const { return m_textureRect; }
    // Shows `rect` of the texture and makes it the content size.
    void setTextureRect(const Rect& rect);

    bool isFlipX() const { return m_flipX; }
    void setFlipX(bool on) { m_flipX = on; }
    bool isFlipY() const { return m_flipY; }
    void setFlipY(bool on) { m_flipY = on; }
    BlendMode blendMode() const { return m_blend; }
    void setBlendMode(BlendMode mode) { m_blend = mode; }

    void draw(Renderer& renderer, const Affine& toWorld, float alpha) const override;

protected:
    Sprite();

private:
    void initWithTexture(Texture* texture, const Rect& rect);

    RefPtr<Texture> m_texture;
    Rect m_textureRect;
    bool m_hasRect = false;
    bool m_flipX = false;
    bool m_flipY = false;
    BlendMode m_blend = BlendMode::over;
};

}  // namespace eng
