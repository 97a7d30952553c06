// The span blend in the widest steps the CPU offers, chosen at run time, beside the scalar
// per-pixel reference it must match byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng::span_blend {

enum class Op : std::uint8_t { copy, over, add };

// Blends src (or src[0] repeated, when `constant`) onto dst a whole vector at a time, with each
// source channel first scaled by factors[] / 255 (r, g, b, a) when `modulate`; returns how many
// leading pixels it did, leaving the rest (fewer than one vector) to the scalar reference.
// Returns 0 when the scalar reference is forced.
int wide(Op op, bool modulate, bool constant, std::uint32_t* dst, const std::uint32_t* src, int count,
         const unsigned factors[4]);

// Gathers the texels texels[(y >> 16) * stride + (x >> 16)] for x, y stepping by dx, dy from
// the given start, a whole vector at a time; every coordinate on the walk must lie inside the
// picture. Returns how many leading texels it fetched (0 when the scalar reference is forced).
int gather(std::uint32_t* out, const std::uint32_t* texels, int stride, std::int32_t x, std::int32_t y, std::int32_t dx,
           std::int32_t dy, int count);

// Which blend runs, for tests and benchmarks: kScalar forces the reference, a Highway target bit
// forces that target, kBest (the default) takes the best the CPU runs.
constexpr std::int64_t kScalar = 0;
constexpr std::int64_t kBest = -1;
void force(std::int64_t target);
// The wide targets compiled in that this CPU runs, best first.
std::vector<std::int64_t> targets();
std::string name(std::int64_t target);
// The target whose code wide() runs now (kScalar when the reference is forced).
std::int64_t running();

}  // namespace eng::span_blend
