#include "common/DesignSpace.hpp"

#include "scene/WindowSize.hpp"

namespace lumesca {

float DesignScaleX() {
    const eng::Size w = eng::windowSize();
    return w.width / (w.width < w.height ? kDesignWidth : kDesignHeight);
}

float DesignScaleY() {
    const eng::Size w = eng::windowSize();
    return w.height / (w.width > w.height ? kDesignWidth : kDesignHeight);
}

float DesignScale() { return (DesignScaleX() + DesignScaleY()) / 2; }

eng::Vec2 DesignPoint(float x, float y) { return {x * DesignScaleX(), y * DesignScaleY()}; }

eng::Vec2 DesignPoint(TablePoint p) {
    return {static_cast<float>(p.x * DesignScaleX()), static_cast<float>(p.y * DesignScaleY())};
}

float Times(double factor, float scale) { return static_cast<float>(factor * scale); }

}  // namespace lumesca
