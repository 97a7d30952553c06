// The scissors, trimmer, oil, stylers and colour through strokes: the cutting bands with their
// float cases and bounds, shaving, regrowth, the burst window, the style actions and the tint.
#include <gtest/gtest.h>

#include <vector>

#include "SecondSalonFixture.hpp"
#include "common/Globals.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "input/Touch.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Runtime.hpp"
#include "render/Sprite.hpp"
#include "render/Texture.hpp"

namespace lumesca::testing {
namespace {

class SecondSalonCuttingTest : public SecondSalonFixture {
protected:
    void SetUp() override {
        SecondSalonFixture::SetUp();
        writePicture("INDpanel.png", 768, 560);
        writePicture("hide_dot.png", 4, 4);
        writePicture("hide_dot_large.png", 60, 60);
        writePicture("Def_hair_stright_Gray_1.png", 6, 300);
        writePicture("Def_hair_curly_Gray_1.png", 10, 200);
    }
    void TearDown() override {
        eng::clearRandomQueue();
        SecondSalonFixture::TearDown();
    }
    // One stroke of the current tool: a press and one move at `at`.
    void stroke(eng::Vec2 at) {
        touch(eng::TouchPhase::Began, at);
        touch(eng::TouchPhase::Moved, at);
        touch(eng::TouchPhase::Ended, at);
    }
    // An upright strand of India's crown, its root well above the panel.
    static constexpr int kStrand = 400;
};

TEST_F(SecondSalonCuttingTest, TheScissorsCutByTheFingersDistanceFromTheRoot) {
    struct Case {
        float length;
        float distance;
        float cut;
    };
    const Case cases[] = {
        {1.0f, 100, 0.4f},   {1.0f, 25, 0.1f},  {1.0f, 0.5f, 1.0f}, {3.0f, 500, 1.4f}, {1.65f, 420, 1.4f},
        {1.55f, 420, 1.55f}, {0.7f, 160, 0.7f}, {0.6f, 130, 0.5f},  {1.0f, 250, 0.9f}, {1.0f, 30, 0.1f},
        {3.0f, 390, 1.3f},   {3.0f, 410, 1.4f}, {3.0f, 430, 1.4f},  {0.1f, 20, 0.1f},  {0.2f, 10, 0.1f},
    };
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    eng::Sprite* strand = s->strandAt(kStrand)->hair;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << " at " << c.distance);
        strand->setScaleY(c.length);
        hold(Tool::Scissor);
        stroke(strand->position() + eng::Vec2(0, c.distance));
        EXPECT_FLOAT_EQ(strand->scaleY(), c.cut);
        EXPECT_TRUE(strand->isVisible());
    }
    EXPECT_TRUE(used(s, Tool::Scissor));
    EXPECT_EQ(s->cutPieceTexture->fileName(), "Hair_Color_Stright0.png");
}

TEST_F(SecondSalonCuttingTest, TheTrimmerShavesWhatIsShortAndLeavesItsRootAsStubble) {
    struct Case {
        float length;
        float distance;
        bool shaved;
        float after;
    };
    for (const Case c : {Case{0.1f, 5, true, 0.1f}, Case{0.2f, 40, false, 0.2f}, Case{0.2f, 10, true, 0.1f},
                         Case{1.0f, 100, false, 0.4f}}) {
        SCOPED_TRACE(::testing::Message() << c.length << " at " << c.distance);
        phase1_indianHairSaloon* s = openSettled();
        ASSERT_NE(s, nullptr);
        eng::Sprite* strand = s->strandAt(kStrand)->hair;
        strand->setScaleY(c.length);
        hold(Tool::Trimmer);
        stroke(strand->position() + eng::Vec2(0, c.distance));
        EXPECT_FLOAT_EQ(strand->scaleY(), c.after);
        EXPECT_EQ(strand->isVisible(), !c.shaved);
        EXPECT_EQ(s->strandAt(kStrand)->root->opacity(), c.shaved ? 200 : 255);
        EXPECT_TRUE(s->strandAt(kStrand)->root->isVisible());
        EXPECT_TRUE(used(s, Tool::Trimmer));
    }
}

TEST_F(SecondSalonCuttingTest, OilRegrowsAShavedStrandATenthAMoveToJustOverTwo) {
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    eng::Sprite* strand = s->strandAt(kStrand)->hair;
    strand->setScaleY(1.95f);
    strand->setVisible(false);
    hold(Tool::Oil);
    const eng::Vec2 at = strand->position() + eng::Vec2(0, 10);
    touch(eng::TouchPhase::Began, at);
    touch(eng::TouchPhase::Moved, at);
    EXPECT_TRUE(strand->isVisible());
    EXPECT_FLOAT_EQ(strand->scaleY(), 2.05f);
    EXPECT_EQ(s->oilParticle->position(), at);
    touch(eng::TouchPhase::Moved, at);
    EXPECT_FLOAT_EQ(strand->scaleY(), 2.05f);
    EXPECT_TRUE(used(s, Tool::Oil));
    touch(eng::TouchPhase::Ended, at);
    EXPECT_EQ(s->oilParticle->position(), eng::Vec2(10000, 10000));
    wait(0.2);
    EXPECT_GE(logged("HappyEXP"), 1);
}

TEST_F(SecondSalonCuttingTest, AtMostThirtyNineCuttingBurstsStayAndTheyWearTheStrandsPiece) {
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    eng::Sprite* strand = s->strandAt(kStrand)->hair;
    s->strandAt(kStrand)->curly = true;
    s->strandAt(kStrand)->colourRow = 42;
    hold(Tool::Scissor);
    const eng::Vec2 at = strand->position() + eng::Vec2(0, 250);
    touch(eng::TouchPhase::Began, at);
    for (int k = 0; k < 40; ++k) {
        strand->setScaleY(1.0f);
        // Every strand the probe meets draws once; 2 is the one in five that bursts.
        std::vector<std::uint32_t> twos(60, 2);
        for (std::uint32_t v : twos) eng::queueRandom({v});
        touch(eng::TouchPhase::Moved, at);
        eng::clearRandomQueue();
    }
    touch(eng::TouchPhase::Ended, at);
    int bursts = 0, curly42 = 0;
    for (eng::Node* child : s->children()) {
        auto* p = dynamic_cast<eng::ParticleSystem*>(child);
        if (!p || p->tag() < 5000) continue;
        ++bursts;
        if (p->texture() && p->texture()->fileName() == "Hair_Color_Curly42.png") ++curly42;
    }
    EXPECT_EQ(bursts, 39);
    EXPECT_EQ(s->getChildByTag(5000), nullptr);
    EXPECT_GE(s->cutParticleTag, 5040);
    // The strand's own bursts wear its curly piece in its colour's row.
    EXPECT_GT(curly42, 0);
    EXPECT_EQ(s->cutParticle->texture(), s->cutPieceTexture);

    // And with no two drawn, none.
    const int before = s->cutParticleTag;
    eng::queueRandom({0, 1, 3, 4, 0, 1, 3, 4});
    stroke(at);
    EXPECT_EQ(s->cutParticleTag, before);
}

TEST_F(SecondSalonCuttingTest, TheStylersSwapThePictureAtItsOwnSizeAndAToolSetFromOutsideRunsNothing) {
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    eng::Sprite* strand = s->strandAt(kStrand)->hair;
    const eng::Vec2 at = strand->position() + eng::Vec2(0, 100);
    // Chosen from outside: no family was ever built, nothing runs, the strand is only marked.
    hold(Tool::Curly);
    stroke(at);
    EXPECT_TRUE(s->strandAt(kStrand)->curly);
    EXPECT_EQ(strand->texture()->fileName(), "Def_hair_stright_Gray_1.png");
    // Chosen on the strip: the family is built at the next move and curls the strand.
    s->Button_Action(s->curlyItem);
    touch(eng::TouchPhase::Began, at);
    touch(eng::TouchPhase::Moved, at);
    EXPECT_FALSE(s->rebuildStyleActions);
    ASSERT_TRUE(s->strandAt(kStrand)->curl);
    EXPECT_EQ(s->strandAt(kStrand + 1), nullptr);  // an odd index has no strand
    frames(1);
    EXPECT_EQ(strand->texture()->fileName(), "Def_hair_curly_Gray_1.png");
    EXPECT_EQ(strand->contentSize(), eng::Size(10, 200));
    touch(eng::TouchPhase::Ended, at);
    EXPECT_EQ(strand->numberOfRunningActions(), 0);
    EXPECT_TRUE(used(s, Tool::Curly));
    // The straightener's family replaces nothing of the curl's.
    const eng::Action* curl = s->strandAt(kStrand)->curl.get();
    hold(Tool::Straightener);
    s->Curly_Stright_Blow_Animation();
    EXPECT_EQ(s->strandAt(kStrand)->curl.get(), curl);
    EXPECT_TRUE(s->strandAt(kStrand)->straighten);
    hold(Tool::Comb);
    s->Curly_Stright_Blow_Animation();
    EXPECT_EQ(s->strandAt(kStrand)->blow.get(), nullptr);
}

TEST_F(SecondSalonCuttingTest, TheColourToolTintsNothingBeforeAPickAndSetsNoFlag) {
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    eng::Sprite* strand = s->strandAt(kStrand)->hair;
    const eng::Vec2 at = strand->position() + eng::Vec2(0, 100);
    hold(Tool::Colour);
    s->colorStrokeFresh = true;
    stroke(at);
    EXPECT_FALSE(used(s, Tool::Colour));
    EXPECT_EQ(strand->color(), (eng::Color3{89, 57, 45}));
    wait(0.2);
    EXPECT_GE(logged("HappyEXP"), 1);  // the first move smiles before any pick
    s->Color_Selection_Action(s->colorBottles[2]);
    stroke(at);
    EXPECT_TRUE(used(s, Tool::Colour));
    EXPECT_EQ(strand->color(), (eng::Color3{199, 21, 133}));
    EXPECT_EQ(s->strandAt(kStrand)->root->color(), (eng::Color3{199, 21, 133}));
    EXPECT_EQ(s->strandAt(kStrand)->colourRow, 2);
}

}  // namespace
}  // namespace lumesca::testing
