// The per-girl content and the shared tables, read without a scene.
#include "second_salon/SecondSalonContent.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace lumesca::testing {
namespace {

TEST(SecondSalonContent, EveryGirlHasHerCountsPicturesAndFaceAndNoOtherNumberDoes) {
    struct Counts {
        int hanging, upright;
    };
    const Counts counts[] = {{124, 404}, {76, 379}, {116, 441}, {90, 396}, {82, 392}, {89, 316}};
    for (int g = 1; g <= kSecondSalonGirls; ++g) {
        SCOPED_TRACE(g);
        const SecondSalonGirl* girl = SecondSalonGirlFor(g);
        ASSERT_NE(girl, nullptr);
        EXPECT_EQ(girl->hangingStrandLast, counts[g - 1].hanging);
        EXPECT_EQ(girl->uprightStrandCount, counts[g - 1].upright);
        // The largest index fits the strand arrays.
        EXPECT_LT(girl->hangingStrandLast + girl->uprightStrandCount, 1000);
        // Lids open on frame 1, the picture both lids are built with.
        EXPECT_STREQ(girl->eyelidLeft.picture, girl->lidFrames[0]);
        EXPECT_STREQ(girl->eyelidRight.picture, girl->lidFrames[0]);
        // The construction brows are the neutral ones.
        EXPECT_STREQ(girl->eyebrowLeft.picture, girl->browNeutral.left);
        EXPECT_STREQ(girl->eyebrowRight.picture, girl->browNeutral.right);
        const int smile = (g == 1 || g == 5) ? 4 : 3;
        EXPECT_EQ(girl->lipsHappyFrames, smile);
        for (int f = 0; f < smile; ++f) EXPECT_NE(girl->lipsHappy[static_cast<std::size_t>(f)], nullptr);
        EXPECT_EQ(girl->eyeWhiteRight.picture == nullptr, g == 2);
        EXPECT_EQ(girl->eyeWhiteRightMirrored, g == 6);
        EXPECT_EQ(girl->showsNose, g == 3);
        EXPECT_EQ(girl->hairAreaZ, g == 3 ? 4 : 5);
        EXPECT_FLOAT_EQ(girl->irisScale, g == 1 ? 1.1f : 1.0f);
    }
    EXPECT_EQ(SecondSalonGirlFor(0), nullptr);
    EXPECT_EQ(SecondSalonGirlFor(7), nullptr);
    EXPECT_EQ(SecondSalonGirlFor(-1), nullptr);
}

TEST(SecondSalonContent, FoamAndDropsHaveTheirPlacesAtTheirEnds) {
    EXPECT_EQ(kBubbleHomes.front().x, 180);
    EXPECT_EQ(kBubbleHomes.front().y, 574);
    EXPECT_EQ(kBubbleHomes.back().x, 145);
    EXPECT_EQ(kBubbleHomes.back().y, 668);
    EXPECT_EQ(kDropHomes.front().x, 372);
    EXPECT_EQ(kDropHomes.back().y, 677);
}

TEST(SecondSalonContent, ThePaletteRepeatsExactlyItsKnownColours) {
    EXPECT_EQ(kHairPalette[0], (eng::Color3{89, 57, 45}));
    EXPECT_EQ(kHairPalette[149], (eng::Color3{0, 0, 0}));
    // Groups row numbers by colour. Rows are visited in ascending order, so each list is already
    // sorted and can be compared directly.
    std::map<std::tuple<int, int, int>, std::vector<int>> rows;
    for (int i = 0; i < kPaletteRows; ++i) {
        const eng::Color3 c = kHairPalette[static_cast<std::size_t>(i)];
        rows[{c.r, c.g, c.b}].push_back(i);
    }
    std::set<std::vector<int>> repeated;
    for (const auto& [colour, at] : rows)
        if (at.size() > 1) repeated.insert(at);
    // Each group lists rows of one colour, for example 2 and 42. Comparing whole sets fails on a
    // new accidental repeat as well as on a known one that vanished, so a palette edit has to
    // update this list.
    const std::set<std::vector<int>> expected{{2, 42},  {17, 68}, {19, 43}, {32, 56, 81},
                                              {34, 50}, {35, 73}, {36, 91}, {53, 80}};
    EXPECT_EQ(repeated, expected);
}

}  // namespace
}  // namespace lumesca::testing
