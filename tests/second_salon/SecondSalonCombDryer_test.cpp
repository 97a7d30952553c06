// The comb and the dryer: strands dragged along the finger's travel, fanned around it over the
// hair, turned by the compass elsewhere.
#include <gtest/gtest.h>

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

class SecondSalonCombDryerTest : public SecondSalonFixture {
protected:
    // The base fixture is set up first, then the pictures are written, all before any test opens
    // the salon. Their sizes give the sprites built from them a real extent for the strokes to
    // meet.
    void SetUp() override {
        SecondSalonFixture::SetUp();
        writePicture("INDpanel.png", 768, 560);
        writePicture("hide_dot.png", 4, 4);
        writePicture("hide_dot_large.png", 60, 60);
        writePicture("1.India.png", 420, 320);
        writePicture("Def_hair_stright_Gray_1.png", 6, 300);
    }
};

TEST_F(SecondSalonCombDryerTest, TheCombLaysItsPickedStrandsAlongTheFingersTravel) {
    struct Case {
        eng::Vec2 by;
        float angle;
    };
    for (const Case c : {Case{{80, 0}, 90}, Case{{0, -80}, 180}, Case{{0, 80}, 0}, Case{{-80, 0}, -90}}) {
        SCOPED_TRACE(c.angle);
        phase1_indianHairSaloon* s = openSettled();
        ASSERT_NE(s, nullptr);
        hold(Tool::Comb);
        eng::Sprite* upright = s->strandAt(300)->hair;
        const eng::Vec2 press = upright->position() + eng::Vec2(0, 40);
        touch(eng::TouchPhase::Began, press);
        ASSERT_TRUE(s->strandAt(300)->combPicked);
        EXPECT_EQ(upright->zOrder(), 400);
        touch(eng::TouchPhase::Moved, press + c.by);
        EXPECT_TRUE(used(s, Tool::Comb));
        EXPECT_NE(s->soundIdOf(Tool::Comb), 0u);
        EXPECT_NEAR(upright->rotation(), c.angle, 1e-3);
        EXPECT_NEAR(s->strandAt(300)->previousRotation, c.angle, 1e-3);
        EXPECT_EQ(upright->zOrder(), 500);
        touch(eng::TouchPhase::Ended, press + c.by);
        EXPECT_EQ(upright->zOrder(), 11);
    }
}

TEST_F(SecondSalonCombDryerTest, APressOverManyStrandsPicksFourAndTheNextCountsFromNothing) {
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    hold(Tool::Comb);
    // Low on the hairline, where hanging and upright strands cross.
    const eng::Vec2 at = s->strandAt(10)->root->position();
    const auto picked = [s] {
        int n = 0;
        for (int i = 0; i <= 528; i += 2) n += s->strandAt(i)->combPicked ? 1 : 0;
        return n;
    };
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        touch(eng::TouchPhase::Began, at);
        EXPECT_EQ(picked(), 4);
        EXPECT_EQ(s->combPickCount, 0);
        EXPECT_TRUE(s->strandAt(10)->combPicked);
        touch(eng::TouchPhase::Ended, at);
    }
}

TEST_F(SecondSalonCombDryerTest, OffTheHairTheDryerTurnsEveryStrandByTheCompass) {
    struct Case {
        eng::Vec2 at;
        float angle;  // < 0: no zone, nothing turns
    };
    const Case cases[] = {{{100, 250}, 67.5f}, {{200, 100}, 22.5f},  {{300, 100}, 0},   {{700, 900}, 225},
                          {{384, 512}, -1},    {{384, 100}, 0},      {{384, 900}, 180}, {{100, 500}, 90},
                          {{700, 500}, 270},   {{700, 300}, 292.5f}, {{250, 300}, 45},  {{288, 100}, -1},
                          {{100, 640}, -1}};
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
        for (int i = 0; i <= 528; i += 2) s->strandAt(i)->hair->setRotation(7);
        s->DryerCompass(c.at);
        const float expected = c.angle < 0 ? 7 : c.angle;
        EXPECT_EQ(s->strandAt(0)->hair->rotation(), expected);
        EXPECT_EQ(s->strandAt(528)->hair->rotation(), expected);
        if (c.angle >= 0) {
            EXPECT_EQ(s->strandAt(200)->previousRotation, c.angle);
        }
    }
    EXPECT_FALSE(used(s, Tool::Dryer));
}

TEST_F(SecondSalonCombDryerTest, TheFanStepsEachQuadrantByElevenAndAQuarterDegreesAndSkipsTheTenth) {
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    for (int i = 0; i <= 528; i += 2) s->strandAt(i)->hair->setRotation(-1);
    s->strandAt(0)->curly = true;
    s->QuadrantFan({0, 0});  // every strand is above and right of this point
    const float expected[] = {0, 11.25f, 22.5f, 33.75f, 45, 56.25f, 67.5f, 78.75f, 90, -1, 0, 11.25f};
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s->strandAt(2 * k)->hair->rotation(), expected[k]);
    }
    EXPECT_EQ(s->strandAt(0)->previousRotation, 11.25f);
    EXPECT_FALSE(s->strandAt(0)->curly);
}

TEST_F(SecondSalonCombDryerTest, ADryerStrokeKeepsTheEyesShutCountsOnlyOverTheHairAndBringsTheHangingFrontForward) {
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    hold(Tool::Dryer);
    touch(eng::TouchPhase::Began, {700, 900});  // off the hair: the compass
    EXPECT_EQ(s->strandAt(300)->hair->rotation(), 225);
    touch(eng::TouchPhase::Moved, {100, 250});
    EXPECT_EQ(s->strandAt(300)->hair->rotation(), 67.5f);
    EXPECT_FALSE(used(s, Tool::Dryer));
    EXPECT_TRUE(audio().isEffectPlaying(s->soundIdOf(Tool::Dryer)));
    // The hanging front strands end last in their layer, 58 frontmost.
    const auto& hanging = s->hangingHairLayer->children();
    EXPECT_EQ(hanging.back(), s->strandAt(58)->hair);
    touch(eng::TouchPhase::Moved, {380, 713});  // over the hair
    EXPECT_TRUE(used(s, Tool::Dryer));
    const int closed = logged("EyeEXP");
    EXPECT_GE(closed, 3);
    touch(eng::TouchPhase::Ended, {380, 713});
    EXPECT_FALSE(audio().isEffectPlaying(s->soundIdOf(Tool::Dryer)));
}

TEST_F(SecondSalonCombDryerTest, ADryerPressWithoutAMoveFansTheCurlsOutSoACutWearsTheStraightPiece) {
    // The press fans the hair as a move over it does: the strands take the blow picture and
    // lose their curl, so what a cut then scatters matches what was drawn.
    writePicture("Def_hair_curly_Gray_1.png", 10, 200);
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    constexpr int kStrand = 400;
    eng::Sprite* strand = s->strandAt(kStrand)->hair;
    const eng::Vec2 onStrand = strand->position() + eng::Vec2(0, 100);
    s->Button_Action(s->curlyItem);
    touch(eng::TouchPhase::Began, onStrand);
    touch(eng::TouchPhase::Moved, onStrand);
    touch(eng::TouchPhase::Ended, onStrand);
    ASSERT_TRUE(s->strandAt(kStrand)->curly);
    ASSERT_EQ(strand->texture()->fileName(), "Def_hair_curly_Gray_1.png");

    hold(Tool::Dryer);
    touch(eng::TouchPhase::Began, {380, 713});  // over the hair, and no move
    frames(1);
    EXPECT_EQ(strand->texture()->fileName().rfind("Def_hair_blow_animation_Gray_", 0), 0u)
        << strand->texture()->fileName();
    touch(eng::TouchPhase::Ended, {380, 713});
    EXPECT_FALSE(used(s, Tool::Dryer));  // a press alone does not count as drying
    int curled = 0;
    for (const phase1_indianHairSaloon::Strand& record : s->strands) curled += record.curly ? 1 : 0;
    EXPECT_EQ(curled, 0);

    hold(Tool::Scissor);
    const eng::Vec2 cut = strand->position() + eng::Vec2(0, 250);
    touch(eng::TouchPhase::Began, cut);
    for (int k = 0; k < 60; ++k) eng::queueRandom({2});  // every strand the probe meets bursts
    touch(eng::TouchPhase::Moved, cut);
    eng::clearRandomQueue();
    touch(eng::TouchPhase::Ended, cut);
    ASSERT_NE(s->cutParticle, nullptr);
    EXPECT_EQ(s->cutPieceTexture->fileName(), "Hair_Color_Stright0.png");
    EXPECT_EQ(s->cutParticle->texture(), s->cutPieceTexture);
}

}  // namespace
}  // namespace lumesca::testing
