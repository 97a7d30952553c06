// The girl's face: blinking on its beat, the five expressions for every girl, and how each
// cancels the others' pending calls.
#include <gtest/gtest.h>

#include <string>

#include "SecondSalonFixture.hpp"
#include "common/Globals.hpp"
#include "render/Sprite.hpp"
#include "render/Texture.hpp"
#include "second_salon/SecondSalonContent.hpp"

namespace lumesca::testing {
namespace {

class SecondSalonFaceTest : public SecondSalonFixture {
protected:
    // Pictures are compared by file name. The sprite and its texture are dereferenced unchecked,
    // so this suits only a girl who was built with a face.
    static std::string shown(const eng::Sprite* s) { return s->texture()->fileName(); }
};

using Thunk = void (phase1_indianHairSaloon::*)(float);
// By Face: closed, open, happy, normal, sad.
constexpr Thunk kThunks[] = {&phase1_indianHairSaloon::onEyeClose, &phase1_indianHairSaloon::onEyeOpen,
                             &phase1_indianHairSaloon::onHappy, &phase1_indianHairSaloon::onNormal,
                             &phase1_indianHairSaloon::onSad};

// The order matters: a Face cast to int picks its log text in the first test, so happy is 2 and
// must meet "HappyEXP" at index 2. kThunks follows the same order.
enum class Face { closed, open, happy, normal, sad };

// The pictures one expression should leave behind, as file names from the girl's own content
// record.
struct Expected {
    const char* browLeft;
    const char* browRight;
    const char* lids;  // null: untouched
    const char* lips;
};

// Closing and opening name a lid picture, while the three moods leave the lids alone. A new Face
// needs a case both here and in run().
Expected expected(const SecondSalonGirl& g, Face f) {
    switch (f) {
        case Face::closed: return {g.browClosed.left, g.browClosed.right, g.lidFrames[2], g.lipsClosed};
        case Face::open: return {g.browNeutral.left, g.browNeutral.right, g.lidFrames[0], g.lipsNeutral};
        case Face::happy:
            // The smile is an animation, so the expected lips are its last frame: with 4 frames
            // that is index 3. The caller has to let the smile finish before it compares.
            return {g.browHappy.left, g.browHappy.right, nullptr,
                    g.lipsHappy[static_cast<std::size_t>(g.lipsHappyFrames - 1)]};
        case Face::normal: return {g.browNeutral.left, g.browNeutral.right, nullptr, g.lipsNeutral};
        case Face::sad: return {g.browSad.left, g.browSad.right, nullptr, g.lipsSad};
    }
    return {};
}

// Calls the expression directly instead of through its scheduled thunk, so it takes effect at once
// and its own cancelling can be observed.
void run(phase1_indianHairSaloon* s, Face f) {
    switch (f) {
        case Face::closed: s->eyeClose(); break;
        case Face::open: s->eyeOpen(); break;
        case Face::happy: s->HappyEXP(); break;
        case Face::normal: s->NormalEXP(); break;
        case Face::sad: s->SadEXP(); break;
    }
}

// Each of the 30 pairs of girl and face gets a newly opened salon, so no picture left by the
// previous expression can pass for the expected one.
TEST_F(SecondSalonFaceTest, EveryExpressionGivesEachGirlHerPictures) {
    const char* logs[] = {"EyeEXP", "EyeOpemEXP", "HappyEXP", "NormalEXP", "SADEXP"};
    for (int girl = 1; girl <= 6; ++girl) {
        const SecondSalonGirl& g = *SecondSalonGirlFor(girl);
        for (const Face f : {Face::closed, Face::open, Face::happy, Face::normal, Face::sad}) {
            SCOPED_TRACE(::testing::Message() << "girl " << girl << " face " << static_cast<int>(f));
            phase1_indianHairSaloon* s = open(girl);
            ASSERT_NE(s, nullptr);
            // The log keeps growing while the loops reopen the salon, so the check is on the
            // increase and not on the total.
            const int before = logged(logs[static_cast<int>(f)]);
            run(s, f);
            wait(1.0);  // the smile has played out; no blink yet
            EXPECT_EQ(logged(logs[static_cast<int>(f)]), before + 1);
            const Expected e = expected(g, f);
            // Opening the eyes leaves the brows as they were: the construction's.
            EXPECT_EQ(shown(s->eyebrowLeft), e.browLeft);
            EXPECT_EQ(shown(s->eyebrowRight), e.browRight);
            // Where the expression names no lids, the open picture from the construction must
            // still be there.
            EXPECT_EQ(shown(s->eyelidLeft), e.lids ? e.lids : g.lidFrames[0]);
            EXPECT_EQ(shown(s->eyelidRight), e.lids ? e.lids : g.lidFrames[0]);
            EXPECT_EQ(shown(s->lipsSprite), e.lips);
        }
    }
}

TEST_F(SecondSalonFaceTest, HerFaceStaysTheGirlTheSalonWasBuiltForWhenTheChoiceChangesLater) {
    const SecondSalonGirl& india = *SecondSalonGirlFor(1);
    phase1_indianHairSaloon* s = open(1);
    ASSERT_NE(s, nullptr);
    for (const int later : {2, 0}) {  // another girl, and a number that names none
        SCOPED_TRACE(later);
        SelectedGirl = later;
        s->SadEXP();
        EXPECT_EQ(shown(s->lipsSprite), india.lipsSad);
        EXPECT_EQ(shown(s->eyebrowLeft), india.browSad.left);
        s->eyeClose();
        EXPECT_EQ(shown(s->eyelidRight), india.lidFrames[2]);
        s->eyeOpen();
        wait(5.05);  // the next blink, with her own lids
        EXPECT_EQ(shown(s->eyelidLeft), india.lidFrames[1]);
    }
}

TEST_F(SecondSalonFaceTest, TheSmilePlaysItsFramesAFifthOfASecondEach) {
    for (const int girl : {1, 2}) {
        SCOPED_TRACE(girl);
        const SecondSalonGirl& g = *SecondSalonGirlFor(girl);
        phase1_indianHairSaloon* s = open(girl);
        ASSERT_NE(s, nullptr);
        s->HappyEXP();
        // A smile frame lasts 12 director frames, 12/60 = 0.2 s. Each pass looks one frame into
        // the picture and then runs the other 11, so picture 1 is checked at frame 13.
        for (int f = 0; f < g.lipsHappyFrames; ++f) {
            frames(1);
            EXPECT_EQ(shown(s->lipsSprite), g.lipsHappy[static_cast<std::size_t>(f)]) << f;
            frames(11);
        }
        // No expression stops it: neutral lips given mid-smile give way to its next frame.
        s->HappyEXP();
        // Two frames in, the smile still shows picture 0. The neutral lips go on at once, and 12
        // frames later, at frame 14, the animation has moved on to picture 1.
        frames(2);
        s->NormalEXP();
        EXPECT_EQ(shown(s->lipsSprite), g.lipsNeutral);
        frames(12);
        EXPECT_EQ(shown(s->lipsSprite), g.lipsHappy[1]);
    }
}

TEST_F(SecondSalonFaceTest, HerPicturesSwapAtTheirOwnSize) {
    // The two sizes differ from each other, so lips and eyebrow pictures that were mixed up would
    // show.
    writePicture("INDchar1_lips_12.png", 30, 10);
    writePicture("INDchar1_eyebrow_L_5.png", 40, 8);
    phase1_indianHairSaloon* s = open(1);
    ASSERT_NE(s, nullptr);
    // Taken before the swap, to prove that a new content size does not move the sprite.
    const eng::Vec2 at = s->lipsSprite->position();
    s->SadEXP();
    EXPECT_EQ(s->lipsSprite->contentSize(), eng::Size(30, 10));
    EXPECT_EQ(s->eyebrowLeft->contentSize(), eng::Size(40, 8));
    EXPECT_EQ(s->lipsSprite->position(), at);
}

TEST_F(SecondSalonFaceTest, BlinksComeEveryFiveSecondsFrameTwoThreeTwoOne) {
    const SecondSalonGirl& g = *SecondSalonGirlFor(1);
    phase1_indianHairSaloon* s = open(1);
    ASSERT_NE(s, nullptr);
    wait(4.9);
    EXPECT_EQ(shown(s->eyelidLeft), g.lidFrames[0]);
    // Between blinks the lids run no action at all; the blink is a fresh one on each beat.
    EXPECT_EQ(s->eyelidLeft->numberOfRunningActions(), 0);
    wait(0.1);  // 5.0 s from the build
    // The four pictures take 12 frames each, so a whole blink lasts 48 frames or 0.8 s and ends on
    // the open lid.
    const char* order[] = {g.lidFrames[1], g.lidFrames[2], g.lidFrames[1], g.lidFrames[0]};
    for (const char* frame : order) {
        // The beat only starts the animation; its first picture shows one frame later.
        frames(1);
        EXPECT_EQ(shown(s->eyelidLeft), frame);
        EXPECT_EQ(shown(s->eyelidRight), frame);
        frames(11);
    }
    EXPECT_EQ(shown(s->eyelidLeft), g.lidFrames[0]);
    // Changing the picture must not undo the mirroring that the left lid got when it was built.
    EXPECT_TRUE(s->eyelidLeft->isFlipX());
}

TEST_F(SecondSalonFaceTest, ClosedEyesStopTheBlinkAndOpeningThemKeepsOrRestartsItsBeat) {
    const SecondSalonGirl& g = *SecondSalonGirlFor(4);
    phase1_indianHairSaloon* s = open(4);
    ASSERT_NE(s, nullptr);
    // Opening during a running cycle does not put the next blink off.
    wait(3.0);
    // The blink is still scheduled here, so opening must leave its timer alone. A restarted timer
    // would blink at 8.0 s instead of 5.0 s.
    s->eyeOpen();
    wait(2.0);  // 5.0 s
    frames(1);
    EXPECT_EQ(shown(s->eyelidLeft), g.lidFrames[1]);
    wait(1.0);
    // Closed: no blink until the eyes open, then the next one 5 s after.
    s->eyeClose();
    // Ten seconds would hold two beats, so a blink timer that was still running would have changed
    // the lids.
    wait(10.0);
    EXPECT_EQ(shown(s->eyelidLeft), g.lidFrames[2]);
    s->eyeOpen();
    wait(4.9);
    EXPECT_EQ(shown(s->eyelidLeft), g.lidFrames[0]);
    wait(0.1);
    frames(1);
    EXPECT_EQ(shown(s->eyelidLeft), g.lidFrames[1]);
}

TEST_F(SecondSalonFaceTest, EachExpressionDropsThePendingOthersAndKeepsWhatItDoesNotName) {
    // Row: the expression that runs; columns: which pending ones survive it.
    struct Row {
        Face runs;
        bool closeSurvives, openSurvives, happySurvives, normalSurvives, sadSurvives;
    };
    // Closing spares a pending opening, so eyes already due to open still do. Opening drops a
    // pending closing, and each mood spares only its own pending call.
    const Row rows[] = {
        {Face::closed, true, true, false, false, false}, {Face::open, false, true, false, false, false},
        {Face::happy, false, false, true, false, false}, {Face::normal, false, false, false, true, false},
        {Face::sad, false, false, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.runs));
        phase1_indianHairSaloon* s = open(5);
        ASSERT_NE(s, nullptr);
        // All five are made pending before the expression runs. No frame passes before the checks,
        // so a call that is gone was cancelled and did not simply fire.
        for (const Thunk t : kThunks) s->scheduleOnce(t, 0.5f);
        run(s, r.runs);
        EXPECT_EQ(s->isScheduled(kThunks[0]), r.closeSurvives);
        EXPECT_EQ(s->isScheduled(kThunks[1]), r.openSurvives);
        EXPECT_EQ(s->isScheduled(kThunks[2]), r.happySurvives);
        EXPECT_EQ(s->isScheduled(kThunks[3]), r.normalSurvives);
        EXPECT_EQ(s->isScheduled(kThunks[4]), r.sadSurvives);
        // Only eyes closing stop the blink.
        EXPECT_EQ(s->isScheduled(&phase1_indianHairSaloon::onEyeBlink), r.runs != Face::closed);
    }
}

}  // namespace
}  // namespace lumesca::testing
