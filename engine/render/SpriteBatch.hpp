// SpriteBatch: a node that gathers sprites cut from one picture. The batch itself draws
// nothing; its children (sprites showing the batch's texture) draw in the usual order.
// Children come and go by tag with the ordinary Node calls (addChild(child, z, tag),
// removeChildByTag), and removing a tag that is not there does nothing.
//
// Capacity is a sizing hint carried over from hardware batching: it starts at the number
// given and doubles whenever the children outgrow it, so it is always at least the child
// count. Ownership: the batch retains its texture and, like any node, its children.
#pragma once

#include <cstddef>
#include <string>

#include "base/Ref.hpp"
#include "render/Texture.hpp"
#include "scene/Node.hpp"

namespace eng {

class Sprite;

class SpriteBatch : public Node {
    friend class Making;

public:
    static constexpr std::size_t kDefaultCapacity = 29;

    // The picture `fileName` from the texture cache (the placeholder when missing). Autoreleased.
    static SpriteBatch* create(const std::string& fileName, std::size_t capacity = kDefaultCapacity);
    static SpriteBatch* createWithTexture(Texture* texture, std::size_t capacity = kDefaultCapacity);

    const char* kind() const override { return "SpriteBatch"; }

    Texture* texture() const { return m_texture.get(); }
    std::size_t capacity() const;
    // A new (autoreleased, not yet added) sprite showing `rect` of the batch's picture.
    Sprite* createSprite(const Rect& rect) const;
    // A new sprite showing the whole picture.
    Sprite* createSprite() const;

protected:
    SpriteBatch(Texture* texture, std::size_t capacity);

private:
    RefPtr<Texture> m_texture;
    std::size_t m_initialCapacity;
};

}  // namespace eng
