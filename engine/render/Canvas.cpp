#include "render/Canvas.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#include "render/BandPool.hpp"
#include "render/SpanBlend.hpp"
#include "render/Texture.hpp"

namespace eng {

namespace {

// x / 255 rounded to nearest, exact for x in [0, 255 * 255].
inline unsigned div255(unsigned x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}
inline std::uint8_t mul8(unsigned c, unsigned f) { return static_cast<std::uint8_t>(div255(c * f)); }

Pixel premultiply(Color4 c) { return {mul8(c.r, c.a), mul8(c.g, c.a), mul8(c.b, c.a), c.a}; }

// Per-channel factors in [0, 255] applied to premultiplied source texels.
struct Factors {
    unsigned r = 255, g = 255, b = 255, a = 255;
    bool identity() const { return r == 255 && g == 255 && b == 255 && a == 255; }
    bool uniform() const { return r == a && g == a && b == a; }
};

enum class Kind { copy, over, add };
// How source texels are scaled before blending: not at all, by one factor (opacity alone),
// or per channel (a tint).
enum class Mod { none, uniform, channels };

// The inner loops treat a pixel as one 32-bit word and work on two channels at a time, each
// in its own 16-bit lane; the lane arithmetic gives exactly the per-channel div255 results.
static_assert(sizeof(Pixel) == 4, "a pixel is four bytes");
static_assert(std::endian::native == std::endian::little, "the channel lanes assume little-endian words");
constexpr std::uint32_t kLanes = 0x00FF00FFu;

inline std::uint32_t word(const Pixel& p) { return std::bit_cast<std::uint32_t>(p); }
inline void setWord(Pixel& p, std::uint32_t w) { p = std::bit_cast<Pixel>(w); }

// Rounds each 16-bit lane (a product of two bytes) to byte / 255: lanes (0,2) -> bytes (0,2).
inline std::uint32_t roundLanesLow(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}
// The same, landing in bytes (1,3).
inline std::uint32_t roundLanesHigh(std::uint32_t x) {
    x += 0x00800080u;
    return (x + ((x >> 8) & kLanes)) & ~kLanes;
}
// Every channel times f / 255, rounded.
inline std::uint32_t scaleAll(std::uint32_t p, std::uint32_t f) {
    return roundLanesLow((p & kLanes) * f) | roundLanesHigh(((p >> 8) & kLanes) * f);
}
// Each channel times its own factor / 255, rounded.
inline std::uint32_t scaleEach(std::uint32_t p, const Factors& f) {
    const std::uint32_t rb = (p & 0xFFu) * f.r | (((p >> 16) & 0xFFu) * f.b) << 16;
    const std::uint32_t ga = ((p >> 8) & 0xFFu) * f.g | ((p >> 24) * f.a) << 16;
    return roundLanesLow(rb) | roundLanesHigh(ga);
}
// Channel-wise d + s, saturating at 255.
inline std::uint32_t addSaturated(std::uint32_t d, std::uint32_t s) {
    const std::uint32_t lo = (d & kLanes) + (s & kLanes);
    const std::uint32_t hi = ((d >> 8) & kLanes) + ((s >> 8) & kLanes);
    const std::uint32_t loOver = lo & 0x01000100u;
    const std::uint32_t hiOver = hi & 0x01000100u;
    return ((lo | (loOver - (loOver >> 8))) & kLanes) | (((hi | (hiOver - (hiOver >> 8))) & kLanes) << 8);
}

template <Kind K, Mod M>
inline void put(Pixel& dst, Pixel src, const Factors& f) {
    std::uint32_t s = word(src);
    if constexpr (K != Kind::copy) {
        if (s == 0) return;  // a clear texel changes nothing
    }
    if constexpr (M == Mod::uniform) s = scaleAll(s, f.a);
    if constexpr (M == Mod::channels) s = scaleEach(s, f);
    if constexpr (K == Kind::copy) {
        setWord(dst, s);
    } else if constexpr (K == Kind::over) {
        const std::uint32_t sa = s >> 24;
        if (sa == 255) {
            setWord(dst, s);
            return;
        }
        // Premultiplied source never exceeds its alpha, so no channel of the sum passes 255.
        setWord(dst, s + scaleAll(word(dst), 255u - sa));
    } else {
        setWord(dst, addSaturated(word(dst), s));
    }
}

// Blends `count` source texels (or one texel `count` times, when Constant) onto dst: whole
// vectors through the wide blend, the rest (and everything, when the scalar reference is
// forced) through put(). A uniform factor is the per-channel one with four equal channels.
template <Kind K, Mod M, bool Constant>
void blendSpan(Pixel* dst, const Pixel* src, int count, const Factors& f) {
    constexpr span_blend::Op op =
        K == Kind::copy ? span_blend::Op::copy : (K == Kind::over ? span_blend::Op::over : span_blend::Op::add);
    const unsigned factors[4] = {f.r, f.g, f.b, f.a};
    int i = span_blend::wide(op, M != Mod::none, Constant, reinterpret_cast<std::uint32_t*>(dst),
                             reinterpret_cast<const std::uint32_t*>(src), count, factors);
    for (; i < count; ++i) put<K, M>(dst[i], Constant ? src[0] : src[i], f);
}

// Calls fn with the blend kind and the modulation as compile-time constants, so each inner
// loop is compiled without per-pixel branches on them.
template <class Fn>
void dispatch(Kind kind, Mod mod, Fn&& fn) {
    auto withMod = [&](auto k) {
        switch (mod) {
            case Mod::none: fn(k, std::integral_constant<Mod, Mod::none>{}); break;
            case Mod::uniform: fn(k, std::integral_constant<Mod, Mod::uniform>{}); break;
            case Mod::channels: fn(k, std::integral_constant<Mod, Mod::channels>{}); break;
        }
    };
    switch (kind) {
        case Kind::copy: withMod(std::integral_constant<Kind, Kind::copy>{}); break;
        case Kind::over: withMod(std::integral_constant<Kind, Kind::over>{}); break;
        case Kind::add: withMod(std::integral_constant<Kind, Kind::add>{}); break;
    }
}

Mod modulationOf(const Factors& f) { return f.identity() ? Mod::none : (f.uniform() ? Mod::uniform : Mod::channels); }

// Narrows [lo, hi) to the pixel columns i (of one row) where f0 + k*i lies in [0, length).
void limitSpan(double f0, double k, double length, double& lo, double& hi) {
    if (k == 0) {
        if (!(f0 >= 0 && f0 < length)) hi = lo;
        return;
    }
    const double a = -f0 / k;
    const double b = (length - f0) / k;
    if (k > 0) {
        // i in [a, b)
        lo = std::max(lo, std::ceil(a));
        hi = std::min(hi, std::ceil(b));
    } else {
        // i in (b, a]
        lo = std::max(lo, std::floor(b) + 1);
        hi = std::min(hi, std::floor(a) + 1);
    }
}

// Floor of a / b for b > 0.
inline std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && a < 0); }

// Narrows [a, b) to the steps i where (start + step * i) >> 16 lies in [lo, hi], both inclusive.
void unclampedRun(std::int64_t start, std::int64_t step, int lo, int hi, int& a, int& b) {
    const std::int64_t first = std::int64_t{lo} << 16;            // lowest coordinate inside
    const std::int64_t last = (std::int64_t{hi} << 16) + 0xFFFF;  // highest coordinate inside
    if (step == 0) {
        if (start < first || start > last) b = a;
        return;
    }
    // first <= start + step * i <= last, solved for i.
    std::int64_t from, to;
    if (step > 0) {
        from = -floorDiv(start - first, step);  // ceil((first - start) / step)
        to = floorDiv(last - start, step);
    } else {
        from = -floorDiv(last - start, -step);
        to = floorDiv(start - first, -step);
    }
    a = static_cast<int>(std::clamp<std::int64_t>(from, a, b));
    b = static_cast<int>(std::clamp<std::int64_t>(to + 1, a, b));
}

inline int clampToInt(double v, int lo, int hi) {
    if (std::isnan(v)) return lo;  // a degenerate transform covers nothing
    return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
}

// Walks the pixels of the box [x0, x1) x [y0, y1) whose centres fall inside the quad
// (0,0)-(quad) mapped by `toWorld`, calling span(row, firstColumn, count, u0, v0, du, dv) with
// the quad's local coordinates at the first centre and their step per column.
// The texels a picture is read from: its premultiplied pixels and the rectangle of them that
// a draw may reach.
struct TexelWindow {
    const Pixel* texels;
    int width;  // of the whole picture, in texels
    int sMin, sMax, tMin, tMax;
};

// A scaled or turned span: the nearest texels gathered a chunk at a time, then blended. The
// walk is a straight line, so the pixels whose texel needs no clamping form one run, found once
// per chunk; only the few at its ends are clamped. Texel coordinates are 16.16 fixed point.
template <Kind K, Mod M>
void walkSpan(Pixel* dst, int count, std::int64_t s, std::int64_t t, std::int64_t ds, std::int64_t dt,
              const TexelWindow& w, const Factors& f) {
    const Pixel* texels = w.texels;
    const int texW = w.width;
    const int sMin = w.sMin, sMax = w.sMax, tMin = w.tMin, tMax = w.tMax;
    constexpr int kChunk = 128;
    Pixel gathered[kChunk];
    std::int64_t sx = s, sy = t;
    for (int done = 0; done < count; done += kChunk) {
        const int n = std::min(kChunk, count - done);
        int a = 0, b = n;
        unclampedRun(sx, ds, sMin, sMax, a, b);
        unclampedRun(sy, dt, tMin, tMax, a, b);
        auto clamped = [&](int i) {
            const int tx = std::clamp(static_cast<int>((sx + ds * i) >> 16), sMin, sMax);
            const int ty = std::clamp(static_cast<int>((sy + dt * i) >> 16), tMin, tMax);
            gathered[i] = texels[static_cast<size_t>(ty) * texW + tx];
        };
        int i = 0;
        for (; i < a; ++i) clamped(i);
        std::int64_t x = sx + ds * i, y = sy + dt * i;
        // Inside a picture under 32768 texels a side every coordinate, and every index, fits
        // 32 bits, and so does a step that stays inside for two texels or more.
        constexpr std::int64_t kFits = std::int64_t{1} << 30;
        if (b - i >= 2 && sMax < 32767 && tMax < 32767 && std::abs(ds) < kFits && std::abs(dt) < kFits) {
            const int fetched = span_blend::gather(reinterpret_cast<std::uint32_t*>(gathered + i),
                                                   reinterpret_cast<const std::uint32_t*>(texels), texW,
                                                   static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                                                   static_cast<std::int32_t>(ds), static_cast<std::int32_t>(dt), b - i);
            i += fetched;
            x += ds * fetched;
            y += dt * fetched;
        }
        for (; i < b; ++i, x += ds, y += dt)
            gathered[i] = texels[static_cast<size_t>(y >> 16) * texW + static_cast<size_t>(x >> 16)];
        for (i = std::max(i, a); i < n; ++i) clamped(i);
        sx += ds * n;
        sy += dt * n;
        blendSpan<K, M, false>(dst + done, gathered, n, f);
    }
}

template <class Span>
void scanQuad(int frameHeight, Size quad, const Affine& toWorld, int x0, int y0, int x1, int y1, Span&& span) {
    if (x0 >= x1 || y0 >= y1 || !(quad.width > 0) || !(quad.height > 0) || !toWorld.invertible()) return;
    const Affine inv = toWorld.inverse();
    const double ia = inv.a, ib = inv.b, ic = inv.c, id = inv.d, itx = inv.tx, ity = inv.ty;
    for (int row = y0; row < y1; ++row) {
        const double yc = frameHeight - 0.5 - row;
        const double u0 = ia * 0.5 + ic * yc + itx;  // local coordinates at column 0's centre
        const double v0 = ib * 0.5 + id * yc + ity;
        double lo = x0, hi = x1;
        limitSpan(u0, ia, quad.width, lo, hi);
        limitSpan(v0, ib, quad.height, lo, hi);
        if (!(lo < hi)) continue;
        const int first = static_cast<int>(lo);
        const int count = static_cast<int>(hi) - first;
        span(row, first, count, u0 + ia * first, v0 + ib * first, ia, ib);
    }
}

// Rows below which a band costs more to hand out than it saves.
constexpr int kMinBandRows = 32;
// More calls than this waiting are carried out at once, so a canvas nobody reads stays small.
constexpr std::size_t kMaxPending = 4096;
}  // namespace

Canvas::Canvas(int width, int height, Mode mode) : m_width(width), m_height(height), m_mode(mode) {
    assert(width > 0 && height > 0 && "a canvas needs a positive size");
    if (m_mode == Mode::draw) m_frame = Image(width, height, Pixel{0, 0, 0, 255});
}

void Canvas::setThreads(int threads) {
    assert(threads >= 0 && "setThreads: 0 for the machine's cores, else a count");
    setRenderThreads(threads);
}

int Canvas::threads() { return renderThreads(); }

bool Canvas::deferring() const { return m_mode == Mode::record || (threads() > 1 && height() >= 2 * kMinBandRows); }

std::vector<Canvas::Command> Canvas::takeRecording() {
    std::vector<Command> out;
    out.swap(m_pending);
    return out;
}

void Canvas::flush() const {
    if (m_frame.width() == 0) m_frame = Image(m_width, m_height, Pixel{0, 0, 0, 255});
    if (m_pending.empty()) return;
    // A layer laid over is carried out whole before the bands read its pixels.
    for (const Command& c : m_pending)
        if (c.layer) c.layer->flush();
    const int bands = std::min(threads(), height() / kMinBandRows);
    const int h = height();
    // The rows each call can touch, worked out once: a band passes over the calls that miss
    // it without their set-up. A picture or quad touches no row outside its bounding box.
    m_pendingRows.resize(m_pending.size());
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        const Command& c = m_pending[i];
        int y0 = c.clip.y0, y1 = c.clip.y1;
        if (c.op == Command::Op::texture || c.op == Command::Op::quad) {
            const Box box = boxOf(c.toWorld.applyToRect(Rect(0, 0, c.quad.width, c.quad.height)));
            y0 = std::max(y0, box.y0);
            y1 = std::min(y1, box.y1);
        }
        m_pendingRows[i] = {y0, y1};
    }
    BandPool::instance().run(std::max(1, bands), [&](int band) {
        const int y0 = static_cast<int>(static_cast<long long>(h) * band / bands);
        const int y1 = static_cast<int>(static_cast<long long>(h) * (band + 1) / bands);
        for (std::size_t i = 0; i < m_pending.size(); ++i) {
            if (m_pendingRows[i].first >= y1 || m_pendingRows[i].second <= y0) continue;
            const Command& c = m_pending[i];
            const Box clip{c.clip.x0, std::max(c.clip.y0, y0), c.clip.x1, std::min(c.clip.y1, y1)};
            if (!clip.empty()) run(c, clip);
        }
    });
    m_pending.clear();
}

void Canvas::run(const Command& c, Box clip) const {
    switch (c.op) {
        case Command::Op::texture: rasterTexture(clip, *c.texture, c.texRect, c.quad, c.toWorld, c.paint); break;
        case Command::Op::quad: rasterQuad(clip, c.quad, c.toWorld, c.color, c.paint.blend); break;
        case Command::Op::clear: {
            const Pixel fill = premultiply(c.color);
            for (int row = clip.y0; row < clip.y1; ++row)
                std::fill_n(&m_frame.at(clip.x0, row), clip.x1 - clip.x0, fill);
            break;
        }
        case Command::Op::composite: compositeRows(*c.layer, clip, c.color.a); break;
    }
}

void Canvas::clear(Color4 color) {
    if (deferring()) {
        m_pending.clear();  // everything waiting would be painted over
        Command c;
        c.op = Command::Op::clear;
        c.color = color;
        c.clip = {0, 0, width(), height()};
        m_pending.push_back(std::move(c));
        return;
    }
    std::fill_n(m_frame.data(), size_t(width()) * size_t(height()), premultiply(color));
}

Canvas::Box Canvas::boxOf(const Rect& r) const {
    // Pixel centres inside [minX, maxX) x [minY, maxY); rows count down from the top.
    const double h = height();
    Box b;
    b.x0 = clampToInt(std::ceil(r.minX() - 0.5), 0, width());
    b.x1 = clampToInt(std::ceil(r.maxX() - 0.5), 0, width());
    b.y0 = clampToInt(std::floor(h - 0.5 - r.maxY()) + 1, 0, height());
    b.y1 = clampToInt(std::floor(h - 0.5 - r.minY()) + 1, 0, height());
    return b;
}

void Canvas::pushClip(const Rect& rect) {
    Box b = boxOf(rect);
    const Box top = clipBox();
    b.x0 = std::max(b.x0, top.x0);
    b.y0 = std::max(b.y0, top.y0);
    b.x1 = std::max(b.x0, std::min(b.x1, top.x1));
    b.y1 = std::max(b.y0, std::min(b.y1, top.y1));
    m_clips.push_back(b);
}

void Canvas::popClip() {
    assert(!m_clips.empty() && "popClip without a matching pushClip");
    if (!m_clips.empty()) m_clips.pop_back();
}

void Canvas::drawTexture(const Texture& texture, const Affine& toWorld, const Paint& paint) {
    drawTexture(texture, Rect(0, 0, float(texture.pixelsWide()), float(texture.pixelsHigh())), texture.contentSize(),
                toWorld, paint);
}

void Canvas::drawTexture(const Texture& texture, const Rect& texRect, Size quad, const Affine& toWorld,
                         const Paint& paint) {
    if (paint.opacity == 0 || texture.pixelsWide() == 0 || texture.pixelsHigh() == 0) return;
    if (!(texRect.size.width > 0) || !(texRect.size.height > 0)) return;
    if (!deferring()) {
        rasterTexture(clipBox(), texture, texRect, quad, toWorld, paint);
        return;
    }
    if (m_mode == Mode::draw && m_pending.size() >= kMaxPending) flush();
    Command c;
    c.op = Command::Op::texture;
    c.texture = const_cast<Texture*>(&texture);  // kept alive until drawn; never changed
    c.texRect = texRect;
    c.quad = quad;
    c.toWorld = toWorld;
    c.paint = paint;
    c.clip = clipBox();
    m_pending.push_back(std::move(c));
}

void Canvas::rasterTexture(Box clip, const Texture& texture, const Rect& texRect, Size quad, const Affine& toWorld,
                           const Paint& paint) const {
    Factors f;
    f.r = div255(unsigned{paint.tint.r} * paint.opacity);
    f.g = div255(unsigned{paint.tint.g} * paint.opacity);
    f.b = div255(unsigned{paint.tint.b} * paint.opacity);
    f.a = paint.opacity;
    const Mod modulate = modulationOf(f);
    Kind kind = paint.blend == BlendMode::add ? Kind::add : Kind::over;
    if (kind == Kind::over && texture.isOpaque() && f.a == 255) kind = Kind::copy;

    // Texel coordinate = origin + scale * local coordinate; local y grows up, texel rows down.
    const double rx = texRect.minX(), ry = texRect.minY();
    const double rw = texRect.size.width, rh = texRect.size.height;
    const double su = paint.flipX ? -rw / quad.width : rw / quad.width;
    const double s0 = paint.flipX ? rx + rw : rx;
    const double tv = paint.flipY ? rh / quad.height : -rh / quad.height;
    const double t0 = paint.flipY ? ry : ry + rh;

    const Image& tex = texture.premultiplied();
    const int texW = tex.width();
    const int sMin = std::clamp(static_cast<int>(std::floor(rx)), 0, texW - 1);
    const int sMax = std::clamp(static_cast<int>(std::ceil(rx + rw)) - 1, sMin, texW - 1);
    const int tMin = std::clamp(static_cast<int>(std::floor(ry)), 0, tex.height() - 1);
    const int tMax = std::clamp(static_cast<int>(std::ceil(ry + rh)) - 1, tMin, tex.height() - 1);
    const Pixel* texels = tex.data();
    Pixel* frame = m_frame.data();
    const int frameW = width();

    Box box = boxOf(toWorld.applyToRect(Rect(0, 0, quad.width, quad.height)));
    box = {std::max(box.x0, clip.x0), std::max(box.y0, clip.y0), std::min(box.x1, clip.x1), std::min(box.y1, clip.y1)};

    constexpr double kOne = 65536.0;  // texel coordinates run in 16.16 fixed point along a span
    // One span, its texel coordinates at the first pixel and their steps already fixed.
    auto blendRow = [&](int row, int first, int count, std::int64_t s, std::int64_t t, std::int64_t ds,
                        std::int64_t dt) {
        Pixel* dst = frame + static_cast<size_t>(row) * frameW + first;
        dispatch(kind, modulate, [&](auto k, auto m) {
            constexpr Kind K = decltype(k)::value;
            constexpr Mod M = decltype(m)::value;
            if (dt == 0) {
                const int ty = std::clamp(static_cast<int>(t >> 16), tMin, tMax);
                const Pixel* srcRow = texels + static_cast<size_t>(ty) * texW;
                const std::int64_t firstS = s >> 16;
                if (ds == 65536 && firstS >= sMin && firstS + count - 1 <= sMax) {
                    // One texel per pixel: the common case of an unscaled, unrotated sprite.
                    const Pixel* src = srcRow + firstS;
                    if constexpr (K == Kind::copy && M == Mod::none) {
                        std::memcpy(dst, src, sizeof(Pixel) * static_cast<size_t>(count));
                    } else {
                        blendSpan<K, M, false>(dst, src, count, f);
                    }
                    return;
                }
            }
            walkSpan<K, M>(dst, count, s, t, ds, dt, {texels, texW, sMin, sMax, tMin, tMax}, f);
        });
    };
    auto steps = [&](double u, double v, double du, double dv, std::int64_t out[4]) {
        out[0] = static_cast<std::int64_t>(std::llround((s0 + su * u) * kOne));
        out[1] = static_cast<std::int64_t>(std::llround((t0 + tv * v) * kOne));
        out[2] = static_cast<std::int64_t>(std::llround(su * du * kOne));
        out[3] = static_cast<std::int64_t>(std::llround(tv * dv * kOne));
    };
    auto span = [&](int row, int first, int count, double u, double v, double du, double dv) {
        std::int64_t st[4];
        steps(u, v, du, dv, st);
        blendRow(row, first, count, st[0], st[1], st[2], st[3]);
    };
    if (box.x0 < box.x1 && box.y0 < box.y1 && quad.width > 0 && quad.height > 0 && toWorld.invertible()) {
        const Affine inv = toWorld.inverse();
        if (inv.b == 0 && inv.c == 0) {
            // Axis-aligned: local x does not change down a column nor local y along a row, so the
            // span's columns and its texel columns are the same on every row and are worked out
            // once, by the same arithmetic (adding a zero term changes no value) as below.
            const double yc0 = height() - 0.5 - box.y0;
            const double u0 = inv.a * 0.5 + inv.c * yc0 + inv.tx;
            double lo = box.x0, hi = box.x1;
            limitSpan(u0, inv.a, quad.width, lo, hi);
            if (!(lo < hi)) return;
            const int first = static_cast<int>(lo);
            const int count = static_cast<int>(hi) - first;
            std::int64_t st[4];
            steps(u0 + inv.a * first, 0, inv.a, inv.b, st);
            for (int row = box.y0; row < box.y1; ++row) {
                const double yc = height() - 0.5 - row;
                const double v0 = inv.b * 0.5 + inv.d * yc + inv.ty;
                if (!(v0 >= 0 && v0 < quad.height)) continue;
                const double v = v0 + inv.b * first;
                blendRow(row, first, count, st[0], static_cast<std::int64_t>(std::llround((t0 + tv * v) * kOne)), st[2],
                         st[3]);
            }
            return;
        }
    }
    scanQuad(height(), quad, toWorld, box.x0, box.y0, box.x1, box.y1, span);
}

void Canvas::drawTextureCentered(const Texture& texture, const Rect& texRect, Vec2 centre, Size size, float rotation,
                                 Color4 color, BlendMode blend) {
    const Affine toWorld = Affine::translation(centre.x, centre.y) * Affine::rotation(rotation) *
                           Affine::translation(-size.width / 2, -size.height / 2);
    Paint paint;
    paint.tint = {color.r, color.g, color.b};
    paint.opacity = color.a;
    paint.blend = blend;
    drawTexture(texture, texRect, size, toWorld, paint);
}

void Canvas::fillQuad(Size quad, const Affine& toWorld, Color4 color, BlendMode blend) {
    if (color.a == 0) return;
    if (!deferring()) {
        rasterQuad(clipBox(), quad, toWorld, color, blend);
        return;
    }
    if (m_mode == Mode::draw && m_pending.size() >= kMaxPending) flush();
    Command c;
    c.op = Command::Op::quad;
    c.quad = quad;
    c.toWorld = toWorld;
    c.color = color;
    c.paint.blend = blend;
    c.clip = clipBox();
    m_pending.push_back(std::move(c));
}

void Canvas::rasterQuad(Box clip, Size quad, const Affine& toWorld, Color4 color, BlendMode blend) const {
    const Pixel src = premultiply(color);
    Kind kind = blend == BlendMode::add ? Kind::add : (color.a == 255 ? Kind::copy : Kind::over);
    Box box = boxOf(toWorld.applyToRect(Rect(0, 0, quad.width, quad.height)));
    box = {std::max(box.x0, clip.x0), std::max(box.y0, clip.y0), std::min(box.x1, clip.x1), std::min(box.y1, clip.y1)};
    Pixel* frame = m_frame.data();
    const int frameW = width();
    const Factors none;
    auto span = [&](int row, int first, int count, double, double, double, double) {
        Pixel* dst = frame + static_cast<size_t>(row) * frameW + first;
        dispatch(kind, Mod::none, [&](auto k, auto) {
            constexpr Kind K = decltype(k)::value;
            if constexpr (K == Kind::copy) {
                std::fill_n(dst, count, src);
            } else {
                blendSpan<K, Mod::none, true>(dst, &src, count, none);
            }
        });
    };
    scanQuad(height(), quad, toWorld, box.x0, box.y0, box.x1, box.y1, span);
}

void Canvas::fillRect(const Rect& rect, Color4 color, BlendMode blend) {
    fillQuad(rect.size, Affine::translation(rect.minX(), rect.minY()), color, blend);
}

void Canvas::composite(const Canvas& other, std::uint8_t opacity) {
    assert(other.width() == width() && other.height() == height() && "composite needs canvases of one size");
    if (opacity == 0 || other.width() != width() || other.height() != height()) return;
    if (m_mode == Mode::record) {
        composite(Canvas(other), opacity);
        return;
    }
    flush();
    other.flush();
    compositeRows(other, clipBox(), opacity);
}

void Canvas::composite(Canvas&& other, std::uint8_t opacity) {
    if (m_mode == Mode::draw) {
        composite(other, opacity);
        return;
    }
    assert(other.width() == width() && other.height() == height() && "composite needs canvases of one size");
    if (opacity == 0 || other.width() != width() || other.height() != height()) return;
    Command c;
    c.op = Command::Op::composite;
    c.color = {0, 0, 0, opacity};
    c.clip = clipBox();
    c.layer = std::make_shared<const Canvas>(std::move(other));
    m_pending.push_back(std::move(c));
}

void Canvas::compositeRows(const Canvas& other, Box clip, std::uint8_t opacity) const {
    if (clip.empty()) return;
    Factors f;
    f.r = f.g = f.b = f.a = opacity;
    const Mod modulate = modulationOf(f);
    for (int row = clip.y0; row < clip.y1; ++row) {
        Pixel* dst = &m_frame.at(clip.x0, row);
        const Pixel* src = &other.m_frame.at(clip.x0, row);
        const int count = clip.x1 - clip.x0;
        dispatch(Kind::over, modulate,
                 [&](auto k, auto m) { blendSpan<decltype(k)::value, decltype(m)::value, false>(dst, src, count, f); });
    }
}

Pixel Canvas::pixelAt(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width() && y < height() && "pixel outside the canvas");
    flush();
    return straightAlpha(m_frame.at(x, y));
}

bool Canvas::savePng(const std::string& path) const {
    flush();
    return m_frame.savePng(path, Image::Alpha::premultiplied);
}

Image Canvas::snapshot() const {
    flush();
    Image out(width(), height());
    std::transform(m_frame.data(), m_frame.data() + size_t(width()) * size_t(height()), out.data(), straightAlpha);
    return out;
}

}  // namespace eng
