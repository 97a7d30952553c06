/*
 * Starts the tree walk at the root, which calls back into this renderer, and scales opacity bytes.
 */
#include "render/Renderer.hpp"

#include <algorithm>
#include <cmath>

#include "scene/Node.hpp"

namespace eng {

void Renderer::render(const Node& root, const Affine& parentToWorld, float alpha) {
    root.visit(*this, parentToWorld, alpha);
}

std::uint8_t Renderer::combineOpacity(std::uint8_t opacity, float alpha) {
    // Negated so that NaN also gives 0.
    if (!(alpha > 0)) return 0;
    if (alpha >= 1) return opacity;
    // 255 at 0.5 is 127.5, rounded to 128.
    return static_cast<std::uint8_t>(std::clamp(std::lround(opacity * alpha), 0L, 255L));
}

}  // namespace eng
