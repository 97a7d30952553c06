#include "salon/tables/TableSynthesis.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "base/Math.hpp"
#include "base/SplitMix64.hpp"

namespace lumesca::tables {

float RuleRotation(float px, float py, float x, float y) {
    const float dx = px - x;
    const float dy = py - y;
    const float a = std::atan2(dy, dx);
    const float degrees = a * eng::kDegreesPerRadian;
    return 270.0f - degrees;
}

namespace {

using H = Hundredths;

struct V {
    double x;
    double y;
};

// splitmix64: small, integer only, the same sequence everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() { return eng::splitmix64(m_state); }
    // Uniform in lo..hi, both included.
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
    // A value in [lo, hi] in steps of 1e-5, from integers only.
    double between(double lo, double hi) {
        const int steps = static_cast<int>(std::lround((hi - lo) * 1e5));
        return lo + range(0, steps) * 1e-5;
    }

private:
    std::uint64_t m_state;
};

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("salon tables: " + what); }

H toH(V v) { return {static_cast<int>(std::lround(v.x * 100)), static_cast<int>(std::lround(v.y * 100))}; }
V toV(H h) { return {h.x / 100.0, h.y / 100.0}; }
float fx(H h) { return static_cast<float>(h.x / 100.0); }
float fy(H h) { return static_cast<float>(h.y / 100.0); }
double dist(V a, V b) { return std::hypot(a.x - b.x, a.y - b.y); }
double dist(H a, H b) { return dist(toV(a), toV(b)); }

struct Pole {
    float x;
    float y;
};
constexpr Pole kHigh{384.0f, 100.0f};         // Dubai and Western/US
constexpr Pole kEgypt{357.1465f, 518.9160f};  // over Egypt's roots as placed
constexpr Pole kJapan{618.6576f, 459.0494f};
constexpr Pole kBack{410.9616f, 18.8028f};  // the curled back
constexpr float kEgyptLowered = 80.0f;
constexpr float kIndiaRaised = 50.0f;
constexpr V kStartBlow{384, 250};

// The rule with the float differences but the arc tangent in double: what margins are taken on.
double RuleWide(Pole p, float x, float y) {
    const float dx = p.x - x;
    const float dy = p.y - y;
    return 270.0 -
           std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * static_cast<double>(eng::kDegreesPerRadian);
}
double RuleWide(Pole p, H h) { return RuleWide(p, fx(h), fy(h)); }
double RuleWideEgypt(H h, bool lowered) { return RuleWide(kEgypt, fx(h), lowered ? fy(h) - kEgyptLowered : fy(h)); }

float Ulp(float f) { return std::nextafter(f, std::numeric_limits<float>::infinity()) - f; }

// A root is safe for a fixed rotation when the rule, taken wide, lies well inside the fixed
// float's rounding interval: the single-precision rule then lands on it or on a neighbour.
bool HitsFixed(double wide, float fixed) { return std::fabs(wide - fixed) < 0.2 * Ulp(fixed); }

// Starting depth after the salon's blows at (384, 250): 768 - distance, truncated.
double StartDistance(V placed) { return dist(placed, kStartBlow); }
bool SafeDepth(V placed) {
    const double d = StartDistance(placed);
    return d >= 346.0 && d <= 737.5;
}

// Every point handed out so far, so that no two lists share one by chance.
class Registry {
public:
    bool taken(H h) const { return m_points.count({h.x, h.y}) != 0; }
    void take(H h) { m_points.insert({h.x, h.y}); }

private:
    std::set<std::pair<int, int>> m_points;
};

// One list under construction: pinned rows first, then the rest, row by row.
class Draft {
public:
    Draft(std::size_t size, Registry& registry) : m_rows(size), m_registry(registry) {}
    void pin(std::size_t row, V v, bool shared = false) {
        const H h = toH(v);
        if (!shared && m_registry.taken(h)) fail("pinned point taken twice");
        m_rows.at(row) = h;
        m_pinned.insert(row);
        m_registry.take(h);
    }
    void set(std::size_t row, H h) {
        m_rows.at(row) = h;
        m_registry.take(h);
    }
    bool pinned(std::size_t row) const { return m_pinned.count(row) != 0; }
    bool has(std::size_t row) const { return m_rows.at(row).has_value(); }
    H at(std::size_t row) const { return *m_rows.at(row); }
    double nearest(H h) const {
        double best = 1e9;
        for (const auto& r : m_rows)
            if (r) best = std::min(best, dist(*r, h));
        return best;
    }
    // How near the rule at h comes to the rule at any row so far, taken wide.
    double nearestRule(Pole p, H h) const {
        const double w = RuleWide(p, h);
        double best = 1e9;
        for (const auto& r : m_rows)
            if (r) best = std::min(best, std::fabs(RuleWide(p, *r) - w));
        return best;
    }
    std::vector<H> done() const {
        std::vector<H> out;
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            if (!m_rows[i]) fail("row " + std::to_string(i) + " left empty");
            out.push_back(*m_rows[i]);
        }
        return out;
    }

private:
    std::vector<std::optional<H>> m_rows;
    std::set<std::size_t> m_pinned;
    Registry& m_registry;
};

// Draws candidates around `base` until one passes; the spread narrows as tries go by.
H Place(Rng& rng, V base, int spread, const std::function<bool(H)>& accept, const Registry& registry,
        const char* what) {
    const H centre = toH(base);
    for (int tries = 0; tries < 3000; ++tries) {
        const int s = std::max(1, spread - spread * tries / 3000);
        const H h{centre.x + rng.range(-s, s), centre.y + rng.range(-s, s)};
        if (!registry.taken(h) && accept(h)) return h;
    }
    fail(std::string("no place for ") + what + " near (" + std::to_string(base.x) + ", " + std::to_string(base.y) +
         ")");
}

// A root for a fixed rotation: walking outward from `near` along the ray to the pole `p`, the
// first grid point beside the ray whose rule lands on the fixed value.
H Aim(V near, Pole p, float fixed, const std::function<double(H)>& wide, const std::function<bool(H)>& accept,
      const Registry& registry, const char* what) {
    // The fixed value's own ray, through the point of it as far from the pole as `near`.
    const double a = (270.0 - fixed) / static_cast<double>(eng::kDegreesPerRadian);
    const V dir{std::cos(a), std::sin(a)};
    const double len = std::hypot(p.x - near.x, p.y - near.y);
    near = {p.x - dir.x * len, p.y - dir.y * len};
    std::set<std::pair<int, int>> seen;
    for (int k = 0; k < 40000; ++k) {
        // Out to either side in turn, a thousandth further every second step.
        const int further = k / 2;
        const double t = (k % 2 == 0 ? 1 : -1) * further * 0.001;
        const double cx = (near.x + dir.x * t) * 100, cy = (near.y + dir.y * t) * 100;
        for (const double ox : {std::floor(cx), std::ceil(cx)})
            for (const double oy : {std::floor(cy), std::ceil(cy)}) {
                const H h{static_cast<int>(ox), static_cast<int>(oy)};
                if (!seen.insert({h.x, h.y}).second) continue;
                if (HitsFixed(wide(h), fixed) && !registry.taken(h) && accept(h)) return h;
            }
    }
    fail(std::string("no root for the fixed rotation of ") + what);
}

// n points evenly spaced by arc length along a polyline, both ends included (n >= 2) or the
// middle of it (n == 1).
std::vector<V> Along(const std::vector<V>& way, int n) {
    std::vector<double> at{0};
    for (std::size_t i = 1; i < way.size(); ++i) at.push_back(at.back() + dist(way[i - 1], way[i]));
    std::vector<V> out;
    for (int k = 0; k < n; ++k) {
        const double s = n == 1 ? at.back() / 2 : at.back() * k / (n - 1);
        std::size_t i = 1;
        while (i + 1 < way.size() && at[i] < s) ++i;
        const double t = (s - at[i - 1]) / std::max(1e-9, at[i] - at[i - 1]);
        out.push_back({way[i - 1].x + (way[i].x - way[i - 1].x) * t, way[i - 1].y + (way[i].y - way[i - 1].y) * t});
    }
    return out;
}

// Interior points strictly between two ends: n of them, evenly along the polyline.
std::vector<V> Between(const std::vector<V>& way, int n) {
    std::vector<V> all = Along(way, n + 2);
    return {all.begin() + 1, all.end() - 1};
}

// ---- the back outline ------------------------------------------------------------------------

std::vector<H> BackOutline(Rng& rng, Registry& registry) {
    Draft d(78, registry);
    const std::vector<std::pair<int, V>> pins{
        {0, {251.25, 470.07}},  {3, {272.21, 431.17}},  {8, {331.10, 377.14}},  {11, {378.00, 356.17}},
        {12, {393.02, 356.17}}, {26, {537.83, 539.02}}, {33, {555.77, 660.69}}, {34, {555.77, 680.79}},
        {43, {483.90, 804.42}}, {50, {380.06, 839.43}}, {66, {215.37, 682.74}}, {67, {215.37, 665.66}},
        {71, {224.34, 597.80}}, {75, {234.28, 532.96}}, {76, {238.28, 516.97}}, {77, {240.33, 499.03}}};
    for (const auto& [row, v] : pins) d.pin(row, v);

    // Rows 0-26 turn clockwise as seen from the pole, the rest back, but for 27 -> 28.
    const auto bearingOk = [&](std::size_t row, H h) {
        const double w = RuleWide(kBack, h);
        if (row <= 13 || row >= 49) {
            if (w > 360 - 0.05) return false;
        } else if (w < 360 + 0.05) {
            return false;
        }
        if (row > 0 && d.has(row - 1)) {
            const double prev = RuleWide(kBack, d.at(row - 1));
            const bool rises = row <= 26 || row == 28;
            if (rises ? w < prev + 0.02 : w > prev - 0.02) return false;
        }
        if (row + 1 < 78 && d.has(row + 1)) {
            const double next = RuleWide(kBack, d.at(row + 1));
            const bool nextRises = row + 1 <= 26 || row + 1 == 28;
            if (nextRises ? next < w + 0.02 : next > w - 0.02) return false;
        }
        return true;
    };
    const auto stepOk = [&](std::size_t row, H h) {
        if (row > 0 && d.has(row - 1)) {
            const double s = dist(d.at(row - 1), h);
            if (s < 12.8 || s > 21.9) return false;
        }
        if (row + 1 < 78 && d.has(row + 1)) {
            const double s = dist(d.at(row + 1), h);
            if (s < 12.8 || s > 21.9) return false;
        }
        return true;
    };
    const auto inside = [](H h) { return h.x > 21567 && h.x < 55547 && h.y > 35647 && h.y < 83913; };
    const auto accept = [&](std::size_t row) {
        return [&, row](H h) { return inside(h) && stepOk(row, h) && bearingOk(row, h); };
    };

    // The two rows just past the low right side carry fixed rotations.
    d.set(27, Aim(
                  {539.8, 555.0}, kBack, 373.50772f, [](H h) { return RuleWide(kBack, h); }, accept(27), registry,
                  "back 27"));
    d.set(28, Aim(
                  {543.1, 570.2}, kBack, 373.57227f, [](H h) { return RuleWide(kBack, h); }, accept(28), registry,
                  "back 28"));

    struct Run {
        int from, to;  // rows already set at both ends
        std::vector<V> shape;
    };
    const std::vector<Run> runs{{0, 3, {}},
                                {3, 8, {}},
                                {8, 11, {}},
                                {12, 26, {{405.5, 364.5}, {421, 373.5}, {470, 400}, {515, 480}}},
                                {28, 33, {}},
                                {34, 43, {{540, 750}}},
                                {43, 50, {{455, 820}, {422, 835.5}, {401.5, 838.8}}},
                                {50, 66, {{330, 830}, {280, 805}, {245, 765}, {222, 720}}},
                                {67, 71, {}},
                                {71, 75, {}}};
    for (const Run& run : runs) {
        std::vector<V> way{toV(d.at(static_cast<std::size_t>(run.from)))};
        way.insert(way.end(), run.shape.begin(), run.shape.end());
        way.push_back(toV(d.at(static_cast<std::size_t>(run.to))));
        const std::vector<V> bases = Between(way, run.to - run.from - 1);
        for (int row = run.from + 1; row < run.to; ++row) {
            const auto r = static_cast<std::size_t>(row);
            d.set(r, Place(rng, bases[static_cast<std::size_t>(row - run.from - 1)], 120, accept(r), registry, "back"));
        }
    }
    return d.done();
}

// ---- the cap: Western, US and India's first 151 ----------------------------------------------

double CapHairline(double x) {
    if (x < 225) return 640;
    if (x < 300) return 735 - (300 - x) / 75 * 95;
    if (x <= 500) return 735;
    if (x < 530) return 735 - (x - 500) / 30 * 85;
    return 650;
}

bool InCap(V v) {
    const double ex = (v.x - 378.54) / 166.4;
    const double ey = (v.y - 640.0) / 215.42;
    return ex * ex + ey * ey < 0.97 * 0.97 && v.y >= CapHairline(v.x);
}

// Inside the cap's given bounds and the Western fan, well away from the edges that fixed rows
// hold, and with a starting depth inside the envelope both as listed and raised for India.
bool CapSafe(H h) {
    if (h.x <= 21234 + 30 || h.x >= 54474 - 30 || h.y <= 62871 + 30 || h.y >= 85542 - 30) return false;
    const double w = RuleWide(kHigh, h);
    if (w < 342.33044 + 0.02 || w > 376.44122 - 0.02) return false;
    const V v = toV(h);
    return SafeDepth(v) && SafeDepth({v.x, v.y + kIndiaRaised});
}

std::vector<H> Cap(Rng& rng, Registry& registry, const H capShared15) {
    Draft d(151, registry);
    d.pin(0, {212.34, 638.87});
    d.pin(7, {218.39, 628.71});
    d.pin(15, toV(capShared15));
    d.pin(40, {544.74, 644.70});
    d.pin(51, {229.31, 712.56});
    d.pin(63, {308.19, 765.51});
    d.pin(140, {386.11, 855.42});
    d.pin(141, {404.05, 855.42});
    d.pin(150, {368.06, 850.45});

    const auto spaced = [&](double gap) {
        return [&, gap](H h) { return CapSafe(h) && d.nearest(h) >= gap && d.nearestRule(kHigh, h) >= 0.002; };
    };
    // 1-5 rise in a line from the left edge, up and inward; 6 goes back to the edge.
    for (int k = 1; k <= 5; ++k) {
        const double step = 22.5 * k;
        d.set(static_cast<std::size_t>(k),
              Place(rng, {212.34 + step * 0.5, 638.87 + step * 0.866}, 80, spaced(18), registry, "cap line"));
    }
    d.set(6, Place(rng, {215.6, 646.0}, 40, spaced(6), registry, "cap edge"));
    // 8-10 beside the face on the right.
    for (int k = 0; k < 3; ++k)
        d.set(static_cast<std::size_t>(8 + k),
              Place(rng, {536.0 - 2 * k, 662.0 + 18 * k}, 100, spaced(10), registry, "cap right side"));

    // Pools for the rest: the left half and the right half, dart-thrown over the cap.
    const auto pool = [&](bool left, std::size_t count) {
        std::vector<H> out;
        int tries = 0;
        while (out.size() < count) {
            if (++tries > 200000) fail("cap pool");
            const H h{rng.range(left ? 21300 : 38450, left ? 38350 : 54400), rng.range(63000, 85500)};
            if (!InCap(toV(h)) || !CapSafe(h) || registry.taken(h) || d.nearest(h) < 11.0) continue;
            if (d.nearestRule(kHigh, h) < 0.002) continue;
            bool near = false;
            for (const H& o : out)
                near = near || dist(o, h) < 11.0 || std::fabs(RuleWide(kHigh, o) - RuleWide(kHigh, h)) < 0.002;
            if (near) continue;
            out.push_back(h);
            registry.take(h);
        }
        return out;
    };
    std::vector<H> left = pool(true, 66);
    std::vector<H> right = pool(false, 67);

    // The crown takes the highest of each pool.
    const auto highest = [](std::vector<H>& from, std::size_t n) {
        std::stable_sort(from.begin(), from.end(), [](H a, H b) { return a.y > b.y; });
        std::vector<H> out(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(n));
        from.erase(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(n));
        return out;
    };
    std::vector<H> crown = highest(left, 2);
    const std::vector<H> crownRight = highest(right, 6);
    crown.insert(crown.end(), crownRight.begin(), crownRight.end());
    // The scattered stretch takes a shuffled draw of each pool.
    const auto draw = [&rng](std::vector<H>& from, std::size_t n) {
        std::vector<H> out;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = static_cast<std::size_t>(rng.range(0, static_cast<int>(from.size()) - 1));
            out.push_back(from[j]);
            from.erase(from.begin() + static_cast<std::ptrdiff_t>(j));
        }
        return out;
    };
    std::vector<H> scattered = draw(left, 20);
    const std::vector<H> scatteredRight = draw(right, 18);
    scattered.insert(scattered.end(), scatteredRight.begin(), scatteredRight.end());

    // 11-50: each next point the one of the rest nearest to 106 units away.
    {
        std::vector<H> rest = scattered;
        std::size_t row = 11;
        H at = d.at(10);
        while (!rest.empty()) {
            if (d.pinned(row)) {
                at = d.at(row++);
                continue;
            }
            std::size_t best = 0;
            for (std::size_t i = 1; i < rest.size(); ++i)
                if (std::fabs(dist(rest[i], at) - 106) < std::fabs(dist(rest[best], at) - 106)) best = i;
            at = rest[best];
            d.set(row++, at);
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(best));
        }
        if (row != 51) fail("cap scattered stretch");
    }
    // 51-96 and 97-139: bands around the crown, outermost first, each band along its arc.
    const auto bands = [](std::vector<H> pts, bool outward) {
        const V crownAt{384, 860};
        std::stable_sort(pts.begin(), pts.end(), [&](H a, H b) {
            const int ba = static_cast<int>(dist(toV(a), crownAt) / 20);
            const int bb = static_cast<int>(dist(toV(b), crownAt) / 20);
            if (ba != bb) return ba > bb;
            return outward ? a.x < b.x : a.y < b.y;
        });
        return pts;
    };
    {
        const std::vector<H> band = bands(left, false);
        std::size_t k = 0;
        for (std::size_t row = 52; row <= 96; ++row)
            if (!d.pinned(row)) d.set(row, band[k++]);
    }
    {
        const std::vector<H> band = bands(right, true);
        std::size_t k = 0;
        for (std::size_t row = 97; row <= 139; ++row) d.set(row, band[k++]);
    }
    // 142-149 around the crown, by angle, towards the last entry.
    std::stable_sort(crown.begin(), crown.end(), [](H a, H b) {
        return std::atan2(a.y / 100.0 - 840, a.x / 100.0 - 384) < std::atan2(b.y / 100.0 - 840, b.x / 100.0 - 384);
    });
    for (std::size_t k = 0; k < crown.size(); ++k) d.set(142 + k, crown[k]);

    std::vector<H> cap = d.done();
    int leftCount = 0;
    for (const H& h : cap) leftCount += h.x < 38400;
    if (leftCount != 77) fail("cap halves");
    for (std::size_t i = 0; i < cap.size(); ++i) {
        double best = 1e9;
        for (std::size_t j = 0; j < cap.size(); ++j)
            if (i != j) best = std::min(best, dist(cap[i], cap[j]));
        if (best > 23.9) fail("cap point alone");
    }
    return cap;
}

// ---- India's own entries ---------------------------------------------------------------------

std::vector<H> IndiaOwn(Rng& rng, Registry& registry) {
    Draft d(26, registry);  // row r is India's entry 151 + r
    d.pin(0, {737.42, 201.43});
    d.pin(1, {216.34, 660.69});
    d.pin(7, {209.43, 752.55});
    d.pin(11, {266.27, 831.43});
    d.pin(12, {525.83, 837.48});
    d.pin(22, {564.73, 666.75});
    d.pin(25, {216.34, 773.51});
    const auto safe = [&](double xLo, double xHi) {
        return [&, xLo, xHi](H h) {
            const V v = toV(h);
            return v.x > xLo && v.x < xHi && v.y > 660.69 && v.y < 837.48 && SafeDepth({v.x, v.y + kIndiaRaised}) &&
                   d.nearest(h) >= 5;
        };
    };
    constexpr double kPi = 3.14159265358979323846;
    // 152-162 climb the outer left edge, out to 158 and in again.
    for (int r = 2; r <= 6; ++r) {
        const double t = (r - 1) / 6.0;
        const V base{216.34 - 6.91 * std::sin(t * kPi / 2), 660.69 + (752.55 - 660.69) * t};
        d.set(static_cast<std::size_t>(r), Place(rng, base, 60, safe(209.63, 266.07), registry, "India left"));
    }
    for (int r = 8; r <= 10; ++r) {
        const double u = (r - 7) / 4.0;
        const V base{209.43 + 56.84 * u * u * u, 752.55 + 78.88 * u};
        d.set(static_cast<std::size_t>(r), Place(rng, base, 60, safe(209.63, 266.07), registry, "India left"));
    }
    // 163-173 descend the outer right edge, ending furthest out.
    for (int r = 13; r <= 21; ++r) {
        const double u = (r - 12) / 10.0;
        const V base{525.83 + 38.9 * std::sin(u * kPi / 2), 837.48 - (837.48 - 666.75) * u};
        d.set(static_cast<std::size_t>(r), Place(rng, base, 60, safe(526.03, 564.53), registry, "India right"));
    }
    // 174-175 come down the left edge again to the last entry.
    d.set(23, Place(rng, {240.0, 822.0}, 60, safe(212, 262), registry, "India left again"));
    d.set(24, Place(rng, {228.0, 798.0}, 60, safe(212, 262), registry, "India left again"));
    return d.done();
}

// ---- the crown: Egypt, and Dubai's first 275 -------------------------------------------------

double CrownHairline(double x) {
    if (x < 184.46) return 690;
    // The hairline falls steeply from the middle, then levels out towards each temple.
    if (x < 300) return 690 + (836 - 690) * std::pow((x - 184.46) / (300 - 184.46), 1.6);
    if (x <= 475) return 836;
    if (x < 601.69) return 705 + (836 - 705) * std::pow((601.69 - x) / (601.69 - 475), 1.6);
    return 705;
}
double CrownDome(double x, double scale) {
    const double ex = (x - 394) / 219;
    return 740 + 247.26 * std::sqrt(std::max(0.0, scale * scale - ex * ex));
}
bool InCrown(V v) {
    const double ex = (v.x - 394) / 219;
    const double ey = (v.y - 740) / 247.26;
    return ex * ex + ey * ey < 0.995 * 0.995 && v.y >= CrownHairline(v.x);
}

// Inside Dubai's bounds, both fans (Dubai's as listed, Egypt's lowered) and the envelope both ways.
bool CrownSafe(H h) {
    if (h.x <= 17539 + 30 || h.x >= 61261 - 30 || h.y <= 69376 + 30 || h.y >= 98726 - 30) return false;
    const double dubai = RuleWide(kHigh, h);
    if (dubai < 341.42447 + 0.02 || dubai > 379.64734 - 0.02) return false;
    const double egypt = RuleWideEgypt(h, true);
    if (egypt < 298.77676 + 0.02 || egypt > 425.61865 - 0.02) return false;
    const V v = toV(h);
    return SafeDepth(v) && SafeDepth({v.x, v.y - kEgyptLowered});
}

std::vector<H> Crown(Rng& rng, Registry& registry) {
    Draft d(289, registry);
    d.pin(0, {379.08, 851.32});
    d.pin(10, {612.61, 745.63});
    d.pin(51, {275.24, 880.28});
    d.pin(117, {197.43, 806.58});
    d.pin(200, {275.24, 880.28}, true);
    d.pin(235, {601.69, 709.75});
    d.pin(236, {175.39, 741.52});
    d.pin(238, {184.46, 693.76});
    d.pin(272, {404.05, 987.26});
    d.pin(274, {272.32, 952.25});
    d.pin(275, {726.40, 207.48});
    d.pin(279, {321.16, 755.57});
    d.pin(282, {338.13, 805.50});
    d.pin(288, {476.88, 889.35});

    const auto accept = [&](H h) { return InCrown(toV(h)) && CrownSafe(h) && d.nearest(h) >= 3.5; };
    const auto fill = [&](std::size_t first, const std::vector<V>& bases, int spread, const char* what) {
        for (std::size_t k = 0; k < bases.size(); ++k)
            if (!d.pinned(first + k)) d.set(first + k, Place(rng, bases[k], spread, accept, registry, what));
    };
    // Between the hairline and the dome at x, at a fraction of the way up.
    const auto up = [](double x, double f) {
        const double lo = CrownHairline(x) + 8;
        const double hi = CrownDome(x, 0.97) - 8;
        return V{x, lo + (hi - lo) * f};
    };
    // Short up-and-down strokes from x0 to x1.
    const auto strokes = [&](double x0, double x1, int n, int half, double flo, double fhi, int phase) {
        std::vector<V> out;
        for (int k = 0; k < n; ++k) {
            const int p = (k + phase) % (2 * half);
            const double f = p < half ? flo + (fhi - flo) * p / half : fhi - (fhi - flo) * (p - half) / half;
            out.push_back(up(x0 + (x1 - x0) * k / std::max(1, n - 1), f));
        }
        return out;
    };

    // 0-5 along the middle of the hairline.
    {
        std::vector<V> b;
        b.reserve(6);
        for (int k = 0; k < 6; ++k) b.push_back({379.08 + 19.5 * k, 851.32 - 2.0 * k});
        fill(0, b, 150, "crown hairline");
    }
    // 6-37 over the right side: down the temple, out to the edge, up along it, back inward.
    fill(6, Between({toV(d.at(5)), {522, 812}, {560, 786}, toV(d.at(10))}, 4), 300, "crown right temple");
    fill(11, Along({{606, 770}, {598, 802}, {585, 836}, {568, 868}, {548, 896}, {530, 914}}, 14), 300,
         "crown right edge");
    fill(25, Along({{512, 898}, {496, 878}, {482, 866}, {462, 872}, {446, 884}}, 13), 300, "crown right inward");
    // 38-116 over the upper head from left to right in short strokes; 117 is pinned.
    fill(38, strokes(205, 590, 79, 4, 0.25, 0.92, 0), 400, "crown strokes");
    // 118-170 a second pass: middle and right, then middle and left.
    fill(118, strokes(380, 580, 26, 3, 0.3, 0.95, 2), 400, "crown second pass right");
    fill(144, strokes(390, 210, 27, 3, 0.3, 0.95, 1), 400, "crown second pass left");
    // 171-180 along the lower edge of the left part, leftward and downward.
    {
        std::vector<V> b;
        for (int k = 0; k < 10; ++k) {
            const double x = 328 - (328 - 196) * k / 9.0;
            b.push_back({x, CrownHairline(x) + 9});
        }
        fill(171, b, 200, "crown lower left edge");
    }
    // 181-215 single points over the left half and the middle.
    {
        std::vector<V> b;
        for (int k = 0; k < 35; ++k) {
            const double x = rng.range(19000, 42000) / 100.0;
            b.push_back(up(x, rng.range(10, 90) / 100.0));
        }
        fill(181, b, 400, "crown scattered");
    }
    // 216-229 down the left edge.
    {
        std::vector<V> b;
        for (int k = 0; k < 14; ++k) {
            const double phi = (60.0 - 55.0 * k / 13.0) * 3.14159265358979323846 / 180;
            b.push_back({394 - 219 * 0.93 * std::cos(phi), 740 + 247.26 * 0.93 * std::sin(phi)});
        }
        fill(216, b, 200, "crown left edge");
    }
    // 230-238 low at the temples: left, right, left again.
    fill(230,
         {{200, 712},
          {190, 725},
          {211, 706},
          {589, 722},
          {597, 734},
          {601.69, 709.75},
          {175.39, 741.52},
          {193, 717},
          {184.46, 693.76}},
         150, "crown temples");
    // 239-251 a row across the lower part of the cap.
    {
        std::vector<V> b;
        for (int k = 0; k < 13; ++k) {
            const double x = 215 + (585 - 215) * k / 12.0;
            b.push_back({x, CrownHairline(x) + 22});
        }
        fill(239, b, 200, "crown lower row");
    }
    // 252-259 at and above the right temple.
    fill(252, Along({{594, 724}, {598, 752}, {596, 776}, {588, 804}}, 8), 200, "crown above right temple");
    // 260-274 along the top of the crown, right to left.
    fill(260, Along({{548, 900}, {518, 930}, {470, 962}, {430, 980}, {404.05, 987.26}}, 13), 200, "crown top");
    fill(273, {{340, 977}}, 200, "crown top");

    // Egypt's own: among the lowered shared entries, 1.5 to 16 from the nearest of them.
    const auto nearestLowered = [&](H h) {
        double best = 1e9;
        for (std::size_t i = 0; i < 275; ++i) {
            const H s = d.at(i);
            best = std::min(best, dist(toV(h), {s.x / 100.0, s.y / 100.0 - 80}));
        }
        return best;
    };
    const auto ownOk = [&](H h) {
        const double n = nearestLowered(h);
        return h.x > 25500 && h.x < 47700 && h.y > 75500 && h.y < 91100 && n >= 2.0 && n <= 15.0 && d.nearest(h) >= 3.5;
    };
    for (std::size_t row : {279u, 282u, 288u})
        if (nearestLowered(d.at(row)) < 1.5 || nearestLowered(d.at(row)) > 16) fail("Egypt own pin among the lowered");
    {
        // Its first own entry carries a fixed rotation.
        std::optional<H> found;
        for (double y = 830; y > 760 && !found; y -= 10) {
            const double a = (270.0 - 356.7254) / static_cast<double>(eng::kDegreesPerRadian);
            const double r = (y - 518.9160) / -std::sin(a);
            try {
                found = Aim(
                    {357.1465 - r * std::cos(a), y}, kEgypt, 356.7254f, [](H h) { return RuleWideEgypt(h, false); },
                    ownOk, registry, "Egypt 276");
            } catch (const std::runtime_error&) {}
        }
        if (!found) fail("Egypt 276");
        d.set(276, *found);
    }
    const auto ownRandom = [&](std::size_t row) {
        for (int tries = 0; tries < 20000; ++tries) {
            const H h{rng.range(25800, 47400), rng.range(75800, 90800)};
            if (!registry.taken(h) && ownOk(h)) return d.set(row, h);
        }
        fail("Egypt own");
    };
    ownRandom(277);
    ownRandom(278);
    for (std::size_t row : {280u, 281u}) {
        const double t = (row - 279) / 3.0;
        const V base{321.16 + (338.13 - 321.16) * t, 755.57 + (805.50 - 755.57) * t};
        d.set(row, Place(rng, base, 60, ownOk, registry, "Egypt column"));
    }
    for (std::size_t row = 283; row <= 287; ++row) ownRandom(row);
    return d.done();
}

// ---- Japan -----------------------------------------------------------------------------------

// Inside Japan's head bounds and her fan, with the envelope kept.
bool JapanHeadSafe(H h) {
    if (h.x <= 17539 + 30 || h.x >= 56776 - 30 || h.y <= 60385 + 30 || h.y >= 87336 - 30) return false;
    const double w = RuleWide(kJapan, h);
    if (w < 288.28592 + 0.05 || w > 348.5237 - 0.05) return false;
    return SafeDepth(toV(h));
}

bool InJapanCrown(V v) {
    const double ex = (v.x - 371.6) / 196.4;
    const double ey = (v.y - 700) / 173.36;
    return ex * ex + ey * ey < 0.985 * 0.985 && v.y >= 768;
}

std::vector<H> Japan(Rng& rng, Registry& registry, H capShared15) {
    Draft d(220, registry);
    d.pin(0, {180.46, 603.85});
    d.pin(26, toV(capShared15), true);
    d.pin(44, {552.74, 607.74});
    d.pin(54, {567.76, 709.75});
    d.pin(60, {515.78, 820.41});
    d.pin(70, {175.39, 712.36});
    d.pin(83, {26.69, 199.48});
    d.pin(84, {728.45, 222.39});
    d.pin(183, {736.45, 184.57});
    d.pin(212, {397.02, 873.36});
    d.pin(219, {417.99, 803.55});

    const auto accept = [&](H h) {
        return JapanHeadSafe(h) && d.nearest(h) >= 3.5 && d.nearestRule(kJapan, h) >= 0.002;
    };
    const auto fill = [&](std::size_t first, const std::vector<V>& bases, int spread, const char* what) {
        for (std::size_t k = 0; k < bases.size(); ++k)
            if (!d.pinned(first + k)) d.set(first + k, Place(rng, bases[k], spread, accept, registry, what));
    };
    // 1-8 up the left cheek past the temple.
    fill(1, Between({{180.46, 603.85}, {186, 640}, {198, 680}, {218, 718}, {230, 727}}, 8), 150, "Japan cheek");
    // 9-36 rightward along the forehead line, through the point shared with the cap.
    fill(9, Between({{230, 727}, {385, 760}, toV(d.at(26))}, 17), 150, "Japan forehead");
    fill(27, Along({{415, 759}, {528, 731}}, 10), 150, "Japan forehead");
    // 37-43 down the right side of the face, 45-53 up it again, 55-59 on to the crown.
    fill(37, Between({{528, 731}, {538, 712}, {548, 672}, {553, 632}, toV(d.at(44))}, 7), 100, "Japan right down");
    fill(45, Between({toV(d.at(44)), {558, 625}, {565, 665}, {567, 695}, toV(d.at(54))}, 9), 60, "Japan right up");
    fill(55, Between({toV(d.at(54)), {559, 738}, {550, 762}, {538, 784}, {527, 803}, toV(d.at(60))}, 5), 60,
         "Japan to the crown");
    // 61-81 up the left side in a column.
    {
        std::vector<V> b;
        b.reserve(21);
        for (int k = 0; k < 21; ++k) b.push_back({181.5 + 4.5 * std::sin(k * 1.3), 660 + 9.5 * k});
        fill(61, b, 60, "Japan left column");
    }
    // 82 near the next button, with its fixed rotation.
    {
        const auto stray = [](H h) {
            return h.x > 72845 + 30 && h.x < 73645 - 30 && h.y > 18457 + 30 && h.y < 22239 - 30;
        };
        const double a = (270.0 - 156.19336) / static_cast<double>(eng::kDegreesPerRadian);
        const double r = (459.0494 - 203.0) / std::sin(a);
        d.set(82, Aim(
                      {618.6576 - r * std::cos(a), 203.0}, kJapan, 156.19336f, [](H h) { return RuleWide(kJapan, h); },
                      stray, registry, "Japan 82"));
    }
    // 85-219 (but the stray 183) fill the crown in zigzagging groups, cell by cell.
    {
        std::vector<std::size_t> rows;
        for (std::size_t r = 85; r <= 219; ++r)
            if (r != 183) rows.push_back(r);
        const std::array<double, 5> xs{190, 285, 380, 475, 560};
        const std::array<double, 4> ys{770, 805, 840, 872};
        std::vector<V> bases;
        const std::size_t perCell = (rows.size() + 11) / 12;
        for (int cy = 0; cy < 3; ++cy)
            for (int i = 0; i < 4; ++i) {
                const int cx = cy % 2 == 0 ? i : 3 - i;
                for (std::size_t k = 0; k < perCell; ++k) {
                    const double x = xs[static_cast<std::size_t>(cx)] +
                                     (xs[static_cast<std::size_t>(cx) + 1] - xs[static_cast<std::size_t>(cx)]) *
                                         (k + 0.5) / static_cast<double>(perCell);
                    const double y0 = ys[static_cast<std::size_t>(cy)], y1 = ys[static_cast<std::size_t>(cy) + 1];
                    V v{x, k % 2 == 0 ? y0 + (y1 - y0) * 0.25 : y0 + (y1 - y0) * 0.75};
                    const V centre{372, 805};
                    for (int pull = 0; pull < 60 && !InJapanCrown(v); ++pull)
                        v = {v.x + (centre.x - v.x) * 0.08, v.y + (centre.y - v.y) * 0.08};
                    bases.push_back(v);
                }
            }
        const auto crownOk = [&](H h) { return InJapanCrown(toV(h)) && accept(h); };
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (!d.pinned(rows[k])) d.set(rows[k], Place(rng, bases[k], 500, crownOk, registry, "Japan crown"));
    }
    return d.done();
}

// ---- rotations -------------------------------------------------------------------------------

using FixedRows = std::vector<std::pair<std::size_t, float>>;

std::vector<DefaultHairRow> RuleRows(const std::vector<H>& roots, Pole p, std::size_t lowered, float shift,
                                     const FixedRows& fixedRows, const char* name) {
    std::vector<DefaultHairRow> rows;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const float y = i < lowered ? fy(roots[i]) + shift : fy(roots[i]);
        rows.push_back({RuleRotation(p.x, p.y, fx(roots[i]), y), 1.0, 1});
    }
    for (const auto& [row, fixed] : fixedRows) {
        const float rule = rows.at(row).rotation;
        if (std::fabs(rule - fixed) > Ulp(std::min(rule, fixed)) * 1.01f)
            fail(std::string(name) + " row " + std::to_string(row) + " fixed rotation away from the rule");
        rows[row].rotation = fixed;
    }
    return rows;
}

void DistinctOrFail(const std::vector<H>& roots, Pole p, const char* name) {
    std::vector<double> w;
    w.reserve(roots.size());
    for (const H& h : roots) w.push_back(RuleWide(p, h));
    std::sort(w.begin(), w.end());
    for (std::size_t i = 1; i < w.size(); ++i)
        if (w[i] - w[i - 1] < 0.002) fail(std::string(name) + " rotations too close");
}

// A double rounded to the nearest float and widened again. Through memory: an optimiser has been
// seen to keep the wider value across a plain cast, which made the output hang on -O.
double Single(double d) {
    volatile float f = static_cast<float>(d);
    return f;
}

// India's front rotations, stretch by stretch.
std::vector<float> IndiaRotations(Rng& rng) {
    std::vector<double> v(476, std::nan(""));
    const auto pin = [&](std::size_t row, float value) { v[row] = value; };
    // A run from row a to row b (both set) with the given ups and downs: downs drawn in their
    // band (or fixed), ups drawn in theirs and scaled to meet the end.
    const auto run = [&](std::size_t a, std::size_t b, int ups, int downs, double upLo, double upHi, double downLo,
                         double downHi, const std::function<bool(const std::vector<double>&)>& ok) {
        for (int tries = 0; tries < 20000; ++tries) {
            std::vector<int> sign(static_cast<std::size_t>(ups), 1);
            sign.insert(sign.end(), static_cast<std::size_t>(downs), -1);
            for (std::size_t i = sign.size(); i > 1; --i)
                std::swap(sign[i - 1], sign[static_cast<std::size_t>(rng.range(0, static_cast<int>(i) - 1))]);
            std::vector<double> step(sign.size());
            double upSum = 0, downSum = 0;
            for (std::size_t i = 0; i < sign.size(); ++i) {
                step[i] = sign[i] > 0 ? rng.between(upLo, upHi) : -rng.between(downLo, downHi);
                (sign[i] > 0 ? upSum : downSum) += std::fabs(step[i]);
            }
            const double need = v[b] - v[a] + downSum;
            if (ups == 0 || need <= 0) continue;
            const double k = need / upSum;
            std::vector<double> trial = v;
            double at = v[a];
            for (std::size_t i = 0; i + 1 < sign.size(); ++i) {
                at += sign[i] > 0 ? step[i] * k : step[i];
                trial[a + 1 + i] = Single(at);
            }
            bool good = true;
            for (std::size_t i = a; i < b && good; ++i) {
                const double s = trial[i + 1] - trial[i];
                good = sign[i - a] > 0 ? s > 0.01 : s < -0.01;
            }
            if (good && ok(trial)) {
                v = trial;
                return;
            }
        }
        fail("India run " + std::to_string(a) + "-" + std::to_string(b));
    };
    const auto any = [](const std::vector<double>&) { return true; };
    const auto within = [](std::size_t a, std::size_t b, double lo, double hi) {
        return [a, b, lo, hi](const std::vector<double>& t) {
            for (std::size_t i = a; i <= b; ++i)
                if (t[i] <= lo || t[i] >= hi) return false;
            return true;
        };
    };

    // 0-49: rising with set-backs around three rows that stand apart.
    pin(0, 341.49973f);
    pin(14, 353.76093f);
    pin(15, 363.45975f);
    pin(16, 354.73035f);
    pin(25, 361.4179f);
    pin(26, 429.9439f);
    pin(27, 365.1446f);
    pin(40, 373.18628f);
    pin(41, 342.1464f);
    pin(42, 373.7115f);
    pin(49, 378.94937f);
    run(0, 14, 13, 1, 0.5, 1.0, 0.3, 1.0, within(1, 13, 341.49973, 353.76093));
    run(16, 25, 8, 1, 0.5, 1.0, 0.6, 1.4, within(17, 24, 341.6, 429));
    run(27, 40, 12, 1, 0.5, 1.0, 2.16, 2.16, within(28, 39, 341.6, 429));
    run(42, 49, 7, 0, 0.5, 1.0, 0, 0, any);

    // 50-129: rising at every row, slowest at both ends: 0.07 + 0.77 sin^p, p found by halving.
    {
        const double first = 342.22867f, last = 378.65543f;
        const auto total = [](double p) {
            double s = 0;
            for (int i = 0; i < 79; ++i) s += 0.07 + 0.77 * std::pow(std::sin(3.14159265358979323846 * i / 78), p);
            return s;
        };
        double lo = 0.5, hi = 4;
        for (int i = 0; i < 200; ++i) ((total((lo + hi) / 2) > last - first) ? lo : hi) = (lo + hi) / 2;
        const double p = (lo + hi) / 2;
        double at = first;
        v[50] = first;
        for (int i = 0; i < 78; ++i) {
            at += 0.07 + 0.77 * std::pow(std::sin(3.14159265358979323846 * i / 78), p);
            v[static_cast<std::size_t>(51 + i)] = Single(at);
        }
        v[129] = last;
    }

    // 130-176: a zigzag about a slow rise, its largest step 2.46 up.
    pin(130, 344.8557f);
    pin(131, 343.2352f);
    pin(176, 351.5786f);
    {
        // The climb of 2.46 ends at row `big`; the runs on either side share the other ups.
        const std::size_t big = 131 + static_cast<std::size_t>(rng.range(10, 35));
        const int stepsBefore = static_cast<int>(big - 1 - 131);
        const int stepsAfter = static_cast<int>(176 - big);
        const int upsBefore = stepsBefore * 27 / 44;
        for (int tries = 0;; ++tries) {
            try {
                const double mid = 346.0 + rng.range(0, 150) / 100.0;
                v[big - 1] = Single(mid);
                v[big] = Single(mid + 2.46);
                run(131, big - 1, upsBefore, stepsBefore - upsBefore, 0.3, 1.3, 0.2, 0.9,
                    within(132, big - 1, 343.2352, 351.5786));
                run(big, 176, 27 - upsBefore, stepsAfter - (27 - upsBefore), 0.3, 1.3, 0.2, 0.9,
                    within(big, 175, 343.2352, 351.5786));
                double largest = 0;
                for (std::size_t r = 130; r < 176; ++r)
                    if (r + 1 != big) largest = std::max(largest, std::fabs(v[r + 1] - v[r]));
                if (largest < 2.4) break;
            } catch (const std::runtime_error&) {}
            if (tries == 200) fail("India 130-176");
        }
    }

    // 177-363: a slow, uneven climb with 304 and 305 at exactly 360 and 324 equal to 340.
    pin(177, 351.2182f);
    pin(304, 360.0f);
    pin(305, 360.0f);
    pin(324, 363.57635f);
    pin(340, 363.57635f);
    pin(363, 366.24783f);
    run(177, 304, 61, 66, 0.2, 1.2, 0.2, 1.0, within(178, 303, 349.0, 366.0));
    run(305, 324, 10, 9, 0.2, 1.2, 0.2, 1.0, within(306, 323, 349.0, 366.0));
    run(324, 340, 8, 8, 0.2, 1.2, 0.2, 1.0, within(325, 339, 349.0, 366.0));
    run(340, 363, 11, 12, 0.2, 1.2, 0.2, 1.0, within(341, 362, 349.0, 366.0));
    // 364-402 alternate between a high and a low level.
    for (std::size_t r = 364; r <= 402; ++r)
        v[r] = Single(r % 2 == 0 ? rng.between(372.2, 376.9) : rng.between(366.5, 368.3));
    pin(364, 377.1099f);
    pin(398, 372.0278f);
    pin(371, 366.34927f);
    pin(385, 368.49384f);
    // 403-424 zigzag, highs on odd rows; 424 the lowest.
    for (std::size_t r = 403; r <= 424; ++r)
        v[r] = Single(r % 2 == 1 ? rng.between(370.9, 372.7) : rng.between(368.7, 370.5));
    v[403] = Single(std::min(v[403], v[402] - 0.1));
    pin(417, 372.8296f);
    pin(424, 368.60648f);
    // 425-429 the first drop, the largest step of the stretch.
    v[425] = Single(static_cast<double>(368.60648f) - 20.33);
    pin(426, 352.31833f);
    v[427] = Single(rng.between(349.5, 351.0));
    pin(428, 348.22098f);
    v[429] = Single(rng.between(350.5, 351.8));
    // 430-441 back up, zigzagging; 442-447 the second drop.
    for (std::size_t r = 430; r <= 441; ++r)
        v[r] = Single(r % 2 == 0 ? rng.between(366.2, 368.0) : rng.between(368.7, 370.8));
    pin(447, 347.70554f);
    {
        double at = rng.between(352.4, 352.9);
        v[442] = Single(at);
        const double fall = (at - 347.70554) / 5;
        for (std::size_t r = 443; r < 447; ++r) v[r] = Single(at -= fall * rng.between(0.8, 1.2));
    }
    // 448-475 climb at about half a degree a row.
    pin(475, 365.9756f);
    run(447, 475, 28, 0, 0.45, 0.85, 0, 0, any);

    std::vector<float> out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (std::isnan(v[i])) fail("India row " + std::to_string(i) + " unset");
        out.push_back(static_cast<float>(v[i]));
    }
    return out;
}

// Length factors of the curled back in millionths, 1000000 where the strand keeps full length.
constexpr std::array<int, 78> kCurledFactors{
    817174,  858726,  894737,  509695,  548476,  1012188, 1078670, 1075346, 1000000, 1000000, 1000000, 1000000, 1000000,
    1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1016898, 1078116, 1006094, 1067313, 1034072,
    1003601, 1064820, 1006648, 1065097, 1054017, 1040166, 1031856, 1026316, 939058,  886427,  847645,  814404,  1017452,
    1086981, 1039612, 1014681, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000,
    1000000, 1000000, 1000000, 1000000, 1000000, 1075900, 1084211, 1000831, 1020222, 1072853, 1000554, 858726,  894737,
    927978,  966759,  1045983, 1087535, 1034626, 1059834, 1095845, 1079224, 1070914, 1065374, 1001385, 1004155, 739612};

int CurledStyle(std::size_t row) {
    if (row == 8 || (row >= 43 && row <= 56)) return 3;
    if ((row >= 34 && row <= 41) || (row >= 59 && row <= 71)) return 2;
    return 1;
}

// ---- writing ---------------------------------------------------------------------------------

std::string Decimal2(int hundredths) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%02d", hundredths / 100, hundredths % 100);
    return buf;
}

std::string FloatLiteral(float f) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, f);
    std::string s(buf, res.ptr);
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s + "f";
}

std::string FactorLiteral(double factor) {
    // Exactly 1 is written as the committed tables have it; any other value, however near,
    // takes six places.
    if (factor == 1.0) return "1.0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", factor);
    return buf;
}

constexpr const char* kBanner =
    "// Made by salon/tables/GenerateSalonTables from its fixed seed; do not edit by hand, run the\n"
    "// generator and commit what it writes.\n";

void PointArray(std::string& out, const char* name, const std::vector<H>& pts) {
    out += "const std::array<RootPoint, " + std::to_string(pts.size()) + "> " + name + "{{\n";
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i % 4 == 0) out += "   ";
        out += " {" + Decimal2(pts[i].x) + ", " + Decimal2(pts[i].y) + "},";
        if (i % 4 == 3 || i + 1 == pts.size()) out += "\n";
    }
    out += "}};\n\n";
}

void RowArray(std::string& out, const char* name, const std::vector<DefaultHairRow>& rows) {
    out += "const std::array<DefaultHairRow, " + std::to_string(rows.size()) + "> " + name + "{{\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i % 3 == 0) out += "   ";
        out += " {" + FloatLiteral(rows[i].rotation) + ", " + FactorLiteral(rows[i].lengthFactor) + ", " +
               std::to_string(rows[i].style) + "},";
        if (i % 3 == 2 || i + 1 == rows.size()) out += "\n";
    }
    out += "}};\n\n";
}

}  // namespace

SynthesisedTables Synthesise() {
    Rng rng(0x4C756D6573636131ull);
    Registry registry;
    SynthesisedTables t;
    t.back = BackOutline(rng, registry);
    const H shared15 = toH({400.05, 762.49});
    t.cap = Cap(rng, registry, shared15);
    t.indiaOwn = IndiaOwn(rng, registry);
    t.egypt = Crown(rng, registry);
    t.japan = Japan(rng, registry, shared15);

    DistinctOrFail(t.cap, kHigh, "Western/US");
    DistinctOrFail(t.japan, kJapan, "Japan");

    const std::vector<H> dubai(t.egypt.begin(), t.egypt.begin() + 275);
    t.dubaiRows = RuleRows(
        dubai, kHigh, 0, 0,
        {{0, 359.62482f}, {51, 352.0649f}, {200, 352.0649f}, {235, 379.64734f}, {238, 341.42447f}, {274, 352.53442f}},
        "Dubai");
    t.egyptRows = RuleRows(t.egypt, kEgypt, 275, -kEgyptLowered,
                           {{0, 364.96643f},
                            {51, 343.76947f},
                            {200, 343.76947f},
                            {235, 425.61865f},
                            {238, 298.77676f},
                            {274, 346.50024f},
                            {275, 130.14497f},
                            {276, 356.7254f},
                            {288, 377.91214f}},
                           "Egypt");
    t.japanRows = RuleRows(
        t.japan, kJapan, 0, 0,
        {{0, 288.28592f}, {54, 348.5237f}, {82, 156.19336f}, {83, 246.32323f}, {84, 155.1122f}, {183, 156.7735f}},
        "Japan");
    t.westernUsRows = RuleRows(t.cap, kHigh, 0, 0,
                               {{0, 342.33044f}, {40, 376.44122f}, {63, 353.50128f}, {150, 358.7832f}}, "Western/US");
    t.curledBackRows = RuleRows(t.back, kBack, 0, 0,
                                {{0, 340.5102f},
                                 {3, 341.40317f},
                                 {8, 347.43597f},
                                 {26, 373.70554f},
                                 {27, 373.50772f},
                                 {28, 373.57227f},
                                 {34, 372.339f},
                                 {43, 365.30426f},
                                 {71, 342.1349f},
                                 {77, 340.43915f}},
                                "curled back");
    for (std::size_t i = 0; i < t.curledBackRows.size(); ++i) {
        t.curledBackRows[i].lengthFactor = kCurledFactors[i] / 1e6;
        t.curledBackRows[i].style = CurledStyle(i);
    }
    t.plainBackRows.assign(78, DefaultHairRow{0.0f, 1.0, 1});
    for (float r : IndiaRotations(rng)) t.indiaRows.push_back({r, 1.0, 1});
    return t;
}

std::string RootSource(const SynthesisedTables& t) {
    std::string out = kBanner;
    out += "#include \"salon/tables/RootTables.hpp\"\n\nnamespace lumesca {\n\n";
    PointArray(out, "CapRoots", t.cap);
    PointArray(out, "IndiaOwnRoots", t.indiaOwn);
    PointArray(out, "EgyptRoots", t.egypt);
    PointArray(out, "JapanRoots", t.japan);
    PointArray(out, "BackRoots", t.back);
    out += "}  // namespace lumesca\n";
    return out;
}

std::string DefaultHairSource(const SynthesisedTables& t) {
    std::string out = kBanner;
    out += "#include \"salon/tables/DefaultHairTables.hpp\"\n\nnamespace lumesca {\n\n";
    RowArray(out, "IndiaFrontRows", t.indiaRows);
    RowArray(out, "EgyptFrontRows", t.egyptRows);
    RowArray(out, "DubaiFrontRows", t.dubaiRows);
    RowArray(out, "JapanFrontRows", t.japanRows);
    RowArray(out, "WesternUsFrontRows", t.westernUsRows);
    RowArray(out, "CurledBackRows", t.curledBackRows);
    RowArray(out, "PlainBackRows", t.plainBackRows);
    out += "}  // namespace lumesca\n";
    return out;
}

}  // namespace lumesca::tables
