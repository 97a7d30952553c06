#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SalonFixture.hpp"
#include "render/Sprite.hpp"

namespace lumesca::testing {
namespace {

using SalonStrandsTest = SalonFixture;

int indexIn(const eng::Node* parent, const eng::Node* child) {
    const auto& kids = parent->children();
    return static_cast<int>(std::find(kids.begin(), kids.end(), child) - kids.begin());
}

// A line of `n` roots, one unit apart, high over the head.
SalonRootLists line(int front, int back) {
    SalonRootLists roots;
    for (int i = 0; i < front; ++i) roots.front.push_back({200.0 + i * 0.5, 700.0});
    for (int i = 0; i < back; ++i) roots.back.push_back({200.0 + i * 0.5, 650.0});
    return roots;
}

TEST_F(SalonStrandsTest, TheStartingBlowTurnsEachStrandAwayFromTheBlowPointAndStacksTheNearestOnTop) {
    // Dubai's strands stand on their roots. P = (384, 250).
    SalonRootLists roots;
    roots.front = {
        {384, 400},    // 0: straight above P -> 360, never reduced to 0
        {384, 100},    // 1: straight below -> 180
        {584, 250},    // 2: to the right, level -> 90
        {184, 250},    // 3: to the left, level -> 270 (pointing left)
        {384, 250},    // 4: on P -> 270
        {384, 550},    // 5: 300 away -> z 468
        {384, 550.6},  // 6: 300.6 away -> z 467
        {384, 1050},   // 7: 800 away -> z -32, truncated toward zero
        {284, 250},    // 8 and 9: both 100 away; the later index is drawn on top
        {484, 250},
    };
    roots.back = {{384, 100}, {584, 250}};
    HairSalon* s = open(3, roots);
    ASSERT_NE(s, nullptr);
    const float rotations[] = {360, 180, 90, 270, 270};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(s->frontStrandSprites[i]->rotation(), rotations[i]) << i;
    EXPECT_EQ(s->frontStrandSprites[5]->zOrder(), 468);
    EXPECT_EQ(s->frontStrandSprites[6]->zOrder(), 467);
    EXPECT_EQ(s->frontStrandSprites[7]->zOrder(), -32);
    EXPECT_EQ(s->frontStrandSprites[8]->zOrder(), 668);
    EXPECT_EQ(s->frontStrandSprites[9]->zOrder(), 668);
    EXPECT_LT(indexIn(s->hairContainer, s->frontStrandSprites[8]), indexIn(s->hairContainer, s->frontStrandSprites[9]));
    EXPECT_EQ(s->frontStrandSprites[4]->zOrder(), 768);
    // Back strands turn by the same rule and stay behind the girl.
    EXPECT_FLOAT_EQ(s->backStrandSprites[0]->rotation(), 180);
    EXPECT_FLOAT_EQ(s->backStrandSprites[1]->rotation(), 90);
    EXPECT_EQ(s->backStrandSprites[0]->zOrder(), 0);

    // Another blow from the same point changes nothing, the draw order included.
    const auto before = s->hairContainer->children();
    s->BlowerMethod({384, 250});
    EXPECT_EQ(s->hairContainer->children(), before);
    EXPECT_FLOAT_EQ(s->frontStrandSprites[0]->rotation(), 360);

    // A hidden or shaved strand keeps its rotation but still takes its depth.
    s->frontStrandSprites[1]->setVisible(false);
    s->frontStrandSprites[2]->setScaleX(0.04f);
    s->BlowerMethod({384, 700});
    EXPECT_FLOAT_EQ(s->frontStrandSprites[1]->rotation(), 180);
    EXPECT_EQ(s->frontStrandSprites[1]->zOrder(), 168);
    EXPECT_FLOAT_EQ(s->frontStrandSprites[2]->rotation(), 90);
    EXPECT_EQ(s->frontStrandSprites[2]->zOrder(), 275);          // 768 - 492.44
    EXPECT_FLOAT_EQ(s->frontStrandSprites[0]->rotation(), 180);  // now under P: hangs down

    // The snapshot for the comb and towel reads the strands as they stand.
    s->SetPreviousRotation();
    EXPECT_FLOAT_EQ(s->frontPreviousRotations[0], 180);
    EXPECT_FLOAT_EQ(s->frontPreviousRotations[3], s->frontStrandSprites[3]->rotation());
    EXPECT_FLOAT_EQ(s->backPreviousRotations[1], s->backStrandSprites[1]->rotation());
    EXPECT_EQ(s->frontPreviousRotations[10], 0.0f);
}

TEST_F(SalonStrandsTest, EveryGirlsStrandsAreStraightTintedAndStandWhereHerHairSits) {
    struct Case {
        int girl;
        eng::Color3 tint;
    };
    const Case cases[] = {{1, {0, 0, 0}},     {2, {220, 20, 60}}, {3, {216, 191, 216}},
                          {4, {135, 38, 87}}, {5, {205, 133, 0}}, {6, {255, 193, 193}}};
    SalonRootLists roots;
    for (int i = 0; i < 280; ++i) roots.front.push_back({300.0 + i * 0.25, 800.0 + (i % 7)});
    roots.back = {{251.25, 470.07}, {240.33, 499.03}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.girl);
        HairSalon* s = open(c.girl, roots);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->frontStrandPositions.size(), 280u);
        ASSERT_EQ(s->backStrandPositions.size(), 2u);
        EXPECT_EQ(s->backStrandPositions[0], eng::Vec2(251.25f, 470.07f));
        for (int i = 0; i < 280; ++i) {
            const eng::Sprite* strand = s->frontStrandSprites[i];
            ASSERT_NE(strand, nullptr) << i;
            const eng::Vec2 root = s->frontStrandPositions[static_cast<std::size_t>(i)];
            // India's front strands sit 50 higher; Egypt's run shared with Dubai (0..274) 80 lower.
            const float shift = c.girl == 1 ? 50.0f : (c.girl == 2 && i <= 274 ? -80.0f : 0.0f);
            EXPECT_EQ(strand->position(), eng::Vec2(root.x, root.y + shift)) << i;
            EXPECT_EQ(strand->color(), c.tint);
            EXPECT_EQ(strand->anchorPoint(), eng::Vec2(0.5f, 0.04f));
            EXPECT_EQ(strand->scaleY(), 1.0f);
            EXPECT_EQ(strand->parent(), s->hairContainer);
            EXPECT_EQ(s->strandStyles[i], HairStraight);
        }
        for (int j = 0; j < 2; ++j) {
            EXPECT_EQ(s->backStrandSprites[j]->position(), s->backStrandPositions[static_cast<std::size_t>(j)]);
            EXPECT_EQ(s->backStrandSprites[j]->color(), c.tint);
            EXPECT_EQ(s->strandStyles[700 + j], HairStraight);
        }
        for (int i = 280; i < 700; ++i) {
            EXPECT_EQ(s->frontStrandSprites[i], nullptr);
            EXPECT_EQ(s->strandStyles[i], HairNone);
        }
        for (int j = 2; j < 700; ++j) {
            EXPECT_EQ(s->backStrandSprites[j], nullptr);
            EXPECT_EQ(s->strandStyles[700 + j], HairNone);
        }
    }
}

TEST_F(SalonStrandsTest, RootsBeyondSevenHundredAreRefusedWithOneLineAndWriteNothingPastTheArrays) {
    HairSalon* s = open(4, line(701, 0));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->frontStrandPositions.size(), 700u);
    EXPECT_NE(s->frontStrandSprites[699], nullptr);
    EXPECT_EQ(s->strandStyles[699], HairStraight);
    EXPECT_EQ(s->strandStyles[700], HairNone);  // back strand 0's style, untouched
    EXPECT_EQ(s->backStrandSprites[0], nullptr);
    const auto refused = [this](const char* set) {
        return std::count_if(logLines().begin(), logLines().end(), [set](const std::string& l) {
            return l.find(std::string("701 ") + set + " roots") != std::string::npos;
        });
    };
    EXPECT_EQ(refused("front"), 1);

    s = open(4, line(0, 705));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->backStrandPositions.size(), 700u);
    EXPECT_EQ(s->strandStyles[1399], HairStraight);
    EXPECT_TRUE(s->frontStrandPositions.empty());
}

TEST_F(SalonStrandsTest, ABaldSalonStillRunsItsTimersAndBlowsNothing) {
    HairSalon* s = open(5);
    ASSERT_NE(s, nullptr);
    s->BlowerMethod({384, 250});
    s->SetPreviousRotation();
    EXPECT_EQ(s->frontStrandSprites[0], nullptr);
    EXPECT_EQ(s->strandStyles[0], HairNone);
    wait(1.6);
    EXPECT_EQ(playedEffects().size(), 1u);
}

}  // namespace
}  // namespace lumesca::testing
