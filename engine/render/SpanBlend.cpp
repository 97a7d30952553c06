#include "render/SpanBlend.hpp"

#include <cstdint>

// The wide kernels of every compiled target, each listed once at load by its own copy of the
// code below; the dispatch at the end picks among them.
#ifndef ENG_SPAN_BLEND_KERNELS
#define ENG_SPAN_BLEND_KERNELS
namespace eng::span_blend {
namespace {
struct Kernels {
    std::int64_t target;
    int (*blend)(int op, int flags, std::uint32_t* dst, const std::uint32_t* src, int count, const unsigned* factors);
    int (*gather)(std::uint32_t* out, const std::uint32_t* texels, int stride, std::int32_t x, std::int32_t y,
                  std::int32_t dx, std::int32_t dy, int count);
};
constexpr int kMaxKernels = 16;
Kernels g_kernels[kMaxKernels];
int g_kernelCount = 0;
int registerKernels(const Kernels& kernels) {
    if (g_kernelCount < kMaxKernels) g_kernels[g_kernelCount++] = kernels;
    return g_kernelCount;
}
}  // namespace
}  // namespace eng::span_blend
#endif

// Only targets whose CPU features the dispatch below can check are compiled.
#ifndef HWY_DISABLED_TARGETS
#define HWY_DISABLED_TARGETS (HWY_SVE_256 | HWY_SVE2_128 | HWY_AVX3_DL)
#endif

#undef HWY_TARGET_INCLUDE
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

// Whole vectors of the tag D from pixel `i` on; returns where they stop.
template <int O, bool Modulate, bool Constant, class D>
int BlendRun(D d32, int i, std::uint32_t* HWY_RESTRICT dst, const std::uint32_t* HWY_RESTRICT src, int count,
             const unsigned* factors) {
    const hn::Repartition<std::uint8_t, D> d8;
    const int n = static_cast<int>(hn::Lanes(d32));
    const auto lowFactors = hn::Set(d32, factors[0] | factors[2] << 16);
    const auto highFactors = hn::Set(d32, factors[1] | factors[3] << 16);
    const auto zero = hn::Zero(d32);
    const auto alphaMask = hn::Set(d32, 0xFF000000u);
    const auto c255 = hn::Set(d32, 255u);
    const auto constant = hn::Set(d32, src[0]);
    for (; i + n <= count; i += n) {
        auto s = Constant ? constant : hn::LoadU(d32, src + i);
        if constexpr (O != int(Op::copy)) {
            if (hn::AllTrue(d32, hn::Eq(s, zero))) continue;  // clear texels change nothing
        }
        if constexpr (Modulate) s = Scale(d32, s, lowFactors, highFactors);
        if constexpr (O == int(Op::copy)) {
            hn::StoreU(s, d32, dst + i);
        } else if constexpr (O == int(Op::add)) {
            const auto d = hn::BitCast(d8, hn::LoadU(d32, dst + i));
            hn::StoreU(hn::BitCast(d32, hn::SaturatedAdd(d, hn::BitCast(d8, s))), d32, dst + i);
        } else {
            if (hn::AllTrue(d32, hn::Eq(hn::And(s, alphaMask), alphaMask))) {
                hn::StoreU(s, d32, dst + i);  // opaque texels replace
                continue;
            }
            const auto inverse = hn::Sub(c255, hn::ShiftRight<24>(s));
            const auto both = hn::Or(inverse, hn::ShiftLeft<16>(inverse));
            // A 32-bit add, as the reference does: premultiplied channels never pass 255.
            hn::StoreU(hn::Add(s, Scale(d32, hn::LoadU(d32, dst + i), both, both)), d32, dst + i);
        }
    }
    return i;
}

// The span in the widest vectors, then what is left in vectors of 8 and of 4 pixels (each
// lane computes what the wide one would), so only the last three or fewer fall to the scalar
// reference: short spans of turned strands and particles are mostly tails.
template <int O, bool Modulate, bool Constant>
int BlendOp(std::uint32_t* HWY_RESTRICT dst, const std::uint32_t* HWY_RESTRICT src, int count,
            const unsigned* factors) {
    const hn::ScalableTag<std::uint32_t> d32;
    int i = BlendRun<O, Modulate, Constant>(d32, 0, dst, src, count, factors);
    if constexpr (hn::MaxLanes(decltype(d32)()) > 8)
        i = BlendRun<O, Modulate, Constant>(hn::CappedTag<std::uint32_t, 8>(), i, dst, src, count, factors);
    if constexpr (hn::MaxLanes(decltype(d32)()) > 4)
        i = BlendRun<O, Modulate, Constant>(hn::CappedTag<std::uint32_t, 4>(), i, dst, src, count, factors);
    return i;
}
#endif

int Blend(int op, int flags, std::uint32_t* dst, const std::uint32_t* src, int count, const unsigned* factors) {
#if HWY_TARGET == HWY_SCALAR
    // One lane per vector cannot split a pixel into 16-bit halves: the reference does it all.
    static_cast<void>(op), static_cast<void>(flags), static_cast<void>(dst), static_cast<void>(src);
    static_cast<void>(count), static_cast<void>(factors);
    return 0;
#else
    const bool modulate = flags & 1, constant = flags & 2;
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

#if HWY_TARGET != HWY_SCALAR
// Whole vectors of the tag D from texel `i` on; returns where they stop.
template <class DU>
int GatherRun(DU du, int i, std::uint32_t* out, const std::uint32_t* texels, int stride, std::int32_t x,
              std::int32_t y, std::int32_t dx, std::int32_t dy, int count) {
    const hn::RebindToSigned<DU> di;
    const int n = static_cast<int>(hn::Lanes(du));
    const auto iota = hn::Iota(di, 0);
    // Coordinates wrap as the scalar walk's 32-bit ones would; lanes that have run past the
    // walk's end are never used, so their wrapping is harmless.
    auto at = [](std::int32_t start, std::int32_t step, int k) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(start) +
                                         static_cast<std::uint32_t>(step) * static_cast<std::uint32_t>(k));
    };
    auto vx = hn::Add(hn::Set(di, at(x, dx, i)), hn::Mul(iota, hn::Set(di, dx)));
    auto vy = hn::Add(hn::Set(di, at(y, dy, i)), hn::Mul(iota, hn::Set(di, dy)));
    const auto stepX = hn::Set(di, at(0, dx, n));
    const auto stepY = hn::Set(di, at(0, dy, n));
    const auto vstride = hn::Set(di, stride);
    for (; i + n <= count; i += n) {
        const auto index = hn::Add(hn::Mul(hn::ShiftRight<16>(vy), vstride), hn::ShiftRight<16>(vx));
        hn::StoreU(hn::GatherIndex(du, texels, index), du, out + i);
        vx = hn::Add(vx, stepX);
        vy = hn::Add(vy, stepY);
    }
    return i;
}
#endif

int Gather(std::uint32_t* out, const std::uint32_t* texels, int stride, std::int32_t x, std::int32_t y, std::int32_t dx,
           std::int32_t dy, int count) {
#if HWY_TARGET == HWY_SCALAR
    static_cast<void>(out), static_cast<void>(texels), static_cast<void>(stride), static_cast<void>(x);
    static_cast<void>(y), static_cast<void>(dx), static_cast<void>(dy), static_cast<void>(count);
    return 0;
#else
    // As the blend: the widest vectors, then vectors of 8 and of 4 for what is left.
    const hn::ScalableTag<std::uint32_t> du;
    int i = GatherRun(du, 0, out, texels, stride, x, y, dx, dy, count);
    if constexpr (hn::MaxLanes(decltype(du)()) > 8)
        i = GatherRun(hn::CappedTag<std::uint32_t, 8>(), i, out, texels, stride, x, y, dx, dy, count);
    if constexpr (hn::MaxLanes(decltype(du)()) > 4)
        i = GatherRun(hn::CappedTag<std::uint32_t, 4>(), i, out, texels, stride, x, y, dx, dy, count);
    return i;
#endif
}

[[maybe_unused]] const int kListed = registerKernels({HWY_TARGET, &Blend, &Gather});

}  // namespace HWY_NAMESPACE
}  // namespace eng::span_blend
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
#include <algorithm>
#include <atomic>
#include <vector>

#if HWY_ARCH_X86
#include <cpuid.h>
#elif HWY_ARCH_ARM_A64
#include <sys/auxv.h>
#endif

namespace eng::span_blend {

namespace {

// The targets this CPU runs, as Highway's target bits, found from the CPU's own feature
// flags. Highway's shared library would do this too, but loading it times its clock for
// milliseconds at every start of the game; the wide code needs nothing else from it. A target
// is taken only when every feature its code may use is there.
std::int64_t cpuTargets() {
    std::int64_t found = 0;
#if HWY_ARCH_X86
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return 0;
    const unsigned c1 = c, d1 = d;
    unsigned b7 = 0;
    if (__get_cpuid_count(7, 0, &a, &b, &c, &d)) b7 = b;
    unsigned cx1 = 0;
    if (__get_cpuid(0x80000001u, &a, &b, &c, &d)) cx1 = c;
    auto all = [](unsigned word, unsigned bits) { return (word & bits) == bits; };
    // The vector registers' state is saved by the system: SSE and AVX, and the AVX-512 parts.
    unsigned long long xcr0 = 0;
    if (c1 & (1u << 27)) {
        unsigned lo = 0, hi = 0;
        __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
        xcr0 = (static_cast<unsigned long long>(hi) << 32) | lo;
    }
    const bool ssse3 = all(d1, 1u << 25 | 1u << 26) && all(c1, 1u << 0 | 1u << 9);
    const bool sse4 = ssse3 && all(c1, 1u << 1 | 1u << 19 | 1u << 20 | 1u << 25);
    const bool avx2 = sse4 && (xcr0 & 0x6) == 0x6 && all(c1, 1u << 12 | 1u << 22 | 1u << 28 | 1u << 29) &&
                      all(b7, 1u << 3 | 1u << 5 | 1u << 8) && (cx1 & (1u << 5));
    const bool avx3 = avx2 && (xcr0 & 0xE6) == 0xE6 && all(b7, 1u << 16 | 1u << 17 | 1u << 30 | 1u << 31);
    if (ssse3) found |= HWY_SSSE3;
    if (sse4) found |= HWY_SSE4;
    if (avx2) found |= HWY_AVX2;
    if (avx3) found |= HWY_AVX3;
#elif HWY_ARCH_ARM_A64
    found |= HWY_NEON;  // every 64-bit ARM CPU has it
#ifdef HWCAP_SVE
    if (getauxval(AT_HWCAP) & HWCAP_SVE) found |= HWY_SVE;
#endif
#ifdef HWCAP2_SVE2
    if ((getauxval(AT_HWCAP) & HWCAP_SVE) && (getauxval(AT_HWCAP2) & HWCAP2_SVE2)) found |= HWY_SVE2;
#endif
#endif
    return found;
}

// The compiled targets this CPU runs, best (lowest bit) first.
const std::vector<const Kernels*>& runnable() {
    static const std::vector<const Kernels*> list = [] {
        const std::int64_t cpu = cpuTargets();
        std::vector<const Kernels*> out;
        for (int i = 0; i < g_kernelCount; ++i)
            if (g_kernels[i].target & cpu) out.push_back(&g_kernels[i]);
        std::sort(out.begin(), out.end(), [](const Kernels* x, const Kernels* y) { return x->target < y->target; });
        return out;
    }();
    return list;
}

// The kernels wide() and gather() run; null for the scalar reference.
std::atomic<const Kernels*> g_chosen{nullptr};
std::atomic<bool> g_picked{false};

const Kernels* chosen() {
    if (!g_picked.load(std::memory_order_acquire)) {
        const std::vector<const Kernels*>& list = runnable();
        g_chosen.store(list.empty() ? nullptr : list.front(), std::memory_order_relaxed);
        g_picked.store(true, std::memory_order_release);
    }
    return g_chosen.load(std::memory_order_relaxed);
}

}  // namespace

int wide(Op op, bool modulate, bool constant, std::uint32_t* dst, const std::uint32_t* src, int count,
         const unsigned factors[4]) {
    const Kernels* k = chosen();
    return k ? k->blend(int(op), (modulate ? 1 : 0) | (constant ? 2 : 0), dst, src, count, factors) : 0;
}

int gather(std::uint32_t* out, const std::uint32_t* texels, int stride, std::int32_t x, std::int32_t y, std::int32_t dx,
           std::int32_t dy, int count) {
    const Kernels* k = chosen();
    return k ? k->gather(out, texels, stride, x, y, dx, dy, count) : 0;
}

void force(std::int64_t target) {
    const std::vector<const Kernels*>& list = runnable();
    const Kernels* pick = nullptr;
    if (target == kBest) pick = list.empty() ? nullptr : list.front();
    for (const Kernels* k : list)
        if (target > 0 && k->target == target) pick = k;
    g_chosen.store(pick, std::memory_order_relaxed);
    g_picked.store(true, std::memory_order_release);
}

std::vector<std::int64_t> targets() {
    std::vector<std::int64_t> out;
    for (const Kernels* k : runnable()) out.push_back(k->target);
    return out;
}

std::string name(std::int64_t target) { return target == kScalar ? "scalar" : hwy::TargetName(target); }

std::int64_t running() {
    const Kernels* k = chosen();
    return k ? k->target : kScalar;
}

}  // namespace eng::span_blend
#endif
