// The committed root tables: that they are the generator's output, and that each girl's table
// has the shape her hair needs (one root per even strand index, rows nested over the head, the
// hairline written twice, the given places exact, near mirror symmetry).
// The tables here are laid out by hand, one entry to a row.
// clang-format off
#include "second_salon/HairRootTables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "RootTableGen.hpp"

namespace lumesca::testing {
namespace {

// Coordinates are whole numbers and compared exactly, so a root that is off by one unit fails.
struct XY {
    int x;
    int y;
    bool operator==(const XY&) const = default;
};

// A run of even strand indices with both ends included, so count is (last - first) / 2 + 1: 82 to
// 122 gives 21.
struct Range {
    int first;
    int last;
    int count;
};

// What one girl's table must contain. start, top and end belong to her first row, second and third
// are the roots at indices 2 and 4, and last is the root with the highest index. The box limits
// cover the whole table and may lie outside the row's ends: India starts at x 194, but her xMin is
// 179.
struct GirlCase {
    int girl;
    const char* name;
    int hangingLast;
    int uprightCount;
    int axis;
    std::vector<Range> rows;
    std::vector<int> secondWriting;  // rows (by position) that repeat the hairline
    XY start, top, end;
    int xMin, xMax, yMin, yMax;
    XY second, third, last;
    int closing;  // the repeated hairline's extra root; -1 for none
};

// The list is a static inside a function, built at the first call, so the instantiation at the end
// can read it while tests are still being registered.
const std::vector<GirlCase>& girls() {
    static const std::vector<GirlCase> all = {
        {1, "India", 124, 404, 378,
         {{0, 80, 41}, {82, 122, 21}, {124, 204, 41}, {206, 248, 22}, {250, 312, 32}, {314, 360, 24}, {362, 398, 19},
          {400, 428, 15}, {430, 456, 14}, {458, 478, 11}, {480, 494, 8}, {496, 508, 7}, {510, 520, 6}, {522, 528, 4}},
         {2, 3}, {194, 590}, {385, 860}, {569, 596}, 179, 577, 590, 860, {188, 615}, {184, 644}, {432, 723}, 248},
        {2, "Egypt", 76, 379, 383,
         {{0, 74, 38}, {76, 152, 39}, {154, 218, 33}, {220, 268, 25}, {270, 320, 26}, {322, 358, 19}, {360, 388, 15},
          {390, 414, 13}, {416, 434, 10}, {436, 448, 7}, {450, 454, 3}},
         {1}, {211, 578}, {381, 850}, {560, 605}, 204, 566, 578, 850, {208, 609}, {207, 630}, {402, 719}, 152},
        {3, "Dubai", 116, 441, 413,
         {{0, 114, 58}, {116, 232, 59}, {234, 312, 40}, {314, 378, 33}, {380, 430, 26}, {432, 460, 15}, {462, 494, 17},
          {496, 524, 15}, {526, 540, 8}, {542, 550, 5}, {552, 556, 3}},
         {1}, {228, 575}, {412, 841}, {600, 588}, 225, 605, 570, 841, {229, 603}, {229, 613}, {428, 709}, 232},
        {4, "Japan", 90, 396, 388,
         {{0, 88, 45}, {90, 180, 46}, {182, 244, 32}, {246, 300, 28}, {302, 346, 23}, {348, 382, 18}, {384, 410, 14},
          {412, 438, 14}, {440, 456, 9}, {458, 468, 6}, {470, 478, 5}, {480, 486, 4}},
         {1}, {210, 518}, {364, 767}, {571, 542}, 200, 576, 518, 767, {209, 538}, {205, 564}, {437, 627}, 180},
        {5, "Western", 82, 392, 384,
         {{0, 80, 41}, {82, 164, 42}, {166, 222, 29}, {224, 276, 27}, {278, 322, 23}, {324, 356, 17}, {358, 388, 16},
          {390, 410, 11}, {412, 432, 11}, {434, 448, 8}, {450, 460, 6}, {462, 468, 4}, {470, 474, 3}},
         {1}, {212, 552}, {359, 804}, {565, 564}, 208, 569, 545, 804, {212, 565}, {211, 584}, {417, 657}, 164},
        {6, "US", 89, 316, 384,
         {{0, 88, 45}, {90, 178, 45}, {180, 238, 30}, {240, 280, 21}, {282, 314, 17}, {316, 340, 13}, {342, 358, 9},
          {360, 374, 8}, {376, 386, 6}, {388, 396, 5}, {398, 404, 4}},
         {1}, {225, 567}, {354, 790}, {547, 582}, 218, 551, 567, 790, {223, 587}, {221, 602}, {434, 669}, -1},
    };
    return all;
}

// Looks up roots by strand index. A doubled index would overwrite the earlier one, so count and
// order are checked on the raw table instead. Reading a missing index with [] inserts (0, 0),
// which then fails the comparison with a real place.
std::map<int, XY> tableOf(int girl) {
    std::map<int, XY> t;
    for (const HairRoot& r : HairRootTable(girl)) t[r.index] = {r.x, r.y};
    return t;
}

double dist(XY a, XY b) { return std::hypot(a.x - b.x, a.y - b.y); }

class HairRootTableTest : public ::testing::TestWithParam<GirlCase> {};

TEST(HairRootTables, AreTheGeneratorsOutputByteForByte) {
    // Read in binary, so that line endings are compared as they stand in the file.
    std::ifstream in(LUMESCA_ROOT_TABLES_SOURCE, std::ios::binary);
    ASSERT_TRUE(in) << LUMESCA_ROOT_TABLES_SOURCE;
    std::stringstream committed;
    committed << in.rdbuf();
    // The strings are compared inside EXPECT_TRUE so that a mismatch prints the hint and not two
    // whole source files.
    EXPECT_TRUE(committed.str() == roottables::generate()) << "run second_salon_root_tables to write them again";
}

TEST(HairRootTables, HoldAllTheirRootsAndNoneForAnUnknownGirl) {
    std::size_t total = 0;
    for (int girl = 1; girl <= 6; ++girl) total += HairRootTable(girl).size();
    // The sum of 265, 228, 279, 244, 238 and 203 roots for girls 1 to 6.
    EXPECT_EQ(total, 1457u);
    EXPECT_TRUE(HairRootTable(0).empty());
    EXPECT_TRUE(HairRootTable(7).empty());
    EXPECT_TRUE(HairRootTable(-3).empty());
}

TEST_P(HairRootTableTest, HasOneWholeRootPerEvenIndexInAscendingOrder) {
    const GirlCase& g = GetParam();
    const auto table = HairRootTable(g.girl);
    // Integer division rounds an odd sum down to the even index below it: Egypt has 76 + 379 =
    // 455, so her last index is 454 and her table holds 228 roots.
    const int lastEven = (g.hangingLast + g.uprightCount) / 2 * 2;
    ASSERT_EQ(static_cast<int>(table.size()), lastEven / 2 + 1);
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].index, static_cast<int>(2 * i));
    EXPECT_EQ(table.back().index, lastEven);
}

TEST_P(HairRootTableTest, HoldsItsGivenPlacesAndFillsItsBoxExactly) {
    const GirlCase& g = GetParam();
    auto t = tableOf(g.girl);
    EXPECT_EQ(t[0], g.start);
    EXPECT_EQ(t[2], g.second);
    EXPECT_EQ(t[4], g.third);
    EXPECT_EQ(t.rbegin()->second, g.last);
    // The outer row starts, peaks and ends where given.
    const Range outer = g.rows[0];
    EXPECT_EQ(t[outer.last], g.end);
    // Two conditions together fix the peak: the given point is one of the row's roots, and no root
    // in the row is higher. Another root at the same height is allowed.
    int topY = -1;
    bool topFound = false;
    for (int i = outer.first; i <= outer.last; i += 2) {
        topY = std::max(topY, t[i].y);
        topFound = topFound || t[i] == g.top;
    }
    EXPECT_TRUE(topFound);
    EXPECT_EQ(topY, g.top.y);

    // The starting values lie beyond any expected coordinate, so the first root replaces all four.
    int xMin = 1 << 20, xMax = -1, yMin = 1 << 20, yMax = -1;
    for (const auto& [i, p] : t) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    EXPECT_EQ(xMin, g.xMin);
    EXPECT_EQ(xMax, g.xMax);
    EXPECT_EQ(yMin, g.yMin);
    EXPECT_EQ(yMax, g.yMax);
}

TEST_P(HairRootTableTest, RowsCoverTheIndicesWithTheirCounts) {
    const GirlCase& g = GetParam();
    // next is the index at which the following row must begin, so a gap or an overlap between rows
    // fails: a row ending at 80 must be followed by one starting at 82.
    int next = 0;
    for (const Range& r : g.rows) {
        EXPECT_EQ(r.first, next);
        EXPECT_EQ((r.last - r.first) / 2 + 1, r.count) << r.first;
        next = r.last + 2;
    }
    EXPECT_EQ(next - 2, HairRootTable(g.girl).back().index);
}

TEST_P(HairRootTableTest, WritesTheHairlineTwice) {
    const GirlCase& g = GetParam();
    auto t = tableOf(g.girl);
    if (g.closing < 0) {
        // The upright hairline is an arc of its own, close to the hanging one but never on it.
        for (int k = 0; k <= 88; k += 2) {
            SCOPED_TRACE(k);
            EXPECT_LE(dist(t[90 + k], t[k]), 15.0);
            EXPECT_FALSE(t[90 + k] == t[k]);
        }
        return;
    }
    // The repeat starts at hangingLast itself. For India, 0 to 122 come again at 124 to 246, which
    // leaves 248 for the closing root.
    for (int k = 0; k <= g.hangingLast - 2; k += 2) EXPECT_EQ(t[g.hangingLast + k], t[k]) << k;
    EXPECT_EQ(t[g.hangingLast], t[0]);
    // The extra root closes the repeat low on the right.
    const XY closing = t[g.closing];
    EXPECT_EQ(g.closing, 2 * g.hangingLast);
    EXPECT_GT(closing.x, g.axis);
    // Low means under the middle of the box, which for India is (590 + 860) / 2 = 725.
    EXPECT_LT(closing.y, (g.yMin + g.yMax) / 2);
}

TEST_P(HairRootTableTest, EachRowLiesInsideTheOneBefore) {
    const GirlCase& g = GetParam();
    auto t = tableOf(g.girl);
    // Repeated rows are left out because they lie on the hairline and not inside it. India, whose
    // hairline takes two rows, goes from her second row straight to her fifth.
    std::vector<Range> laid;
    for (std::size_t r = 0; r < g.rows.size(); ++r)
        if (std::find(g.secondWriting.begin(), g.secondWriting.end(), static_cast<int>(r)) == g.secondWriting.end())
            laid.push_back(g.rows[r]);
    const auto top = [&t](const Range& r) {
        int y = -1;
        for (int i = r.first; i <= r.last; i += 2) y = std::max(y, t[i].y);
        return y;
    };
    // How far a root stands from the face's axis, to either side. A row counts as inside when its
    // peak is lower and both its end roots are nearer the axis than those of the row before; the
    // roots between are not compared.
    const auto off = [&](int i) { return std::abs(t[i].x - g.axis); };
    for (std::size_t k = 1; k < laid.size(); ++k) {
        SCOPED_TRACE(laid[k].first);
        EXPECT_LT(top(laid[k]), top(laid[k - 1]));
        EXPECT_LT(off(laid[k].first), off(laid[k - 1].first));
        EXPECT_LT(off(laid[k].last), off(laid[k - 1].last));
    }
}

TEST_P(HairRootTableTest, NeighboursInARowStandTenToThirtyThreeApart) {
    const GirlCase& g = GetParam();
    auto t = tableOf(g.girl);
    int inRange = 0, gaps = 0, wide = 0;
    for (const Range& r : g.rows) {
        // Stops before the last root, so the jump from one row to the next is not measured as a
        // gap.
        for (int i = r.first; i < r.last; i += 2) {
            const double d = dist(t[i], t[i + 2]);
            ++gaps;
            if (d >= 10 && d <= 33) ++inRange;
            // Gaps above 33 and up to 40 count against the nine tenths asked for below, but are
            // not treated as long gaps.
            if (d > 40) {
                // Only India's second hairline row has its long gap, once and once more in the repeat.
                EXPECT_EQ(g.girl, 1) << i;
                EXPECT_GE(d, 75) << i;
                EXPECT_LE(d, 90) << i;
                ++wide;
            }
        }
    }
    // Integer division rounds the bound down: India's 251 gaps need 225 in range.
    EXPECT_GE(inRange, gaps * 9 / 10);
    EXPECT_EQ(wide, g.girl == 1 ? 2 : 0);
}

TEST_P(HairRootTableTest, IsNearlyMirrorSymmetricAboutHerFace) {
    const GirlCase& g = GetParam();
    const auto table = HairRootTable(g.girl);
    double sum = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Reflects the root across the axis: with axis 378, x 194 becomes 562.
        const XY mirrored{2 * g.axis - table[i].x, table[i].y};
        double best = 1e9;
        // The root itself is skipped, since one standing on the axis would otherwise match its own
        // mirror image at distance 0.
        for (std::size_t j = 0; j < table.size(); ++j)
            if (j != i) best = std::min(best, dist(mirrored, {table[j].x, table[j].y}));
        sum += best;
    }
    const double mean = sum / static_cast<double>(table.size());
    // The mean has a lower bound too, so a perfectly mirrored table would fail as well as a
    // lopsided one.
    EXPECT_GE(mean, 5.0);
    EXPECT_LE(mean, 7.0);
}

// GoogleTest puts this at the end of each test's name, so names must be unique and made only of
// letters, digits and underscores.
std::string girlName(const ::testing::TestParamInfo<GirlCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Girls, HairRootTableTest, ::testing::ValuesIn(girls()), girlName);

}  // namespace
}  // namespace lumesca::testing
// clang-format on
