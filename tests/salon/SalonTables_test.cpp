// Property tests over the committed root lists and default-hair tables, and the generator run in
// memory against them. No engine: the tables are plain data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "salon/tables/DefaultHairTables.hpp"
#include "salon/tables/RootTables.hpp"
#include "salon/tables/TableSynthesis.hpp"

namespace lumesca {
namespace {

using Points = std::vector<RootPoint>;

// Copies a fixed-size table into a vector, so lists of different lengths share one type and
// compare with ==.
template <std::size_t N>
Points All(const std::array<RootPoint, N>& a) {
    return {a.begin(), a.end()};
}
// Both ends count: Slice(p, 0, 274) holds 275 points. `to` must be a valid row, as nothing here
// checks it.
Points Slice(const Points& p, std::size_t from, std::size_t to) {  // from..to, both included
    return {p.begin() + static_cast<std::ptrdiff_t>(from), p.begin() + static_cast<std::ptrdiff_t>(to) + 1};
}
double Dist(RootPoint a, RootPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }
// The rotation the rule gives a root seen from the point (px, py). The root is narrowed to float
// before the shift is added; adding the shift in double first could change the last bit of the
// result.
float Rule(float px, float py, RootPoint r, float shift = 0) {
    return tables::RuleRotation(px, py, static_cast<float>(r.x), static_cast<float>(r.y) + shift);
}
// Distance in representable floats: for two floats of the same sign, the bit patterns read as
// integers differ by the number of steps between them. Between 256 and 512 one step is about
// 0.00003 degrees. memcpy reads the bits without breaking the aliasing rules.
int UlpsApart(float a, float b) {
    std::int32_t ia, ib;
    std::memcpy(&ia, &a, 4);
    std::memcpy(&ib, &b, 4);
    return std::abs(ia - ib);
}
// Starting depth after the salon's blows at (384, 250).
int StartZ(double x, double y) {
    // The cast truncates toward zero. Egypt row 272 at (404.05, 987.26) is 737.53 away, and 768 -
    // 737.53 = 30.47 gives 30.
    return static_cast<int>(768.0f - std::hypot(384.0f - static_cast<float>(x), 250.0f - static_cast<float>(y)));
}

// The girls' front lists are put together from these. Girls 5 and 6 use the cap as it is, girl 1
// the cap and then India's own 26 points, girl 2 all of Egypt, girl 3 the first 275 rows of Egypt,
// and girl 4 Japan.
const Points kCap = All(CapRoots);
const Points kIndiaOwn = All(IndiaOwnRoots);
const Points kEgypt = All(EgyptRoots);
const Points kJapan = All(JapanRoots);
const Points kBack = All(BackRoots);

// ---- counts and views ------------------------------------------------------------------------

TEST(SalonRootViews, EachGirlHasHerCounts) {
    // Front count first, then back. Girl 1's 177 are the 151 cap points and 26 of her own. Ids
    // outside 1 to 6 must give empty lists, not fail.
    const std::map<int, std::pair<std::size_t, std::size_t>> counts{{1, {177, 78}}, {2, {289, 78}}, {3, {275, 78}},
                                                                    {4, {220, 78}}, {5, {151, 78}}, {6, {151, 76}},
                                                                    {0, {0, 0}},    {7, {0, 0}},    {-1, {0, 0}}};
    for (const auto& [girl, c] : counts) {
        EXPECT_EQ(GirlFrontRoots(girl).size(), c.first) << "girl " << girl;
        EXPECT_EQ(GirlBackRoots(girl).size(), c.second) << "girl " << girl;
    }
}

TEST(SalonRootViews, SharedRunsAreTheSamePoints) {
    EXPECT_EQ(GirlFrontRoots(3), Slice(kEgypt, 0, 274));
    EXPECT_EQ(GirlFrontRoots(2), kEgypt);
    EXPECT_EQ(GirlFrontRoots(5), kCap);
    EXPECT_EQ(GirlFrontRoots(6), GirlFrontRoots(5));
    EXPECT_EQ(Slice(GirlFrontRoots(1), 0, 150), kCap);
    EXPECT_EQ(Slice(GirlFrontRoots(1), 151, 176), kIndiaOwn);
    EXPECT_EQ(GirlFrontRoots(4), kJapan);
    for (int girl = 1; girl <= 5; ++girl) EXPECT_EQ(GirlBackRoots(girl), kBack) << "girl " << girl;
    // Girl 6's back list is the shared one without rows 26 and 76. The higher row goes first:
    // erasing 26 first would move row 76 down to 75, and the second erase would take the wrong
    // point.
    Points us = kBack;
    us.erase(us.begin() + 76);
    us.erase(us.begin() + 26);
    EXPECT_EQ(GirlBackRoots(6), us);
    // Old row 75 has lost only row 26 before it and stands at 74; old row 77 has lost both and
    // stands at 75.
    EXPECT_EQ(GirlBackRoots(6)[74], kBack[75]);
    EXPECT_EQ(GirlBackRoots(6)[75], kBack[77]);
}

// ---- fixed points ----------------------------------------------------------------------------

TEST(SalonRootTables, FixedPointsStandAtTheirRows) {
    struct Case {
        const char* list;
        const Points& points;
        std::size_t row;
        RootPoint at;
    };
    const Points india = GirlFrontRoots(1);
    const std::vector<Case> cases{
        {"back", kBack, 0, {251.25, 470.07}},     {"back", kBack, 3, {272.21, 431.17}},
        {"back", kBack, 8, {331.10, 377.14}},     {"back", kBack, 11, {378.00, 356.17}},
        {"back", kBack, 12, {393.02, 356.17}},    {"back", kBack, 26, {537.83, 539.02}},
        {"back", kBack, 33, {555.77, 660.69}},    {"back", kBack, 34, {555.77, 680.79}},
        {"back", kBack, 43, {483.90, 804.42}},    {"back", kBack, 50, {380.06, 839.43}},
        {"back", kBack, 66, {215.37, 682.74}},    {"back", kBack, 67, {215.37, 665.66}},
        {"back", kBack, 71, {224.34, 597.80}},    {"back", kBack, 75, {234.28, 532.96}},
        {"back", kBack, 76, {238.28, 516.97}},    {"back", kBack, 77, {240.33, 499.03}},
        {"cap", kCap, 0, {212.34, 638.87}},       {"cap", kCap, 7, {218.39, 628.71}},
        {"cap", kCap, 15, {400.05, 762.49}},      {"cap", kCap, 40, {544.74, 644.70}},
        {"cap", kCap, 51, {229.31, 712.56}},      {"cap", kCap, 63, {308.19, 765.51}},
        {"cap", kCap, 140, {386.11, 855.42}},     {"cap", kCap, 141, {404.05, 855.42}},
        {"cap", kCap, 150, {368.06, 850.45}},     {"India", india, 151, {737.42, 201.43}},
        {"India", india, 152, {216.34, 660.69}},  {"India", india, 158, {209.43, 752.55}},
        {"India", india, 173, {564.73, 666.75}},  {"India", india, 176, {216.34, 773.51}},
        {"Egypt", kEgypt, 0, {379.08, 851.32}},   {"Egypt", kEgypt, 10, {612.61, 745.63}},
        {"Egypt", kEgypt, 51, {275.24, 880.28}},  {"Egypt", kEgypt, 117, {197.43, 806.58}},
        {"Egypt", kEgypt, 200, {275.24, 880.28}}, {"Egypt", kEgypt, 235, {601.69, 709.75}},
        {"Egypt", kEgypt, 236, {175.39, 741.52}}, {"Egypt", kEgypt, 238, {184.46, 693.76}},
        {"Egypt", kEgypt, 272, {404.05, 987.26}}, {"Egypt", kEgypt, 274, {272.32, 952.25}},
        {"Egypt", kEgypt, 275, {726.40, 207.48}}, {"Egypt", kEgypt, 288, {476.88, 889.35}},
        {"Japan", kJapan, 0, {180.46, 603.85}},   {"Japan", kJapan, 26, {400.05, 762.49}},
        {"Japan", kJapan, 54, {567.76, 709.75}},  {"Japan", kJapan, 83, {26.69, 199.48}},
        {"Japan", kJapan, 84, {728.45, 222.39}},  {"Japan", kJapan, 183, {736.45, 184.57}},
        {"Japan", kJapan, 212, {397.02, 873.36}}, {"Japan", kJapan, 219, {417.99, 803.55}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.points.at(c.row), c.at) << c.list << " row " << c.row;
    }
    // Points given without a row.
    const auto has = [](const Points& p, std::size_t from, std::size_t to, RootPoint at) {
        return std::find(p.begin() + static_cast<std::ptrdiff_t>(from), p.begin() + static_cast<std::ptrdiff_t>(to) + 1,
                         at) != p.begin() + static_cast<std::ptrdiff_t>(to) + 1;
    };
    EXPECT_TRUE(has(kEgypt, 276, 288, {321.16, 755.57}));
    EXPECT_TRUE(has(kEgypt, 276, 288, {338.13, 805.50}));
    EXPECT_TRUE(has(kJapan, 0, 81, {552.74, 607.74}));
    EXPECT_TRUE(has(kJapan, 0, 81, {515.78, 820.41}));
}

// ---- bounds ----------------------------------------------------------------------------------

TEST(SalonRootTables, EachListSpansItsGivenRangeExactly) {
    struct Case {
        const char* list;
        Points points;
        double xlo, xhi, ylo, yhi;
    };
    Points japanHead;
    for (std::size_t i = 0; i < kJapan.size(); ++i)
        if (i != 82 && i != 83 && i != 84 && i != 183) japanHead.push_back(kJapan[i]);
    const std::vector<Case> cases{
        {"back", kBack, 215.37, 555.77, 356.17, 839.43},
        {"cap", kCap, 212.34, 544.74, 628.71, 855.42},
        {"India", GirlFrontRoots(1), 209.43, 737.42, 201.43, 855.42},
        {"Egypt", kEgypt, 175.39, 726.40, 207.48, 987.26},
        {"Dubai", GirlFrontRoots(3), 175.39, 612.61, 693.76, 987.26},
        {"Japan", kJapan, 26.69, 736.45, 184.57, 873.36},
        {"Japan head", japanHead, 175.39, 567.76, 603.85, 873.36},
        {"Japan strays 82, 84, 183", {kJapan[82], kJapan[84], kJapan[183]}, 728.45, 736.45, 184.57, 222.39},
        {"India 152-162", Slice(GirlFrontRoots(1), 152, 162), 209.43, 266.27, 660.69, 831.43},
        {"India 163-173", Slice(GirlFrontRoots(1), 163, 173), 525.83, 564.73, 666.75, 837.48},
    };
    for (const Case& c : cases) {
        const auto [xmin, xmax] =
            std::minmax_element(c.points.begin(), c.points.end(), [](RootPoint a, RootPoint b) { return a.x < b.x; });
        const auto [ymin, ymax] =
            std::minmax_element(c.points.begin(), c.points.end(), [](RootPoint a, RootPoint b) { return a.y < b.y; });
        EXPECT_EQ(xmin->x, c.xlo) << c.list;
        EXPECT_EQ(xmax->x, c.xhi) << c.list;
        EXPECT_EQ(ymin->y, c.ylo) << c.list;
        EXPECT_EQ(ymax->y, c.yhi) << c.list;
    }
}

// ---- uniqueness ------------------------------------------------------------------------------

TEST(SalonRootTables, NoPointRepeatsButTheTwoNamed) {
    // Groups the rows by their exact coordinates; a key with more than one name is a repeated
    // point.
    std::map<std::pair<double, double>, std::vector<std::string>> seen;
    const auto add = [&](const char* list, const Points& p) {
        for (std::size_t i = 0; i < p.size(); ++i) seen[{p[i].x, p[i].y}].push_back(list + std::to_string(i));
    };
    // Each stored list goes in once. Adding the girls' views as well would report the runs they
    // share as repeats.
    add("cap ", kCap);
    add("India ", kIndiaOwn);
    add("Egypt ", kEgypt);
    add("Japan ", kJapan);
    add("back ", kBack);
    std::set<std::vector<std::string>> repeats;
    for (const auto& [point, where] : seen)
        if (where.size() > 1) repeats.insert(where);
    // The names inside a group follow the order of the add calls, hence "cap 15" before "Japan
    // 26". Comparing whole sets catches a new repeat as well as a lost one.
    const std::set<std::vector<std::string>> expected{{"cap 15", "Japan 26"}, {"Egypt 51", "Egypt 200"}};
    EXPECT_EQ(repeats, expected);
}

// ---- shape -----------------------------------------------------------------------------------

TEST(SalonRootTables, CapHalvesAndNeighbours) {
    int left = 0, right = 0;
    // The conditional picks the counter and the comparison adds 1 or 0, so a point exactly on x =
    // 384 would count on neither side. As 77 + 74 = 151, the full size of the cap, no point lies
    // there.
    for (const RootPoint& p : kCap) (p.x < 384 ? left : right) += p.x != 384;
    EXPECT_EQ(left, 77);
    EXPECT_EQ(right, 74);
    for (std::size_t i = 0; i < kCap.size(); ++i) {
        // Starts above any real distance. The point itself is skipped below, as its distance of 0
        // would always win.
        double nearest = 1e9;
        for (std::size_t j = 0; j < kCap.size(); ++j)
            if (i != j) nearest = std::min(nearest, Dist(kCap[i], kCap[j]));
        EXPECT_LE(nearest, 24.0) << "cap " << i;
    }
}

TEST(SalonRootTables, BackOutlineStepsAndTurnsCounterClockwise) {
    // Twice the signed area of the outline, summed by the shoelace formula; only its sign is used.
    double area2 = 0;
    // Covers the 77 steps between neighbouring rows. The gap from the last row back to the first
    // is wider and has its own check at the end.
    for (std::size_t i = 0; i + 1 < kBack.size(); ++i) {
        const double step = Dist(kBack[i], kBack[i + 1]);
        EXPECT_GE(step, 12.57) << "back " << i;
        EXPECT_LE(step, 22.19) << "back " << i;
    }
    for (std::size_t i = 0; i < kBack.size(); ++i) {
        // The modulo joins the last row to the first, since the formula needs a closed outline.
        const RootPoint a = kBack[i], b = kBack[(i + 1) % kBack.size()];
        area2 += a.x * b.y - b.x * a.y;
    }
    EXPECT_GT(area2, 0) << "y grows upward, so counter-clockwise is a positive area";
    EXPECT_NEAR(Dist(kBack.front(), kBack.back()), 30.95, 0.005);
}

TEST(SalonRootTables, EgyptOwnEntriesLieAmongTheLoweredSharedOnes) {
    // Starts at 276 because row 275, also one of Egypt's own, stands far off at (726.40, 207.48)
    // and would break the box below.
    for (std::size_t i = 276; i <= 288; ++i) {
        const RootPoint p = kEgypt[i];
        EXPECT_GE(p.x, 255);
        EXPECT_LE(p.x, 477);
        EXPECT_GE(p.y, 755);
        EXPECT_LE(p.y, 911);
        double nearest = 1e9;
        // The shared rows 0 to 274 are compared where they are drawn for Egypt, 80 lower: row 0
        // moves from y 851.32 to 771.32. The limits below then say that no own point coincides
        // with a shared one and none stands alone.
        for (std::size_t j = 0; j < 275; ++j) nearest = std::min(nearest, Dist(p, {kEgypt[j].x, kEgypt[j].y - 80}));
        EXPECT_GE(nearest, 1.5) << "Egypt " << i;
        EXPECT_LE(nearest, 16) << "Egypt " << i;
    }
}

TEST(SalonRootTables, StartingDepthsStayInTheEnvelope) {
    // shiftFrom0 is added to y for the rows before shiftedUpTo. For India that is all 177 rows;
    // for Egypt it stops at 275, so her own rows keep their height.
    struct Case {
        int girl;
        double shiftFrom0;  // India raised, Egypt's shared run lowered
        std::size_t shiftedUpTo;
    };
    const std::vector<Case> cases{{1, 50, 177}, {2, -80, 275}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}};
    for (const Case& c : cases) {
        const Points front = GirlFrontRoots(c.girl);
        // Both start outside the possible depths, so the first row replaces them.
        int lo = 1000, hi = -1000;
        for (std::size_t i = 0; i < front.size(); ++i) {
            const int z = StartZ(front[i].x, front[i].y + (i < c.shiftedUpTo ? c.shiftFrom0 : 0));
            lo = std::min(lo, z);
            hi = std::max(hi, z);
        }
        EXPECT_GE(lo, 30) << "girl " << c.girl;
        EXPECT_LE(hi, 422) << "girl " << c.girl;
    }
    // These rows reach the limits of the envelope. The 30 belongs to girl 3, who uses Egypt row
    // 272 unshifted; lowered by 80 for girl 2, the same row gets 110.
    EXPECT_EQ(StartZ(kEgypt[272].x, kEgypt[272].y), 30);
    EXPECT_EQ(StartZ(kEgypt[275].x, kEgypt[275].y), 422);
    EXPECT_EQ(StartZ(kJapan[84].x, kJapan[84].y), 422);
}

// ---- the rule tables -------------------------------------------------------------------------

struct RuleTable {
    const char* name;
    std::span<const DefaultHairRow> rows;
    Points roots;
    float px, py;
    std::size_t loweredUpTo;
};

// India is absent: her table has 476 rows against 177 roots and is checked by tests of its own
// further down.
std::vector<RuleTable> RuleTables() {
    return {{"Dubai", DubaiFrontRows, GirlFrontRoots(3), 384.0f, 100.0f, 0},
            {"Egypt", EgyptFrontRows, kEgypt, 357.1465f, 518.9160f, 275},
            {"Japan", JapanFrontRows, kJapan, 618.6576f, 459.0494f, 0},
            {"Western/US", WesternUsFrontRows, kCap, 384.0f, 100.0f, 0},
            {"curled back", CurledBackRows, kBack, 410.9616f, 18.8028f, 0}};
}

TEST(DefaultHairTables, RuleTablesFollowTheirPointWithinOneUlp) {
    for (const RuleTable& t : RuleTables()) {
        // The loop indexes both lists with one counter, so a difference in length has to stop the
        // test here.
        ASSERT_EQ(t.rows.size(), t.roots.size()) << t.name;
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            // The angle is measured clockwise from straight up; for a root above the point, 360 is
            // added to a signed angle. Dubai row 0 is 4.92 left of and 751.32 above (384, 100), so
            // it gets 360 - 0.375 = 359.625. Egypt row 235, lowered to y 629.75, lies right of and
            // above its point and gets 360 + 65.62 = 425.62. Values over 360 are therefore regular
            // and must not be reduced.
            const float rule = Rule(t.px, t.py, t.roots[i], i < t.loweredUpTo ? -80.0f : 0.0f);
            // One step is allowed because the last bit of a trigonometric result can differ
            // between maths libraries.
            EXPECT_LE(UlpsApart(rule, t.rows[i].rotation), 1) << t.name << " row " << i;
        }
    }
}

TEST(DefaultHairTables, FixedRotationsExactly) {
    struct Case {
        const char* name;
        std::span<const DefaultHairRow> rows;
        std::size_t row;
        float rotation;
    };
    const std::vector<Case> cases{
        {"Dubai", DubaiFrontRows, 0, 359.62482f},
        {"Dubai", DubaiFrontRows, 51, 352.0649f},
        {"Dubai", DubaiFrontRows, 200, 352.0649f},
        {"Dubai", DubaiFrontRows, 235, 379.64734f},
        {"Dubai", DubaiFrontRows, 238, 341.42447f},
        {"Dubai", DubaiFrontRows, 274, 352.53442f},
        {"Egypt", EgyptFrontRows, 0, 364.96643f},
        {"Egypt", EgyptFrontRows, 51, 343.76947f},
        {"Egypt", EgyptFrontRows, 200, 343.76947f},
        {"Egypt", EgyptFrontRows, 235, 425.61865f},
        {"Egypt", EgyptFrontRows, 238, 298.77676f},
        {"Egypt", EgyptFrontRows, 274, 346.50024f},
        {"Egypt", EgyptFrontRows, 275, 130.14497f},
        {"Egypt", EgyptFrontRows, 276, 356.7254f},
        {"Egypt", EgyptFrontRows, 288, 377.91214f},
        {"Japan", JapanFrontRows, 0, 288.28592f},
        {"Japan", JapanFrontRows, 54, 348.5237f},
        {"Japan", JapanFrontRows, 82, 156.19336f},
        {"Japan", JapanFrontRows, 83, 246.32323f},
        {"Japan", JapanFrontRows, 84, 155.1122f},
        {"Japan", JapanFrontRows, 183, 156.7735f},
        {"Western/US", WesternUsFrontRows, 0, 342.33044f},
        {"Western/US", WesternUsFrontRows, 40, 376.44122f},
        {"Western/US", WesternUsFrontRows, 63, 353.50128f},
        {"Western/US", WesternUsFrontRows, 150, 358.7832f},
        {"curled", CurledBackRows, 0, 340.5102f},
        {"curled", CurledBackRows, 3, 341.40317f},
        {"curled", CurledBackRows, 8, 347.43597f},
        {"curled", CurledBackRows, 26, 373.70554f},
        {"curled", CurledBackRows, 27, 373.50772f},
        {"curled", CurledBackRows, 28, 373.57227f},
        {"curled", CurledBackRows, 34, 372.339f},
        {"curled", CurledBackRows, 43, 365.30426f},
        {"curled", CurledBackRows, 71, 342.1349f},
        {"curled", CurledBackRows, 77, 340.43915f},
        {"India", IndiaFrontRows, 0, 341.49973f},
        {"India", IndiaFrontRows, 14, 353.76093f},
        {"India", IndiaFrontRows, 15, 363.45975f},
        {"India", IndiaFrontRows, 16, 354.73035f},
        {"India", IndiaFrontRows, 25, 361.4179f},
        {"India", IndiaFrontRows, 26, 429.9439f},
        {"India", IndiaFrontRows, 27, 365.1446f},
        {"India", IndiaFrontRows, 40, 373.18628f},
        {"India", IndiaFrontRows, 41, 342.1464f},
        {"India", IndiaFrontRows, 42, 373.7115f},
        {"India", IndiaFrontRows, 176, 351.5786f},
        {"India", IndiaFrontRows, 304, 360.0f},
        {"India", IndiaFrontRows, 305, 360.0f},
        {"India", IndiaFrontRows, 324, 363.57635f},
        {"India", IndiaFrontRows, 340, 363.57635f},
        {"India", IndiaFrontRows, 363, 366.24783f},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rows[c.row].rotation, c.rotation) << c.name << " row " << c.row;
}

TEST(DefaultHairTables, GivenRangesWithTheirRows) {
    struct Case {
        const char* name;
        std::span<const DefaultHairRow> rows;
        std::size_t lowRow, highRow;
        float low, high;
    };
    const std::vector<Case> cases{{"India", IndiaFrontRows, 0, 26, 341.49973f, 429.9439f},
                                  {"Egypt", EgyptFrontRows, 275, 235, 130.14497f, 425.61865f},
                                  {"Dubai", DubaiFrontRows, 238, 235, 341.42447f, 379.64734f},
                                  {"Japan", JapanFrontRows, 84, 54, 155.1122f, 348.5237f},
                                  {"Western/US", WesternUsFrontRows, 0, 40, 342.33044f, 376.44122f},
                                  {"curled back", CurledBackRows, 77, 26, 340.43915f, 373.70554f}};
    for (const Case& c : cases) {
        const auto [lo, hi] = std::minmax_element(c.rows.begin(), c.rows.end(),
                                                  [](const auto& a, const auto& b) { return a.rotation < b.rotation; });
        EXPECT_EQ(static_cast<std::size_t>(lo - c.rows.begin()), c.lowRow) << c.name;
        EXPECT_EQ(static_cast<std::size_t>(hi - c.rows.begin()), c.highRow) << c.name;
        EXPECT_EQ(lo->rotation, c.low) << c.name;
        EXPECT_EQ(hi->rotation, c.high) << c.name;
    }
    // Egypt but its row 275 and Japan but her four strays keep to their narrower bands.
    for (std::size_t i = 0; i < EgyptFrontRows.size(); ++i) {
        if (i == 275) continue;
        EXPECT_GE(EgyptFrontRows[i].rotation, 298.77676f) << i;
    }
    for (std::size_t i = 0; i < JapanFrontRows.size(); ++i) {
        const bool stray = i == 82 || i == 83 || i == 84 || i == 183;
        EXPECT_EQ(JapanFrontRows[i].rotation < 288.28592f, stray) << i;
        EXPECT_LT(JapanFrontRows[i].rotation, 360.0f) << i;
    }
}

TEST(DefaultHairTables, CurledBackRisesThenFalls) {
    for (std::size_t i = 1; i < CurledBackRows.size(); ++i) {
        // Row 26 is the peak at 373.70554. Row 27 falls to 373.50772, row 28 climbs a little to
        // 373.57227, and from there each row is lower than the one before.
        const bool rises = i <= 26 || i == 28;
        EXPECT_EQ(CurledBackRows[i].rotation > CurledBackRows[i - 1].rotation, rises) << "row " << i;
        // The rows over 360 are the roots to the right of the point's x, 410.96, as all back roots
        // stand above that point.
        const bool above360 = i >= 14 && i <= 48;
        EXPECT_EQ(CurledBackRows[i].rotation > 360.0f, above360) << "row " << i;
    }
}

// A set drops duplicates, so equal sizes mean that all values differ. Egypt and Dubai could not
// pass, since their rows 51 and 200 share a root and with it a rotation.
TEST(DefaultHairTables, WesternUsAndJapanRepeatNoValue) {
    for (const std::span<const DefaultHairRow> rows :
         {std::span<const DefaultHairRow>(WesternUsFrontRows), std::span<const DefaultHairRow>(JapanFrontRows)}) {
        std::set<float> values;
        for (const DefaultHairRow& r : rows) values.insert(r.rotation);
        EXPECT_EQ(values.size(), rows.size());
    }
}

TEST(DefaultHairTables, LengthsAndStyles) {
    // Lists only the rows whose length differs from 1. A row missing here must be exactly 1.0, so
    // a changed factor fails whether or not its row is listed.
    const std::map<std::size_t, double> factors{
        {0, 0.817174},  {1, 0.858726},  {2, 0.894737},  {3, 0.509695},  {4, 0.548476},  {5, 1.012188},  {6, 1.078670},
        {7, 1.075346},  {21, 1.016898}, {22, 1.078116}, {23, 1.006094}, {24, 1.067313}, {25, 1.034072}, {26, 1.003601},
        {27, 1.064820}, {28, 1.006648}, {29, 1.065097}, {30, 1.054017}, {31, 1.040166}, {32, 1.031856}, {33, 1.026316},
        {34, 0.939058}, {35, 0.886427}, {36, 0.847645}, {37, 0.814404}, {38, 1.017452}, {39, 1.086981}, {40, 1.039612},
        {41, 1.014681}, {57, 1.075900}, {58, 1.084211}, {59, 1.000831}, {60, 1.020222}, {61, 1.072853}, {62, 1.000554},
        {63, 0.858726}, {64, 0.894737}, {65, 0.927978}, {66, 0.966759}, {67, 1.045983}, {68, 1.087535}, {69, 1.034626},
        {70, 1.059834}, {71, 1.095845}, {72, 1.079224}, {73, 1.070914}, {74, 1.065374}, {75, 1.001385}, {76, 1.004155},
        {77, 0.739612}};
    std::map<int, int> styles;
    for (std::size_t i = 0; i < CurledBackRows.size(); ++i) {
        const auto f = factors.find(i);
        EXPECT_EQ(CurledBackRows[i].lengthFactor, f == factors.end() ? 1.0 : f->second) << "row " << i;
        ++styles[CurledBackRows[i].style];
    }
    // 42 + 21 + 15 = 78 accounts for every row, which also rules out a fourth style.
    EXPECT_EQ(styles, (std::map<int, int>{{1, 42}, {2, 21}, {3, 15}}));
    // Rows on both sides of a change of style. The totals above would still hold if a run moved by
    // one row; these would not.
    const std::vector<std::pair<std::size_t, int>> styleAt{{7, 1},  {8, 3},  {9, 1},  {33, 1}, {34, 2},
                                                           {41, 2}, {42, 1}, {43, 3}, {56, 3}, {57, 1},
                                                           {58, 1}, {59, 2}, {71, 2}, {72, 1}};
    for (const auto& [row, style] : styleAt) EXPECT_EQ(CurledBackRows[row].style, style) << "row " << row;

    // The tables are arrays of different sizes; as spans they share a type and can go through one
    // loop.
    for (const std::span<const DefaultHairRow> rows :
         {std::span<const DefaultHairRow>(IndiaFrontRows), std::span<const DefaultHairRow>(EgyptFrontRows),
          std::span<const DefaultHairRow>(DubaiFrontRows), std::span<const DefaultHairRow>(JapanFrontRows),
          std::span<const DefaultHairRow>(WesternUsFrontRows), std::span<const DefaultHairRow>(PlainBackRows)})
        for (const DefaultHairRow& r : rows) {
            EXPECT_EQ(r.lengthFactor, 1.0);
            EXPECT_EQ(r.style, 1);
        }
    for (const DefaultHairRow& r : PlainBackRows) EXPECT_EQ(r.rotation, 0.0f);
}

TEST(DefaultHairTables, SelectionPerGirl) {
    struct Case {
        int girl;
        // Pointers, because the selection must hand out the committed table itself and not an
        // equal copy or the start of another one.
        const DefaultHairRow* front;
        std::size_t frontRows;
        const DefaultHairRow* back;
    };
    const std::vector<Case> cases{{1, IndiaFrontRows.data(), 476, CurledBackRows.data()},
                                  {2, EgyptFrontRows.data(), 289, CurledBackRows.data()},
                                  {3, DubaiFrontRows.data(), 275, CurledBackRows.data()},
                                  {4, JapanFrontRows.data(), 220, PlainBackRows.data()},
                                  {5, WesternUsFrontRows.data(), 151, PlainBackRows.data()},
                                  {6, WesternUsFrontRows.data(), 151, PlainBackRows.data()}};
    // The back has 78 rows for girl 6 too, although her back list holds 76 roots, so the number of
    // rows cannot stand in for the number of roots.
    for (const Case& c : cases) {
        const DefaultHairTables t = DefaultHairSelection(c.girl);
        EXPECT_EQ(t.front.data(), c.front) << c.girl;
        EXPECT_EQ(t.front.size(), c.frontRows) << c.girl;
        EXPECT_EQ(t.back.data(), c.back) << c.girl;
        EXPECT_EQ(t.back.size(), 78u) << c.girl;
    }
    for (int girl : {0, 7}) {
        EXPECT_TRUE(DefaultHairSelection(girl).front.empty());
        EXPECT_TRUE(DefaultHairSelection(girl).back.empty());
    }
}

// ---- India's own rotations -------------------------------------------------------------------

TEST(DefaultHairTables, IndiaStretches) {
    // A run of rows, both ends included, with its extremes and where they occur. ups and downs
    // count the steps between neighbouring rows inside the run.
    struct Case {
        std::size_t from, to;
        float first, last, lowest;
        std::size_t lowestRow;
        float highest;
        std::size_t highestRow;
        int ups, downs;
        double largestStep;
    };
    // The counts can be checked by hand. Rows 0 to 49 have 49 steps, 43 + 6. Rows 177 to 475 have
    // 298, but 157 + 140 is 297, as the step from 304 to 305 is level. The largest step of the
    // first run is from row 25 to 26: 429.94 - 361.42 = 68.53.
    const std::vector<Case> cases{
        {0, 49, 341.49973f, 378.94937f, 341.49973f, 0, 429.9439f, 26, 43, 6, 68.53},
        {50, 129, 342.22867f, 378.65543f, 342.22867f, 50, 378.65543f, 129, 79, 0, 0.84},
        {130, 176, 344.8557f, 351.5786f, 343.2352f, 131, 351.5786f, 176, 28, 18, 2.46},
        {177, 475, 351.2182f, 365.9756f, 347.70554f, 447, 377.1099f, 364, 157, 140, 20.33},
    };
    const auto& r = IndiaFrontRows;
    for (const Case& c : cases) {
        EXPECT_EQ(r[c.from].rotation, c.first) << c.from;
        EXPECT_EQ(r[c.to].rotation, c.last) << c.from;
        int ups = 0, downs = 0;
        double largest = 0;
        std::size_t lowRow = c.from, highRow = c.from;
        for (std::size_t i = c.from; i <= c.to; ++i) {
            // The strict comparisons keep the first row when a value occurs twice.
            if (r[i].rotation < r[lowRow].rotation) lowRow = i;
            if (r[i].rotation > r[highRow].rotation) highRow = i;
            // The last row counts for the extremes, but its step would lead into the next run, or
            // past the table after row 475.
            if (i == c.to) break;
            const double step = static_cast<double>(r[i + 1].rotation) - r[i].rotation;
            // A comparison adds 1 or 0, so a level step counts neither as up nor as down.
            ups += step > 0;
            downs += step < 0;
            largest = std::max(largest, std::fabs(step));
        }
        EXPECT_EQ(lowRow, c.lowestRow) << c.from;
        EXPECT_EQ(r[lowRow].rotation, c.lowest) << c.from;
        EXPECT_EQ(highRow, c.highestRow) << c.from;
        EXPECT_EQ(r[highRow].rotation, c.highest) << c.from;
        EXPECT_EQ(ups, c.ups) << c.from;
        EXPECT_EQ(downs, c.downs) << c.from;
        // The stated step has two decimals, so half a hundredth is allowed.
        EXPECT_NEAR(largest, c.largestStep, 0.005) << c.from;
    }
    // 50-129 rises by 0.07 to 0.84 a row.
    double smallest = 1e9;
    // Stops before 129, the end of the run. The differences keep their sign, so a single falling
    // step would show up as the smallest.
    for (std::size_t i = 50; i < 129; ++i)
        smallest = std::min(smallest, static_cast<double>(r[i + 1].rotation) - r[i].rotation);
    EXPECT_NEAR(smallest, 0.07, 0.005);
    // The level step and the one shared value.
    EXPECT_EQ(r[304].rotation, 360.0f);
    EXPECT_EQ(r[305].rotation, 360.0f);
    EXPECT_EQ(r[324].rotation, r[340].rotation);
    // Three rows that stand apart from both neighbours.
    for (std::size_t row : {15u, 26u, 41u}) {
        const bool above = r[row].rotation > r[row - 1].rotation;
        EXPECT_EQ(r[row].rotation > r[row + 1].rotation, above) << row;
    }
}

TEST(DefaultHairTables, IndiaBandsAfterRow363) {
    const auto& r = IndiaFrontRows;
    // Looks at each stride-th row from `from` to `to` and demands that the lowest and highest
    // values are met exactly, not just kept within.
    const auto band = [&](std::size_t from, std::size_t to, std::size_t stride, float lo, float hi) {
        float seenLo = 1e9f, seenHi = -1e9f;
        for (std::size_t i = from; i <= to; i += stride) {
            seenLo = std::min(seenLo, r[i].rotation);
            seenHi = std::max(seenHi, r[i].rotation);
        }
        EXPECT_EQ(seenLo, lo) << from << ".." << to;
        EXPECT_EQ(seenHi, hi) << from << ".." << to;
    };
    // Rows 364 to 402 alternate between two bands: even rows lie at 372 to 377, odd rows at 366 to
    // 368. A stride of 2 separates them; taken together the gap between the bands would go
    // unnoticed.
    band(364, 402, 2, 372.0278f, 377.1099f);
    band(365, 401, 2, 366.34927f, 368.49384f);
    band(403, 424, 1, 368.60648f, 372.8296f);
    band(425, 429, 1, 348.22098f, 352.31833f);
    // Row 447 is the turning point. The first loop compares up to it and the second starts from
    // it, ending at 474 against 475, the last row.
    for (std::size_t i = 442; i < 447; ++i) EXPECT_GT(r[i].rotation, r[i + 1].rotation) << i;
    for (std::size_t i = 447; i < 475; ++i) EXPECT_LT(r[i].rotation, r[i + 1].rotation) << i;
    EXPECT_EQ(r[447].rotation, 347.70554f);
}

// ---- the generator ---------------------------------------------------------------------------

TEST(SalonTablesGenerator, ReproducesTheCommittedTables) {
    // Builds every table afresh in memory and writes nothing, so an edit to a committed table or
    // to the generator alone shows up below.
    const tables::SynthesisedTables t = tables::Synthesise();
    const auto samePoints = [](const std::vector<tables::Hundredths>& made, const Points& committed, const char* name) {
        // Inside a lambda ASSERT leaves only the lambda, so after a wrong length the remaining
        // lists are still compared.
        ASSERT_EQ(made.size(), committed.size()) << name;
        for (std::size_t i = 0; i < made.size(); ++i) {
            // Exact equality holds because dividing a whole number of hundredths by 100.0 rounds
            // once, to the same double as the decimal literal: 37908 / 100.0 is 379.08.
            EXPECT_EQ(made[i].x / 100.0, committed[i].x) << name << " " << i;
            EXPECT_EQ(made[i].y / 100.0, committed[i].y) << name << " " << i;
        }
    };
    samePoints(t.cap, kCap, "cap");
    samePoints(t.indiaOwn, kIndiaOwn, "India");
    samePoints(t.egypt, kEgypt, "Egypt");
    samePoints(t.japan, kJapan, "Japan");
    samePoints(t.back, kBack, "back");
    const auto sameRows = [](const std::vector<DefaultHairRow>& made, std::span<const DefaultHairRow> committed,
                             const char* name) {
        ASSERT_EQ(made.size(), committed.size()) << name;
        for (std::size_t i = 0; i < made.size(); ++i) {
            // Rotations get the same one-step allowance as in the rule test; lengths and styles
            // must match exactly.
            EXPECT_LE(UlpsApart(made[i].rotation, committed[i].rotation), 1) << name << " " << i;
            EXPECT_EQ(made[i].lengthFactor, committed[i].lengthFactor) << name << " " << i;
            EXPECT_EQ(made[i].style, committed[i].style) << name << " " << i;
        }
    };
    sameRows(t.indiaRows, IndiaFrontRows, "India");
    sameRows(t.egyptRows, EgyptFrontRows, "Egypt");
    sameRows(t.dubaiRows, DubaiFrontRows, "Dubai");
    sameRows(t.japanRows, JapanFrontRows, "Japan");
    sameRows(t.westernUsRows, WesternUsFrontRows, "Western/US");
    sameRows(t.curledBackRows, CurledBackRows, "curled back");
    sameRows(t.plainBackRows, PlainBackRows, "plain back");
}

}  // namespace
}  // namespace lumesca
