#include "director/Screen.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "director/Director.hpp"
#include "director/Transition.hpp"
#include "render/Renderer.hpp"
#include "scene/Scene.hpp"

namespace eng {

namespace {
std::uint8_t toByte(double fraction) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255));
}
}  // namespace

void drawScreen(Canvas& canvas) {
    canvas.clear({0, 0, 0, 255});
    const Director& director = Director::instance();
    Renderer renderer(canvas);
    Scene* incoming = director.runningScene();
    const Transition* transition = director.transition();
    Scene* outgoing = director.outgoingScene();
    if (!transition) {
        if (incoming) renderer.render(*incoming);
        return;
    }
    const double p = director.transitionProgress();
    if (transition->kind() == TransitionKind::Fade) {
        const Color3 c = transition->color();
        const bool firstHalf = p < 0.5;
        Scene* shown = firstHalf ? outgoing : incoming;
        if (shown) renderer.render(*shown);
        const std::uint8_t cover = toByte(firstHalf ? p * 2 : (1 - p) * 2);
        canvas.fillRect(Rect(0, 0, float(canvas.width()), float(canvas.height())), {c.r, c.g, c.b, cover});
        return;
    }
    if (outgoing) renderer.render(*outgoing);
    if (incoming) {
        Canvas layer(canvas.width(), canvas.height(), canvas.mode());
        layer.clear({0, 0, 0, 0});
        Renderer layerRenderer(layer);
        layerRenderer.render(*incoming);
        canvas.composite(std::move(layer), toByte(p));
    }
}

Image captureScreen() {
    const Size design = Director::instance().windowSize();
    Canvas canvas(std::max(1, int(std::lround(design.width))), std::max(1, int(std::lround(design.height))));
    drawScreen(canvas);
    return canvas.snapshot();
}

}  // namespace eng
