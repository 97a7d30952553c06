// Renderer: draws a node tree into a Canvas, on demand. `render(root)` asks the root to visit
// itself; Node::visit walks the subtree in draw order (negative z first, then the node, then
// the rest), skips hidden subtrees and hands each node its content-to-design transform and
// the opacity factor inherited from cascading ancestors.
//
// What a node draws is up to its draw(): sprites, colour layers and particle systems put
// their quads on `canvas()`. A node that clips its subtree (a scroll view) overrides visit()
// to bracket the walk with pushClip/popClip. Ownership: the renderer borrows the canvas and
// the tree for the duration of a call and keeps nothing.
#pragma once

#include <cstdint>

#include "base/Math.hpp"
#include "render/Canvas.hpp"

namespace eng {

class Node;

class Renderer {
public:
    explicit Renderer(Canvas& canvas) : m_canvas(canvas) {}

    Canvas& canvas() { return m_canvas; }

    // Draws `root` and its subtree. `parentToWorld` is where the root's parent space sits in
    // design space (identity for a scene, or for a subtree drawn as if its parent were the
    // screen); `alpha` in [0, 1] multiplies every opacity.
    void render(const Node& root, const Affine& parentToWorld = Affine::identity(), float alpha = 1);

    // Design-space rectangle that the drawing of a subtree stays inside; pairs must nest.
    void pushClip(const Rect& designRect) { m_canvas.pushClip(designRect); }
    void popClip() { m_canvas.popClip(); }

    // A node's opacity (0-255) times an inherited factor in [0, 1], rounded: what a draw()
    // hands to the canvas.
    static std::uint8_t combineOpacity(std::uint8_t opacity, float alpha);

private:
    Canvas& m_canvas;
};

}  // namespace eng
