// Frames drawn as the game draws them: the screen into a 768x1024 canvas at the default thread
// setting, its pixels read back, once per pass; `wide` false forces the scalar span reference,
// to stand beside the wide blend the CPU runs best. Time these in real time: the render
// threads do the drawing.
#pragma once

#include <benchmark/benchmark.h>

#include "director/Screen.hpp"
#include "render/Canvas.hpp"
#include "render/SpanBlend.hpp"

namespace lumesca::bench {

inline void DrawScreenFrames(benchmark::State& state, bool wide) {
    eng::span_blend::force(wide ? eng::span_blend::kBest : eng::span_blend::kScalar);
    state.SetLabel(eng::span_blend::name(eng::span_blend::running()));
    eng::Canvas canvas(768, 1024);
    for (auto _ : state) {
        eng::drawScreen(canvas);
        benchmark::DoNotOptimize(canvas.premultiplied().data());
    }
    eng::span_blend::force(eng::span_blend::kBest);
}

}  // namespace lumesca::bench
