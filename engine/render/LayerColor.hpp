// LayerColor: a layer filled with one colour, for backdrops, dimming and fades. The fill
// covers the content area (the window size unless given) in the layer's colour; the colour's
// alpha is the node's opacity, so opacity actions fade the fill. Owns nothing beyond a layer.
#pragma once

#include "base/Math.hpp"
#include "scene/Layer.hpp"

namespace eng {

class LayerColor : public Layer {
    friend class Making;

public:
    // Window-sized. Autoreleased, like every create().
    static LayerColor* create(Color4 color);
    static LayerColor* create(Color4 color, float width, float height);

    const char* kind() const override { return "LayerColor"; }

    Color4 fillColor() const { return {color().r, color().g, color().b, opacity()}; }
    void setFillColor(Color4 c);

    void draw(Renderer& renderer, const Affine& toWorld, float alpha) const override;

protected:
    explicit LayerColor(Color4 color);
};

}  // namespace eng
