/*
 * Does the heavier arithmetic of the vector and affine types: length, rotation, composition,
 * inversion and bounding boxes. inverse() asks invertible() first, so it never divides by a zero
 * determinant.
 */
#include "base/Math.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace eng {

float Vec2::length() const { return std::sqrt(x * x + y * y); }

Affine Affine::rotation(float degrees) {
    const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(rad));
    const float s = static_cast<float>(std::sin(rad));
    // Clockwise: (1,0) turns towards (0,-1).
    return {c, -s, s, c, 0, 0};
}

Affine Affine::operator*(const Affine& n) const {
    // This transform's linear part also acts on n's translation: scaling(2, 2) * translation(3, 0)
    // gives tx = 6.
    return {a * n.a + c * n.b, b * n.a + d * n.b,        a * n.c + c * n.d,
            b * n.c + d * n.d, a * n.tx + c * n.ty + tx, b * n.tx + d * n.ty + ty};
}

bool Affine::invertible() const {
    const float det = determinant();
    // The limit applies to the determinant, not the scale: a uniform scale of 1e-7 gives 1e-14 and
    // counts as singular.
    return std::isfinite(det) && std::fabs(det) > 1e-12f;
}

Affine Affine::inverse() const {
    if (!invertible()) {
        // Collapse everything onto one point far outside any rectangle in use.
        constexpr float far = -std::numeric_limits<float>::max() / 4;
        return {0, 0, 0, 0, far, far};
    }
    const float det = determinant();
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation passes through the inverted linear part: scale 2 with tx = 6 gives ia =
    // 0.5 and tx = -3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Affine::applyToRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                       apply({r.maxX(), r.maxY()})};
    // Any corner can become an extreme after turning: {0, 0, 4, 2} rotated by 90 degrees becomes
    // about {0, -4, 2, 4}.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
