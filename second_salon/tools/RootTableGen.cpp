// The tables here are laid out by hand, one entry to a row.
// clang-format off
#include "RootTableGen.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace lumesca::roottables {
namespace {

struct P {
    double x;
    double y;
};

struct IP {
    int x;
    int y;
};

struct Row {
    int first;  // strand index of its first root
    int last;   // ... and of its last
};

// What the girl's table is drawn from: her rows by strand index, the outline of her outer
// row, the box every root stays in, the line her face mirrors about, and the few places the
// table must hold exactly.
struct GirlOutline {
    const char* name;
    int hangingLast;
    int uprightCount;
    double axis;
    std::vector<Row> rows;
    IP start, top, end;
    int xMin, xMax, yMin, yMax;
    IP second, third;  // roots 2 and 4
    IP lastRoot;
    bool hasClosing;  // the repeated hairline ends with one root more
    IP closing;
    bool indiaGap;    // India's second hairline row, wide and with its gap
    bool separateSecondRow;  // the US: the upright hairline is an arc of its own
};

const std::vector<GirlOutline>& outlines() {
    static const std::vector<GirlOutline> all = {
        {"India", 124, 404, 378,
         {{0, 80}, {82, 122}, {124, 204}, {206, 248}, {250, 312}, {314, 360}, {362, 398}, {400, 428}, {430, 456},
          {458, 478}, {480, 494}, {496, 508}, {510, 520}, {522, 528}},
         {194, 590}, {385, 860}, {569, 596}, 179, 577, 590, 860, {188, 615}, {184, 644}, {432, 723}, true,
         {555, 600}, true, false},
        {"Egypt", 76, 379, 383,
         {{0, 74}, {76, 152}, {154, 218}, {220, 268}, {270, 320}, {322, 358}, {360, 388}, {390, 414}, {416, 434},
          {436, 448}, {450, 454}},
         {211, 578}, {381, 850}, {560, 605}, 204, 566, 578, 850, {208, 609}, {207, 630}, {402, 719}, true,
         {566, 593}, false, false},
        {"Dubai", 116, 441, 413,
         {{0, 114}, {116, 232}, {234, 312}, {314, 378}, {380, 430}, {432, 460}, {462, 494}, {496, 524}, {526, 540},
          {542, 550}, {552, 556}},
         {228, 575}, {412, 841}, {600, 588}, 225, 605, 570, 841, {229, 603}, {229, 613}, {428, 709}, true,
         {605, 570}, false, false},
        {"Japan", 90, 396, 388,
         {{0, 88}, {90, 180}, {182, 244}, {246, 300}, {302, 346}, {348, 382}, {384, 410}, {412, 438}, {440, 456},
          {458, 468}, {470, 478}, {480, 486}},
         {210, 518}, {364, 767}, {571, 542}, 200, 576, 518, 767, {209, 538}, {205, 564}, {437, 627}, true,
         {576, 530}, false, false},
        {"Western", 82, 392, 384,
         {{0, 80}, {82, 164}, {166, 222}, {224, 276}, {278, 322}, {324, 356}, {358, 388}, {390, 410}, {412, 432},
          {434, 448}, {450, 460}, {462, 468}, {470, 474}},
         {212, 552}, {359, 804}, {565, 564}, 208, 569, 545, 804, {212, 565}, {211, 584}, {417, 657}, true,
         {569, 545}, false, false},
        {"US", 89, 316, 384,
         {{0, 88}, {90, 178}, {180, 238}, {240, 280}, {282, 314}, {316, 340}, {342, 358}, {360, 374}, {376, 386},
          {388, 396}, {398, 404}},
         {225, 567}, {354, 790}, {547, 582}, 218, 551, 567, 790, {223, 587}, {221, 602}, {434, 669}, false,
         {0, 0}, false, true},
    };
    return all;
}

constexpr double kPi = std::numbers::pi;

// A small fixed-seed generator, so the tables come out the same on every machine.
class Lcg {
public:
    explicit Lcg(std::uint64_t seed) : m_state(seed) {}
    // Uniform in [-1, 1].
    double next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto top = static_cast<std::uint32_t>(m_state >> 33);
        return static_cast<double>(top) / static_cast<double>(0x7fffffffU) - 1.0;
    }

private:
    std::uint64_t m_state;
};

// One arc over the head: both ends at height `ends`, half `halfWidth` either side of `centre`,
// its crown at `crown`, its sides pushed out by `bulge`; plus a drift that carries its right
// end by `endShift`, growing from nothing at the crown.
struct Arc {
    double centre, halfWidth, ends, crown, bulge;
    P endShift;

    P at(double u, bool drift = true) const {
        const double theta = kPi * u;
        P p{centre - halfWidth * std::cos(theta) - bulge * std::sin(2 * theta), ends + (crown - ends) * std::sin(theta)};
        if (drift && u > 0.5) {
            const double s = (u - 0.5) / 0.5;
            const double w = s * s * (3 - 2 * s);
            p.x += endShift.x * w;
            p.y += endShift.y * w;
        }
        return p;
    }
    P normal(double u) const {
        const P a = at(std::max(0.0, u - 1e-4));
        const P b = at(std::min(1.0, u + 1e-4));
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len = std::hypot(dx, dy);
        return {-dy / len, dx / len};
    }
};

constexpr int kSamples = 1500;

// Arc length at each of the samples, from the left end.
// Measured without the drift, so that roots the same way along from either end mirror each other.
std::vector<double> lengths(const Arc& arc) {
    std::vector<double> s(kSamples + 1, 0.0);
    P prev = arc.at(0, false);
    for (int i = 1; i <= kSamples; ++i) {
        const P p = arc.at(static_cast<double>(i) / kSamples, false);
        s[static_cast<std::size_t>(i)] = s[static_cast<std::size_t>(i - 1)] + std::hypot(p.x - prev.x, p.y - prev.y);
        prev = p;
    }
    return s;
}

double paramAtLength(const std::vector<double>& s, double want) {
    if (want <= 0) return 0;
    if (want >= s.back()) return 1;
    const auto it = std::lower_bound(s.begin(), s.end(), want);
    const auto i = static_cast<std::size_t>(it - s.begin());
    const double a = s[i - 1], b = s[i];
    const double frac = b > a ? (want - a) / (b - a) : 0;
    return (static_cast<double>(i - 1) + frac) / kSamples;
}

// The parameter of the point of the arc nearest p.
double nearestParam(const Arc& arc, P p) {
    double best = 0, bestD = std::numeric_limits<double>::max();
    for (int i = 0; i <= kSamples; ++i) {
        const double u = static_cast<double>(i) / kSamples;
        const P q = arc.at(u);
        const double d = std::hypot(q.x - p.x, q.y - p.y);
        if (d < bestD) {
            bestD = d;
            best = u;
        }
    }
    return best;
}

int rowSize(const Row& r) { return (r.last - r.first) / 2 + 1; }

struct Table {
    std::vector<IP> at;  // by strand index / 2
};

double mirrorMean(const GirlOutline& g, const Table& t) {
    double sum = 0;
    const std::size_t n = t.at.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double mx = 2 * g.axis - t.at[i].x, my = t.at[i].y;
        double best = std::numeric_limits<double>::max();
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i) continue;
            best = std::min(best, std::hypot(mx - t.at[j].x, my - t.at[j].y));
        }
        sum += best;
    }
    return sum / static_cast<double>(n);
}

// The rows the layout draws afresh: every row but the repeated hairline.
std::vector<std::size_t> laidRows(const GirlOutline& g) {
    std::vector<std::size_t> laid;
    for (std::size_t r = 0; r < g.rows.size(); ++r) {
        const bool repeat = g.rows[r].first > g.hangingLast - 1 && g.rows[r].first <= g.hangingLast + 1 && !g.separateSecondRow;
        const bool indiaRepeat = g.indiaGap && r == 3;
        if (repeat || indiaRepeat) continue;
        if (g.separateSecondRow && r == 1) continue;
        laid.push_back(r);
    }
    return laid;
}

struct Layout {
    Arc outer{};
    std::vector<Arc> arcs;  // one per laid row
};

Layout layOut(const GirlOutline& g) {
    Layout out;
    // The outer row, and the shortest row by the crown that the last root closes.
    const double w0 = g.axis - g.start.x;
    Arc outer{g.axis, w0, static_cast<double>(g.start.y), static_cast<double>(g.top.y), 0,
              {g.end.x - (g.axis + w0), static_cast<double>(g.end.y - g.start.y)}};
    // Push the sides out until the outer row reaches the left edge of the box.
    double lo = 0, hi = 120;
    for (int it = 0; it < 60; ++it) {
        const double mid = (lo + hi) / 2;
        outer.bulge = mid;
        double minX = 1e9;
        for (int i = 0; i <= 400; ++i) minX = std::min(minX, outer.at(i / 400.0).x);
        (minX > g.xMin ? lo : hi) = mid;
    }
    outer.bulge = (lo + hi) / 2;
    out.outer = outer;

    const std::vector<std::size_t> laid = laidRows(g);
    const int lastCount = rowSize(g.rows[laid.back()]);
    const double lastHalf = (lastCount - 1) * 17.0 / 2;
    const double lastCentre = g.lastRoot.x - lastHalf;
    const auto arcAt = [&](double f) {
        const double shift = (lastCentre - g.axis) * std::pow(f, 4);
        Arc a{g.axis + shift, w0 + f * (lastHalf - w0), g.start.y + f * (g.lastRoot.y - g.start.y),
              g.top.y + f * (g.lastRoot.y + 6 - g.top.y), outer.bulge * (1 - f),
              {outer.endShift.x * (1 - f), outer.endShift.y * (1 - f)}};
        return a;
    };

    double prevF = 0;
    for (std::size_t k = 0; k < laid.size(); ++k) {
        const Row& row = g.rows[laid[k]];
        const int n = rowSize(row);
        double f = 0;
        if (k == laid.size() - 1) {
            f = 1;
        } else if (k > 0) {
            const double gap = (g.indiaGap && k == 1) ? 31.0 : (n <= 10 ? 21.0 : 19.0);
            const double want = (g.indiaGap && k == 1) ? (n - 2) * gap + 83 : (n - 1) * gap;
            double a = prevF + 0.035, b = 0.985;
            for (int it = 0; it < 50; ++it) {
                const double mid = (a + b) / 2;
                (lengths(arcAt(mid)).back() > want ? a : b) = mid;
            }
            f = std::max(prevF + 0.035, (a + b) / 2);
        }
        prevF = f;
        out.arcs.push_back(arcAt(f));
    }
    return out;
}

Table build(const GirlOutline& g, const Layout& layout, double jitter) {
    const int lastIndex = g.rows.back().last;
    Table t;
    t.at.assign(static_cast<std::size_t>(lastIndex / 2 + 1), IP{0, 0});
    std::vector<P> exact(t.at.size(), P{0, 0});
    Lcg rng(0x5eed0000ULL + static_cast<std::uint64_t>(g.hangingLast) * 977ULL);
    const std::vector<std::size_t> laid = laidRows(g);
    for (std::size_t k = 0; k < laid.size(); ++k) {
        const Row& row = g.rows[laid[k]];
        const int n = rowSize(row);
        const Arc& arc = layout.arcs[k];
        const std::vector<double> s = lengths(arc);
        const double L = s.back();
        std::vector<double> pos(static_cast<std::size_t>(n));
        if (k == 0) {
            // The first three roots are given; the rest share what is left of the row.
            const double s4 = s[static_cast<std::size_t>(nearestParam(arc, {double(g.third.x), double(g.third.y)}) * kSamples)];
            const double s2 = s[static_cast<std::size_t>(nearestParam(arc, {double(g.second.x), double(g.second.y)}) * kSamples)];
            const auto at = [&pos](int i) -> double& { return pos[static_cast<std::size_t>(i)]; };
            at(0) = 0;
            at(1) = s2;
            for (int i = 2; i < n - 2; ++i) at(i) = s4 + (L - 2 * s4) * (i - 2) / (n - 5);
            at(n - 2) = L - s2;
            at(n - 1) = L;
        } else if (g.indiaGap && k == 1) {
            // Wide spacing, with one long gap up on the right.
            const double gap = (L - 83) / (n - 2);
            const int before = static_cast<int>(std::lround(0.66 * (n - 1)));
            for (int i = 0; i < n; ++i) pos[static_cast<std::size_t>(i)] = i * gap + (i > before ? 83 - gap : 0);
        } else {
            for (int i = 0; i < n; ++i) pos[static_cast<std::size_t>(i)] = L * i / (n - 1);
        }
        for (int i = 0; i < n; ++i) {
            const double u = paramAtLength(s, pos[static_cast<std::size_t>(i)]);
            P p = arc.at(u);
            const P nrm = arc.normal(u);
            const double along = rng.next() * jitter * 0.4;
            const double across = rng.next() * jitter;
            const double tx = nrm.y, ty = -nrm.x;
            p.x += nrm.x * across + tx * along;
            p.y += nrm.y * across + ty * along;
            exact[static_cast<std::size_t>(row.first / 2 + i)] = p;
        }
    }

    for (std::size_t i = 0; i < exact.size(); ++i)
        t.at[i] = {static_cast<int>(std::lround(exact[i].x)), static_cast<int>(std::lround(exact[i].y))};

    const auto ix = [](int strand) { return static_cast<std::size_t>(strand / 2); };
    const Row& outerRow = g.rows[0];
    // The places the table must hold.
    t.at[0] = g.start;
    t.at[1] = g.second;
    t.at[2] = g.third;
    t.at[ix(outerRow.last)] = g.end;
    {
        std::size_t best = 0;
        int bestD = 1 << 30;
        for (int s = outerRow.first; s <= outerRow.last; s += 2) {
            const int d = std::abs(t.at[ix(s)].x - g.top.x);
            if (d < bestD) {
                bestD = d;
                best = ix(s);
            }
        }
        t.at[best] = g.top;
        for (int s = outerRow.first; s <= outerRow.last; s += 2)
            if (ix(s) != best) t.at[ix(s)].y = std::min(t.at[ix(s)].y, g.top.y - 1);
    }
    t.at[ix(lastIndex)] = g.lastRoot;

    // Each laid row inside the one before: lower crown, ends nearer the middle.
    for (std::size_t k = 1; k < laid.size(); ++k) {
        const Row& prev = g.rows[laid[k - 1]];
        const Row& row = g.rows[laid[k]];
        int prevTop = -1;
        for (int s = prev.first; s <= prev.last; s += 2) prevTop = std::max(prevTop, t.at[ix(s)].y);
        for (int s = row.first; s <= row.last; s += 2)
            if (ix(s) != ix(lastIndex)) t.at[ix(s)].y = std::min(t.at[ix(s)].y, prevTop - 1);
        const auto inside = [&](int mine, int theirs) {
            IP& m = t.at[ix(mine)];
            const int limit = std::abs(t.at[ix(theirs)].x - static_cast<int>(g.axis)) - 1;
            const int off = m.x - static_cast<int>(g.axis);
            if (std::abs(off) > limit) m.x = static_cast<int>(g.axis) + (off < 0 ? -limit : limit);
        };
        inside(row.first, prev.first);
        if (row.last != lastIndex) inside(row.last, prev.last);
    }

    // The last root is given: the rows before it make room outwards where they must.
    for (std::size_t k = laid.size() - 1; k >= 1; --k) {
        const Row& prev = g.rows[laid[k - 1]];
        const Row& row = g.rows[laid[k]];
        IP& theirs = t.at[ix(prev.last)];
        const int need = std::abs(t.at[ix(row.last)].x - static_cast<int>(g.axis)) + 1;
        const int off = theirs.x - static_cast<int>(g.axis);
        if (std::abs(off) < need) theirs.x = static_cast<int>(g.axis) + (off < 0 ? -need : need);
    }

    // The hairline written twice.
    if (g.separateSecondRow) {
        const Row& second = g.rows[1];
        Lcg near(0xa11ce ^ static_cast<std::uint64_t>(g.hangingLast));
        for (int k = 0; k <= outerRow.last; k += 2) {
            const IP p = t.at[ix(k)];
            // A little inside the hanging row, towards the crown.
            const double dx = g.axis - p.x, dy = (g.top.y - 120) - p.y;
            const double len = std::hypot(dx, dy);
            IP q{static_cast<int>(std::lround(p.x + dx / len * 6 + near.next() * 2)),
                 static_cast<int>(std::lround(p.y + dy / len * 6 + near.next() * 2))};
            if (q.x == p.x && q.y == p.y) q.y -= 1;
            t.at[ix(second.first + k)] = q;
        }
    } else {
        for (int k = 0; k <= g.hangingLast - 2; k += 2) t.at[ix(g.hangingLast + k)] = t.at[ix(k)];
        t.at[ix(2 * g.hangingLast)] = g.closing;
    }

    // Everything inside the box, and the box's edges reached.
    for (IP& p : t.at) {
        p.x = std::clamp(p.x, g.xMin, g.xMax);
        p.y = std::clamp(p.y, g.yMin, g.yMax);
    }
    // The given places stay as they are; the nearest of the others is carried to the edge.
    std::vector<bool> fixed(t.at.size(), false);
    for (const int s : {0, 2, 4, outerRow.last, lastIndex}) fixed[ix(s)] = true;
    for (std::size_t i = 0; i < t.at.size(); ++i)
        if (t.at[i].x == g.top.x && t.at[i].y == g.top.y) fixed[i] = true;
    if (!g.separateSecondRow) {
        for (int k = 0; k <= g.hangingLast - 2; k += 2) fixed[ix(g.hangingLast + k)] = true;
        fixed[ix(2 * g.hangingLast)] = true;
    }
    const auto reach = [&](auto key, auto set) {
        std::size_t best = t.at.size();
        for (std::size_t i = 0; i < t.at.size(); ++i)
            if (!fixed[i] && (best == t.at.size() || key(t.at[i]) < key(t.at[best]))) best = i;
        set(t.at[best]);
    };
    reach([](IP p) { return p.x; }, [&](IP& p) { p.x = g.xMin; });
    reach([](IP p) { return -p.x; }, [&](IP& p) { p.x = g.xMax; });
    if (!g.separateSecondRow) {
        for (int k = 0; k <= g.hangingLast - 2; k += 2) t.at[ix(g.hangingLast + k)] = t.at[ix(k)];
    }
    return t;
}

Table bestTable(const GirlOutline& g) {
    Table best;
    double bestErr = 1e9;
    const Layout layout = layOut(g);
    for (int step = 0; step <= 40; ++step) {
        const double jitter = step * 0.25;
        Table t = build(g, layout, jitter);
        const double err = std::abs(mirrorMean(g, t) - 6.0);
        if (err < bestErr) {
            bestErr = err;
            best = std::move(t);
        }
    }
    return best;
}

}  // namespace

std::string generate() {
    std::string out;
    out +=
        "// Where the second salon's hair roots stand, one table per girl, in design units. Written by\n"
        "// second_salon/tools/RootTableGen.cpp from each girl's rows, outline and fixed places; run\n"
        "// the generator again rather than editing these numbers by hand.\n"
        "#include \"second_salon/HairRootTables.hpp\"\n\n"
        "namespace lumesca {\nnamespace {\n";
    for (const GirlOutline& g : outlines()) {
        const Table t = bestTable(g);
        out += "\nconstexpr HairRoot k";
        out += g.name;
        out += "Roots[] = {\n";
        std::string line = "   ";
        for (std::size_t i = 0; i < t.at.size(); ++i) {
            char cell[40];
            std::snprintf(cell, sizeof cell, " {%zu, %d, %d},", i * 2, t.at[i].x, t.at[i].y);
            if (line.size() + std::string(cell).size() > 110) {
                out += line + "\n";
                line = "   ";
            }
            line += cell;
        }
        out += line + "\n};\n";
    }
    out += "\n}  // namespace\n\nstd::span<const HairRoot> HairRootTable(int girl) {\n    switch (girl) {\n";
    int n = 1;
    for (const GirlOutline& g : outlines()) {
        out += "        case " + std::to_string(n++) + ": return k" + g.name + "Roots;\n";
    }
    out += "        default: return {};\n    }\n}\n\n}  // namespace lumesca\n";
    return out;
}

}  // namespace lumesca::roottables
// clang-format on
