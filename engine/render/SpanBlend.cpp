/*
 * Blends and samples runs of 32-bit pixels with Highway vectors. The upper part is compiled once
 * per CPU target, the HWY_ONCE part a single time; there wide() and gather() dispatch to the copy
 * that suits the running CPU. Each returns how many leading pixels it finished, and the caller
 * must do the rest. force() steers both through g_scalar and Highway's own target mask.
 */
#include "render/SpanBlend.hpp"

#undef HWY_TARGET_INCLUDE
// foreach_target.h includes the file named here again for each target, so this must stay this
// file's own include path.
#define HWY_TARGET_INCLUDE "render/SpanBlend.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#include "hwy/highway.h"

HWY_BEFORE_NAMESPACE();
namespace eng::span_blend {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Each pixel is one 32-bit lane seen as two 16-bit lanes; masking and shifting split its
// channels into (r, b) and (g, a) pairs, one per 16-bit lane, with no shuffles across lanes.
// A product of two bytes fits a 16-bit lane and the rounding below never carries out of it,
// so every lane gives exactly the scalar reference's per-channel result.
#if HWY_TARGET != HWY_SCALAR
template <class D16, class V16>
HWY_INLINE V16 Div255(D16 d16, V16 x) {
    // Rounded x / 255 without a division. For 255 * 128 = 32640, adding 128 gives 32768, adding
    // its high byte gives 32896, and the shift leaves 128. The largest product, 65025, reaches
    // 65407 on the way, still inside 16 bits.
    x = hn::Add(x, hn::Set(d16, 128));
    return hn::ShiftRight<8>(hn::Add(x, hn::ShiftRight<8>(x)));
}

// Multiplies the four channels of each pixel by their factors / 255. lowFactors carries the r and
// b factors in its 16-bit halves, highFactors those for g and a.
template <class D32, class V32>
HWY_INLINE V32 Scale(D32 d32, V32 p, V32 lowFactors, V32 highFactors) {
    const hn::Repartition<std::uint16_t, D32> d16;
    const auto p16 = hn::BitCast(d16, p);
    const auto lo = Div255(d16, hn::Mul(hn::And(p16, hn::Set(d16, 0xFF)), hn::BitCast(d16, lowFactors)));
    const auto hi = Div255(d16, hn::Mul(hn::ShiftRight<8>(p16), hn::BitCast(d16, highFactors)));
    // Each result is at most 255, so the shifted g and a bytes never overlap r and b.
    return hn::BitCast(d32, hn::Or(lo, hn::ShiftLeft<8>(hi)));
}

// Operation, modulation and constant source are template parameters, so the loop does not test
// them per vector. Only whole vectors are done: with 8 lanes and a count of 21 it returns 16.
template <int O, bool Modulate, bool Constant>
int BlendOp(std::uint32_t* HWY_RESTRICT dst, const std::uint32_t* HWY_RESTRICT src, int count,
            const unsigned* factors) {
    const hn::ScalableTag<std::uint32_t> d32;
    const hn::Repartition<std::uint8_t, decltype(d32)> d8;
    const int n = static_cast<int>(hn::Lanes(d32));
    const auto lowFactors = hn::Set(d32, factors[0] | factors[2] << 16);
    const auto highFactors = hn::Set(d32, factors[1] | factors[3] << 16);
    const auto zero = hn::Zero(d32);
    const auto alphaMask = hn::Set(d32, 0xFF000000u);
    const auto c255 = hn::Set(d32, 255u);
    // Read whatever the count or Constant, so src must point to at least one pixel.
    const auto constant = hn::Set(d32, src[0]);
    int i = 0;
    for (; i + n <= count; i += n) {
        auto s = Constant ? constant : hn::LoadU(d32, src + i);
        // Copy must write clear texels as well, so only the other operations may skip them.
        if constexpr (O != int(Op::copy)) {
            if (hn::AllTrue(d32, hn::Eq(s, zero))) continue;  // clear texels change nothing
        }
        if constexpr (Modulate) s = Scale(d32, s, lowFactors, highFactors);
        if constexpr (O == int(Op::copy)) {
            hn::StoreU(s, d32, dst + i);
        } else if constexpr (O == int(Op::add)) {
            const auto d = hn::BitCast(d8, hn::LoadU(d32, dst + i));
            // Saturates per byte: 200 + 100 stops at 255 instead of carrying into the next
            // channel.
            hn::StoreU(hn::BitCast(d32, hn::SaturatedAdd(d, hn::BitCast(d8, s))), d32, dst + i);
        } else {
            // Tested after modulation, so an opaque source that the factors have faded is still
            // blended.
            if (hn::AllTrue(d32, hn::Eq(hn::And(s, alphaMask), alphaMask))) {
                hn::StoreU(s, d32, dst + i);  // opaque texels replace
                continue;
            }
            // 255 minus the source alpha, repeated in both 16-bit halves so that Scale() applies
            // it to all four channels. With alpha 128 the factor is 127, and a destination channel
            // of 200 contributes 100.
            const auto inverse = hn::Sub(c255, hn::ShiftRight<24>(s));
            const auto both = hn::Or(inverse, hn::ShiftLeft<16>(inverse));
            // A 32-bit add, as the reference does: premultiplied channels never pass 255.
            hn::StoreU(hn::Add(s, Scale(d32, hn::LoadU(d32, dst + i), both, both)), d32, dst + i);
        }
    }
    return i;
}
#endif

// Turns the run-time operation and flags (bit 0 modulate, bit 1 constant) into one of twelve
// BlendOp instances.
int Blend(int op, int flags, std::uint32_t* dst, const std::uint32_t* src, int count, const unsigned* factors) {
#if HWY_TARGET == HWY_SCALAR
    // One lane per vector cannot split a pixel into 16-bit halves: the reference does it all.
    static_cast<void>(op), static_cast<void>(flags), static_cast<void>(dst), static_cast<void>(src);
    static_cast<void>(count), static_cast<void>(factors);
    return 0;
#else
    const bool modulate = flags & 1, constant = flags & 2;
    // The operation arrives as an integral_constant, so its value can serve as a template
    // argument.
    auto pick = [&](auto o) {
        constexpr int O = decltype(o)::value;
        if (modulate)
            return constant ? BlendOp<O, true, true>(dst, src, count, factors)
                            : BlendOp<O, true, false>(dst, src, count, factors);
        return constant ? BlendOp<O, false, true>(dst, src, count, factors)
                        : BlendOp<O, false, false>(dst, src, count, factors);
    };
    switch (op) {
        case int(Op::copy): return pick(std::integral_constant<int, int(Op::copy)>{});
        case int(Op::over): return pick(std::integral_constant<int, int(Op::over)>{});
        default: return pick(std::integral_constant<int, int(Op::add)>{});
    }
#endif
}

// Coordinates are 16.16 fixed point: x = 98304 is 1.5 and picks column 1. Lane k starts k steps
// along the walk, and each round moves all lanes on by n steps.
int Gather(std::uint32_t* out, const std::uint32_t* texels, int stride, std::int32_t x, std::int32_t y, std::int32_t dx,
           std::int32_t dy, int count) {
#if HWY_TARGET == HWY_SCALAR
    static_cast<void>(out), static_cast<void>(texels), static_cast<void>(stride), static_cast<void>(x);
    static_cast<void>(y), static_cast<void>(dx), static_cast<void>(dy), static_cast<void>(count);
    return 0;
#else
    const hn::ScalableTag<std::uint32_t> du;
    const hn::RebindToSigned<decltype(du)> di;
    const int n = static_cast<int>(hn::Lanes(du));
    const auto iota = hn::Iota(di, 0);
    // Lanes that have run past the walk's end are never used, so their wrapping is harmless.
    auto vx = hn::Add(hn::Set(di, x), hn::Mul(iota, hn::Set(di, dx)));
    auto vy = hn::Add(hn::Set(di, y), hn::Mul(iota, hn::Set(di, dy)));
    // Multiplied as unsigned because signed overflow is undefined. With dx = 65536 and 8 lanes the
    // step is 524288, eight columns.
    const auto stepX = hn::Set(di, static_cast<std::int32_t>(static_cast<std::uint32_t>(dx) * std::uint32_t(n)));
    const auto stepY = hn::Set(di, static_cast<std::int32_t>(static_cast<std::uint32_t>(dy) * std::uint32_t(n)));
    const auto vstride = hn::Set(di, stride);
    int i = 0;
    for (; i + n <= count; i += n) {
        // Computed in signed 32-bit lanes, so the largest texel index must fit there.
        const auto index = hn::Add(hn::Mul(hn::ShiftRight<16>(vy), vstride), hn::ShiftRight<16>(vx));
        hn::StoreU(hn::GatherIndex(du, texels, index), du, out + i);
        vx = hn::Add(vx, stepX);
        vy = hn::Add(vy, stepY);
    }
    return i;
#endif
}

// Each target's copy returns its own bit, which is how running() learns what dispatch would pick.
std::int64_t Target() { return HWY_TARGET; }

}  // namespace HWY_NAMESPACE
}  // namespace eng::span_blend
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
#include <algorithm>
#include <atomic>
#include <vector>

namespace eng::span_blend {

// These tables hold one function per compiled target, which is why the scalar pass needs its stubs
// returning 0.
HWY_EXPORT(Blend);
HWY_EXPORT(Target);
HWY_EXPORT(Gather);

namespace {
// Guards no other data, so relaxed loads are enough.
std::atomic<bool> g_scalar{false};
}

int wide(Op op, bool modulate, bool constant, std::uint32_t* dst, const std::uint32_t* src, int count,
         const unsigned factors[4]) {
    if (g_scalar.load(std::memory_order_relaxed)) return 0;
    // The flag bits must match those Blend() unpacks.
    return HWY_DYNAMIC_DISPATCH(Blend)(int(op), (modulate ? 1 : 0) | (constant ? 2 : 0), dst, src, count, factors);
}

int gather(std::uint32_t* out, const std::uint32_t* texels, int stride, std::int32_t x, std::int32_t y, std::int32_t dx,
           std::int32_t dy, int count) {
    if (g_scalar.load(std::memory_order_relaxed)) return 0;
    return HWY_DYNAMIC_DISPATCH(Gather)(out, texels, stride, x, y, dx, dy, count);
}

void force(std::int64_t target) {
    g_scalar = target == kScalar;
    // Passing 0 lifts any earlier restriction. kScalar and kBest both end up here with 0; g_scalar
    // tells them apart.
    hwy::SetSupportedTargetsForTest(target > 0 ? target : 0);
}

std::vector<std::int64_t> targets() {
    std::vector<std::int64_t> wide = hwy::SupportedAndGeneratedTargets();
    // The one-lane target does no pixels here, so it does not count as wide.
    std::erase(wide, std::int64_t{HWY_SCALAR});
    return wide;
}

std::string name(std::int64_t target) { return target == kScalar ? "scalar" : hwy::TargetName(target); }

std::int64_t running() { return g_scalar ? kScalar : HWY_DYNAMIC_DISPATCH(Target)(); }

}  // namespace eng::span_blend
#endif
