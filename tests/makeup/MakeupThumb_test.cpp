// Putting items on and taking them off: the thumbnail handler, its touch band, the praise
// gate and the sparkles, and the look kept between visits. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MakeupFixture.hpp"
#include "audio/Audio.hpp"
#include "common/Globals.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Format.hpp"
#include "render/Sprite.hpp"
#include "ui/MenuItemImage.hpp"
#include "ui/ScrollView.hpp"
#include "widgets/MenuTouchDown.hpp"

namespace lumesca::testing {
namespace {

using eng::TouchPhase;
using eng::Vec2;
using F = Feature;
using I = MakeupItem;

// Exercises the thumbnail handler mostly through tapThumb, with the two counters below reading the
// sound log and the scene's children.
class MakeupThumbTest : public MakeupFixture {
protected:
    // Adds up the plays of all the sparkle clips since the log was last cleared, so tests can
    // count sparkles without knowing which clip was picked.
    static int sparkles() {
        int n = 0;
        for (const char* clip : kSparkleClips) n += played(clip);
        return n;
    }
    // Returns positions in child order. The stars share one z, so that is the order they were
    // added, which lets a caller compare them one by one with the table.
    static std::vector<Vec2> stars(const MakeupScene* scene) {
        std::vector<Vec2> out;
        for (const eng::Node* child : scene->children())
            if (const auto* p = dynamic_cast<const eng::ParticleSystem*>(child);
                p && p->plistFile() == "SHINING_STAR.plist") {
                EXPECT_EQ(p->zOrder(), 20);
                out.push_back(p->position());
            }
        return out;
    }
};

// One item put on and taken off again. k is the choice number that goes into the global, not the
// row of the thumbnail or the number of the picture.
struct ApplyCase {
    int girl;
    I item;
    int k;
    F feature;
    const char* worn;
    const char* removed;
    bool visibleAfterRemoval;
};

// All of these items belong to a girl's own look, so taking them off changes the picture and
// leaves the sprite visible. Choice and picture numbers can differ: Egypt's hair choice 5 wears
// picture 6, India's choice 6 wears picture 6.
const ApplyCase kApplyCases[] = {
    {1, I::Hair, 6, F::Hair, "Indian_Girl_hair_ (6).png", "Indian_Girl_hair_ (1).png", true},
    {2, I::Hair, 5, F::Hair, "Egypt_Girl_hair_ (6).png", "Egypt_Girl_hair_ (1).png", true},
    {3, I::Hair, 1, F::Hair, "Dubai_Girl_hair_ (2).png", "Dubai_Girl_hair_ (1).png", true},
    {1, I::EyeColour, 10, F::RightEye, "Indian_Girl_eye_colour_ (10).png", "Indian_Girl_eye_colour_default.png", true},
    {2, I::EyeColour, 1, F::LeftEye, "Egypt_Girl_eye-colour_ (2).png", "default_egypt_girl_eey-colour.png", true},
    {3, I::EyeColour, 4, F::LeftEye, "Dubai_Girl_Eyecolor_ (4).png", "duabi_girl_defalut_eye-colour.png", true},
    {1, I::Lipstick, 2, F::Lips, "Indian_Girl_lips_ (2).png", "Indian_Girl_lips_ (1).png", true},
    {2, I::Lipstick, 9, F::Lips, "Egypt_Girl_lips_ (10).png", "Egypt_Girl_lips_ (1).png", true},
    {3, I::Lipstick, 3, F::Lips, "Dubai_Girl_lips_ (4).png", "Dubai_Girl_lips_ (1).png", true},
};

TEST_F(MakeupThumbTest, AThumbnailPutsItsItemOnWithPraiseSparkleAndStarsAndASecondTapTakesItOff) {
    for (const ApplyCase& c : kApplyCases) {
        SCOPED_TRACE(::testing::Message() << "girl " << c.girl << " " << c.worn);
        clearMakeupChoices();
        MakeupScene* scene = settled(c.girl);
        ASSERT_NE(scene, nullptr);
        const int category = scene->categoryOf(c.item);
        const ItemDef& entry = *FindItem(scene->content(), c.item);
        tapThumb(scene, c.item, c.k);
        EXPECT_EQ(ChoiceGlobal(c.item), c.k);
        EXPECT_EQ(scene->selectedThumb[static_cast<std::size_t>(category)], c.k);
        EXPECT_TRUE(scene->categoryUsed[static_cast<std::size_t>(category)]);
        EXPECT_TRUE(scene->featureSprite(c.feature)->isVisible());
        EXPECT_EQ(pictureOf(scene->featureSprite(c.feature)), c.worn);
        if (c.item == I::EyeColour) {
            EXPECT_EQ(pictureOf(scene->leftEye), pictureOf(scene->rightEye));
        }
        EXPECT_EQ(praises(), 1);
        EXPECT_EQ(sparkles(), 1);
        const auto at = stars(scene);
        ASSERT_EQ(static_cast<int>(at.size()), entry.particleCount);
        for (int i = 0; i < entry.particleCount; ++i) {
            const std::size_t p = static_cast<std::size_t>(2 * i);
            EXPECT_EQ(at[static_cast<std::size_t>(i)], (Vec2{entry.particles[p], entry.particles[p + 1]}));
        }

        eng::Audio::instance().clearCalls();
        tapThumb(scene, c.item, c.k);
        EXPECT_EQ(ChoiceGlobal(c.item), 0);
        EXPECT_EQ(scene->selectedThumb[static_cast<std::size_t>(category)], 0);
        EXPECT_EQ(pictureOf(scene->featureSprite(c.feature)), c.removed);
        EXPECT_EQ(scene->featureSprite(c.feature)->isVisible(), c.visibleAfterRemoval);
        EXPECT_TRUE(playedEffects().empty());
        EXPECT_EQ(stars(scene).size(), at.size());
        EXPECT_TRUE(scene->categoryUsed[static_cast<std::size_t>(category)]);
    }
}

// The look lives in the choice globals and survives the scene, while selectedThumb begins each
// visit at 0. The first tap on a worn item is therefore a putting on, with praise, and only the
// tap after it removes the item.
TEST_F(MakeupThumbTest, TheLookOutlivesTheVisitButTheFirstTapOnTheWornItemPutsItOnAgain) {
    for (const ApplyCase& c : kApplyCases) {
        SCOPED_TRACE(::testing::Message() << "girl " << c.girl << " " << c.worn);
        clearMakeupChoices();
        MakeupScene* scene = settled(c.girl);
        tapThumb(scene, c.item, c.k);
        scene = settled(c.girl);  // leave and come back
        EXPECT_EQ(pictureOf(scene->featureSprite(c.feature)), c.worn);
        EXPECT_FALSE(scene->categoryUsed[static_cast<std::size_t>(scene->categoryOf(c.item))]);
        tapThumb(scene, c.item, c.k);
        EXPECT_EQ(praises(), 1);
        EXPECT_EQ(ChoiceGlobal(c.item), c.k);
        tapThumb(scene, c.item, c.k);
        EXPECT_EQ(pictureOf(scene->featureSprite(c.feature)), c.removed);
    }
}

TEST_F(MakeupThumbTest, OnlyATouchStrictlyInsideTheBandCounts) {
    struct Case {
        float y;
        bool counts;
    };
    const Case cases[] = {{295, false}, {295.5f, true}, {894.5f, true}, {895, false}, {100, false}, {2000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        clearMakeupChoices();
        MakeupScene* scene = settled(2);
        tapThumb(scene, I::Hair, 3, c.y);
        EXPECT_EQ(scene->categoryUsed[1], c.counts);
        EXPECT_EQ(hair_var, c.counts ? 3 : 0);
        EXPECT_EQ(scene->thumbAt(1, 2)->numberOfRunningActions(), c.counts ? 1 : 0);
        EXPECT_EQ(playedEffects().empty(), !c.counts);
    }
}

TEST_F(MakeupThumbTest, ThePulseRunsOnTheTappedThumbnailAndEndsAtItsRest) {
    struct Case {
        int girl;
        I item;
        int k;
        float rest;
    };
    // Egypt's and Dubai's hair choices start at 1 while their first thumbnail sits in row 0.
    const Case cases[] = {{2, I::Hair, 1, 1.0f},
                          {3, I::Hair, 1, 1.0f},
                          {1, I::Lipstick, 2, 0.8f},
                          {2, I::Lipstick, 9, 0.7f},
                          {3, I::EyeColour, 10, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "girl " << c.girl << " item " << index(c.item));
        MakeupScene* scene = settled(c.girl);
        const int category = scene->categoryOf(c.item);
        // Turns a choice number into a row by taking away the list's first choice; Egypt's hair
        // choice 1 gives row 1 - 1 = 0.
        const int row = c.k - ChoicesOf(scene->content(), c.item).first;
        tapThumb(scene, c.item, c.k);
        // Checks all rows and not just the tapped one, so a pulse that lands on a neighbour by an
        // offset of one is caught.
        for (int r = 0; r < scene->thumbCount(category); ++r)
            EXPECT_EQ(scene->thumbAt(category, r)->numberOfRunningActions(), r == row ? 1 : 0) << "row " << r;
        frames(24);  // two steps of 0.2 s
        // The pulse has to end at the thumbnail's own scale, such as 0.7 for Egypt's lipstick.
        // Ending at 1 would leave it larger than before.
        EXPECT_FLOAT_EQ(scene->thumbAt(category, row)->scaleX(), c.rest);
    }
}

TEST_F(MakeupThumbTest, PraiseWaitsForItsGateWhileEverySparklePlays) {
    struct Case {
        int girl;
        double gate;
    };
    // The gate is 5 seconds for girl 1 and 3 seconds for the other two. Each tap below uses a new
    // choice, because repeating one would take the item off and play nothing.
    for (const Case c : {Case{3, 3.0}, Case{2, 3.0}, Case{1, 5.0}}) {
        SCOPED_TRACE(::testing::Message() << "girl " << c.girl);
        MakeupScene* scene = settled(c.girl);
        tapThumb(scene, I::EyeColour, 3);
        EXPECT_EQ(praises(), 1);
        EXPECT_TRUE(scene->apprSoundBusy);
        wait(1.0);
        tapThumb(scene, I::EyeColour, 4);
        EXPECT_EQ(praises(), 1);
        EXPECT_EQ(sparkles(), 2);
        // For a gate of 3 s this brings the time to two frames short of it, and the three frames
        // further down carry it one frame past.
        wait(c.gate - 1.0 - 2.0 / 60);  // just before the gate opens
        tapThumb(scene, I::EyeColour, 5);
        EXPECT_EQ(praises(), 1);
        frames(3);
        EXPECT_FALSE(scene->apprSoundBusy);
        tapThumb(scene, I::EyeColour, 6);
        EXPECT_EQ(praises(), 2);
        EXPECT_EQ(sparkles(), 4);
    }
}

// Fixes the order of the calls: stop the old voice by its id, then play. The new id must replace
// voiceId, or the next voice would stop the wrong sound and the two would overlap.
TEST_F(MakeupThumbTest, APraiseStopsTheVoiceBeforeItAndBecomesTheVoice) {
    MakeupScene* scene = settled(1);
    const unsigned intro = scene->voiceId;
    tapThumb(scene, I::Hair, 4);
    const auto& calls = eng::Audio::instance().calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, eng::AudioCall::Kind::StopEffect);
    EXPECT_EQ(calls[0].id, intro);
    EXPECT_EQ(calls[1].kind, eng::AudioCall::Kind::PlayEffect);
    EXPECT_EQ(scene->voiceId, calls[1].id);
}

TEST_F(MakeupThumbTest, TheSparkleFollowsTheTappedIconInIndiaAndIsRandomInEgyptAndDubai) {
    MakeupScene* india = settled(1);
    tapAt(india->categoryIcons[1]->position());  // eye colour
    eng::Audio::instance().clearCalls();
    tapThumb(india, I::EyeColour, 2);
    EXPECT_EQ(played("sparkle 2.mp3"), 1);
    EXPECT_EQ(SparkleFor(6), std::string("sparkle 1.mp3"));
    EXPECT_EQ(SparkleFor(7), std::string("sparkle 2.mp3"));
    EXPECT_EQ(SparkleFor(0), nullptr);
    EXPECT_EQ(SparkleFor(11), nullptr);
    // Before any icon was tapped India knows no category to sparkle for.
    india = settled(1);
    india->touchPoint = {710, 500};
    india->thumbAt(1, 0)->activate();
    EXPECT_EQ(sparkles(), 0);
    EXPECT_EQ(praises(), 1);

    int kinds = 0;
    bool seen[5] = {};
    MakeupScene* dubai = settled(3);
    for (int i = 0; i < 40; ++i) {
        eng::Audio::instance().clearCalls();
        tapThumb(dubai, I::Blush, 1 + i % 10);
        for (int n = 0; n < 5; ++n)
            if (played(kSparkleClips[n]) && !seen[n]) {
                seen[n] = true;
                ++kinds;
            }
    }
    EXPECT_GE(kinds, 3);
}

TEST_F(MakeupThumbTest, ATapOnAnOpenListAppliesOnlyWhenTheFingerComesBackWithinTenUnits) {
    MakeupScene* scene = settled(2);
    tapAt(scene->categoryIcons[0]->position());  // hair
    wait(1.6);
    eng::Audio::instance().clearCalls();
    // Thumbnail row 2 (choice 3) stands at y 300 + 50 + 260 on screen.
    const Vec2 thumb{710, 610};
    drag({thumb, {718, 602}});
    EXPECT_EQ(hair_var, 3);
    EXPECT_EQ(pictureOf(scene->hairSprite), "Egypt_Girl_hair_ (4).png");
    drag({{710, 480}, {710, 520}, {710, 481}});  // row 1, dragged and back within 10
    EXPECT_EQ(hair_var, 2);
    drag({{710, 350}, {710, 380}});  // row 0, dragged away: no tap
    EXPECT_EQ(hair_var, 2);
    // A hidden list takes no taps.
    scene->hide_all_scrollview();
    drag({{710, 350}});
    EXPECT_EQ(hair_var, 2);
}

}  // namespace
}  // namespace lumesca::testing
