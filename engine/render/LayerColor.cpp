/*
 * Paints a solid quad of the content size in local space, its fill set as separate RGB and
 * opacity.
 */
#include "render/LayerColor.hpp"

#include "base/Make.hpp"
#include "render/Renderer.hpp"

namespace eng {

LayerColor::LayerColor(Color4 c) { setFillColor(c); }

LayerColor* LayerColor::create(Color4 color) { return make<LayerColor>(color); }

LayerColor* LayerColor::create(Color4 color, float width, float height) {
    LayerColor* l = create(color);
    l->setContentSize({width, height});
    return l;
}

// The colour's alpha replaces any opacity set before.
void LayerColor::setFillColor(Color4 c) {
    setColor({c.r, c.g, c.b});
    setOpacity(c.a);
}

void LayerColor::draw(Renderer& renderer, const Affine& toWorld, float alpha) const {
    const Color4 c = fillColor();
    // Only the alpha is combined with `alpha`; RGB stays unscaled because fillQuad takes straight
    // alpha.
    renderer.canvas().fillQuad(contentSize(), toWorld, {c.r, c.g, c.b, Renderer::combineOpacity(c.a, alpha)});
}

}  // namespace eng
