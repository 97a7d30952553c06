#include "director/Screen.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "director/Director.hpp"
#include "director/Transition.hpp"
#include "director/View.hpp"
#include "render/GlPainter.hpp"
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

namespace {
int pixels(float units) { return std::max(1, int(std::lround(units))); }
}  // namespace

Image captureScreen() {
    const Size design = Director::instance().windowSize();
    Canvas canvas(pixels(design.width), pixels(design.height));
    drawScreen(canvas);
    return canvas.snapshot();
}

bool presentScreen() {
    if (!GlPainter::contextCurrent()) return false;
    const Director& director = Director::instance();
    const Size design = director.windowSize();
    const View* view = director.view();
    const Size frame = view ? view->frameSize() : View::shared().frameSize();
    // One recording canvas for every frame: it is only ever recorded on, never drawn.
    static Canvas* recorder = nullptr;
    if (!recorder || recorder->width() != pixels(design.width) || recorder->height() != pixels(design.height)) {
        delete recorder;
        recorder = new Canvas(pixels(design.width), pixels(design.height), Canvas::Mode::record);
    }
    drawScreen(*recorder);
    const std::vector<Canvas::Command> calls = recorder->takeRecording();
    GlPainter::instance().draw(calls, {float(recorder->width()), float(recorder->height())}, pixels(frame.width),
                               pixels(frame.height));
    return true;
}

}  // namespace eng
