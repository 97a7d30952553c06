// All six studios: the Japan, Western and US looks, every category's item table put on and
// taken off, and the US studio's own timing. Frames are 1/60 s.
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

class MakeupGirlsTest : public MakeupFixture {
protected:
    // Looks only at the layer's direct children and keeps their order, which the item test
    // compares burst by burst with the table.
    static std::vector<Vec2> stars(const MakeupScene* scene) {
        std::vector<Vec2> out;
        for (const eng::Node* child : scene->children())
            if (const auto* p = dynamic_cast<const eng::ParticleSystem*>(child);
                p && p->plistFile() == "SHINING_STAR.plist")
                out.push_back(p->position());
        return out;
    }
};

TEST(MakeupTables, EveryItemAGirlCanTapHasItsPicturesPulseAndStars) {
    for (int id : kAllGirls) {
        const GirlContent& girl = *MakeupContentFor(id);
        SCOPED_TRACE(girl.className);
        for (const IconDef& icon : girl.icons) {
            const ItemDef* item = FindItem(girl, icon.item);
            ASSERT_NE(item, nullptr) << icon.picture;
            EXPECT_NE(std::string(item->format.c_str()).find("%d"), std::string::npos);
            EXPECT_GT(item->pulsePeak, 0);
            EXPECT_GT(item->pulseRest, 0);
            EXPECT_TRUE(item->particleCount > 0 || item->starsAtSprite) << item->format.c_str();
            const ListDef* list = FindList(girl, icon.item);
            ASSERT_NE(list, nullptr);
            // The pulse rests where the list built its thumbnails, but for Dubai's hair.
            if (!(id == 3 && icon.item == I::Hair)) {
                EXPECT_FLOAT_EQ(item->pulseRest, list->scale.x) << item->format.c_str();
            }
        }
    }
}

TEST(MakeupTables, TheUSPromptsFollowTheTappedCategory) {
    EXPECT_STREQ(USPromptFor(1), "time to look different today.mp3");
    EXPECT_STREQ(USPromptFor(2), "select a beautiful hair style .mp3");
    // Null means that there is no prompt at all. It is a different answer from the bare ".mp3" of
    // 12, and setAudio treats the two differently.
    EXPECT_EQ(USPromptFor(7), nullptr);
    EXPECT_STREQ(USPromptFor(11), "pick a beautiful bow for me .mp3");
    EXPECT_STREQ(USPromptFor(12), ".mp3");
    // Numbers past either end of the prompts also give null, so a caller need not check the range
    // first.
    EXPECT_EQ(USPromptFor(13), nullptr);
    EXPECT_EQ(USPromptFor(-1), nullptr);
}

// Opens each girl with no choice stored, so what is visible is her bare look: features with a
// default picture show, and the rest stay hidden until something is put on.
TEST_F(MakeupGirlsTest, JapanWesternAndUSShowTheirOwnLookWithEveryChoiceAtZero) {
    struct Case {
        int girl;
        std::vector<F> shown, hidden;
        F checked;
        const char* picture;
        float drop;
        int pages;
    };
    const Case cases[] = {
        {4,
         {F::Hair, F::Earring, F::Lips, F::LeftEye},
         {F::EyeShadow, F::Eyeliner, F::Eyelash, F::Blush},
         F::Hair,
         "Japanease_Girl_Hair1.png",
         30,
         5},
        {5,
         {F::DefaultHair, F::Dress, F::Lips},
         {F::Hair, F::EyeShadow, F::Eyeliner, F::DefaultEyeliner, F::Eyelash, F::Blush, F::Earring, F::Bow},
         F::Lips,
         "Character5_Lips.png",
         30,
         4},
        {6,
         {F::Hair, F::Lips},
         {F::EyeShadow, F::Eyeliner, F::Eyelash, F::Blush, F::Earring, F::Bow},
         F::Hair,
         "Phase6_Hair_Char_1.png",
         30,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "girl " << c.girl);
        MakeupScene* scene = open(c.girl);
        ASSERT_NE(scene, nullptr);
        EXPECT_STREQ(scene->className(), MakeupContentFor(c.girl)->className);
        for (F f : c.shown) EXPECT_TRUE(scene->featureSprite(f)->isVisible()) << static_cast<int>(f);
        for (F f : c.hidden) EXPECT_FALSE(scene->featureSprite(f)->isVisible()) << static_cast<int>(f);
        EXPECT_EQ(pictureOf(scene->featureSprite(c.checked)), c.picture);
        // The container stands lower by the drop, so its y is the negative: a drop of 30 gives
        // -30.
        EXPECT_NEAR(scene->CharacterContainer->position().y, -c.drop, 0.05);
        EXPECT_EQ(scene->stripLayer->children().size(), static_cast<std::size_t>(c.pages));
        // Where there is a fifth page it is built without icons, yet it still counts as a child of
        // the strip.
        if (c.pages == 5) {
            EXPECT_TRUE(scene->stripPages[4]->children().empty());
        }
        // The dress sprite exists for Western alone; for the other two the pointer stays null.
        EXPECT_EQ(scene->dressSprite != nullptr, c.girl == 5);
    }
    // Western's third page shows the eyelash alone, in its middle.
    MakeupScene* w = open(5);
    EXPECT_EQ(w->stripPages[2]->children().size(), 1u);
    EXPECT_EQ(w->categoryIcons[4]->position(), (Vec2{384, 170}));
}

TEST_F(MakeupGirlsTest, ASavedChoiceIsWornAgainByJapanWesternAndUS) {
    struct Case {
        int girl;
        I item;
        int saved;
        F feature;
        const char* picture;
    };
    // The number in a file name is not always the choice number. Western's eyelash files run one
    // ahead, so choice 3 wears "(4)p", while her hair choice 3 wears "(3)p".
    const Case cases[] = {
        {5, I::Eyelash, 3, F::Eyelash, "Westurn_Girl_Eyelash_ (4)p.png"},
        {4, I::Eyelash, 3, F::Eyelash, "Japanease_Girl_Eye Lash3.png"},
        {5, I::Hair, 3, F::Hair, "Westurn_Girl_Hair_ (3)p.png"},
        {4, I::Lipstick, 4, F::Lips, "Japanease_Girl_Lips4.png"},
        {6, I::EyeColour, 5, F::RightEye, "Phase6_EyeColour_Char_5.png"},
        {6, I::Earring, 2, F::Earring, "Phase6_EarRings_Char_2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        clearMakeupChoices();
        // The choice has to be stored before the scene is opened, since the scene dresses the girl
        // from these globals while it is built. Clearing first keeps the previous row's choice off
        // this girl.
        ChoiceGlobal(c.item) = c.saved;
        MakeupScene* scene = open(c.girl);
        EXPECT_TRUE(scene->featureSprite(c.feature)->isVisible());
        EXPECT_EQ(pictureOf(scene->featureSprite(c.feature)), c.picture);
    }
    EXPECT_FALSE(running()->hairSprite == nullptr);
    clearMakeupChoices();
    // Western has two hair sprites, and a stored hair choice must hide the default one as well as
    // show the other, or both would be drawn.
    hair_var = 3;
    MakeupScene* western = open(5);
    EXPECT_FALSE(western->defaultHairSprite->isVisible());
    EXPECT_TRUE(western->hairSprite->isVisible());
}

// One tap on and one tap off. k is the choice number, not the row in the list; peak and rest are
// the thumbnail's scales during and after its pulse.
struct ItemCase {
    int girl;
    I item;
    int k;
    F feature;
    const char* worn;
    const char* afterRemoval;  // the picture the sprite keeps or is given
    // True in the rows for hair, lips and eyes, which return to a default picture; the other rows
    // hide the sprite. A hidden sprite may still be given a new picture, as with the US eyeliner,
    // or keep the one it wore.
    bool visibleAfterRemoval;
    float peak, rest;
};

// One row per category and girl where the tables differ most.
const ItemCase kItemCases[] = {
    {1, I::Eyeliner, 3, F::Eyeliner, "Indian_Girl_eye_liner_ (3).png", "Indian_Girl_eye_liner_ (3).png", false, 0.9f,
     1.0f},
    {2, I::Eyeliner, 3, F::Eyeliner, "Egypt_Girl_eye_liner_ (3).png", "egypt_girl_Eyeliner_D-folt.png", false, 0.9f,
     0.8f},
    {4, I::Eyeliner, 2, F::Eyeliner, "Japanease_Girl_Eye Line2.png", "Japanease_Girl_Eye Line2.png", false, 0.5f, 0.6f},
    {6, I::Eyeliner, 2, F::Eyeliner, "Phase6_EyeLiner_Char_2.png", "Phase6_EyeLiner_Char_1.png", false, 0.9f, 1.0f},
    {2, I::Eyelash, 4, F::Eyelash, "Egypt_Girl_eye_lash_ (5).png", "Egypt_Girl_eye_lash_ (5).png", false, 0.9f, 0.7f},
    {1, I::Eyelash, 6, F::Eyelash, "Indian_Girl_eyelash_ (6).png", "Indian_Girl_eyelash_ (6).png", false, 0.9f, 0.8f},
    {5, I::Eyelash, 2, F::Eyelash, "Westurn_Girl_Eyelash_ (3)p.png", "Westurn_Girl_Eyelash_ (3)p.png", false, 0.9f,
     0.7f},
    {6, I::Eyelash, 1, F::Eyelash, "Phase6_EyeLash_Char_1.png", "Phase6_EyeLash_Char_1.png", false, 0.7f, 0.8f},
    {3, I::EyeShadow, 1, F::EyeShadow, "Dubai_Girl_eye_shadow_ (1).png", "Dubai_Girl_eye_shadow_ (1).png", false, 0.9f,
     0.7f},
    {4, I::EyeShadow, 5, F::EyeShadow, "Japanease_Girl_Eye Shadow5.png", "Japanease_Girl_Eye Shadow1.png", false, 0.9f,
     0.8f},
    {5, I::Blush, 7, F::Blush, "Westurn_Girl_Blush_ (7).png", "Westurn_Girl_Blush_ (1).png", false, 0.9f, 1.0f},
    {2, I::Blush, 2, F::Blush, "Egypt_Girl_blush_ (2).png", "Egypt_Girl_blush_ (1).png", false, 0.9f, 0.6f},
    {2, I::Earring, 1, F::Earring, "Egypt_Girl_ear_ring_ (1).png", "Egypt_Girl_ear_ring_ (1).png", false, 0.9f, 1.0f},
    {4, I::Earring, 10, F::Earring, "Japanease_Girl_Ear rings10.png", "Japanease_Girl_Ear rings1.png", false, 1.1f,
     1.3f},
    {6, I::Earring, 3, F::Earring, "Phase6_EarRings_Char_3.png", "Phase6_EarRings_Char_1.png", false, 1.1f, 1.3f},
    {3, I::Necklace, 4, F::Necklace, "Dubai_Girl_neckleas_ (4).png", "Dubai_Girl_neckleas_ (1).png", false, 0.9f, 1.0f},
    {4, I::Hair, 7, F::Hair, "Japanease_Girl_Hair7.png", "Japanease_Girl_Hair1.png", true, 0.9f, 1.0f},
    {6, I::Lipstick, 4, F::Lips, "Phase6_Lips_Char_4.png", "Phase6_Lips_Char_1.png", true, 0.7f, 0.8f},
    {4, I::EyeColour, 3, F::LeftEye, "Japanease_Girl_eye_colour_ (3).png", "japaness_girl_default_eye-colour.png", true,
     1.1f, 1.3f},
};

TEST_F(MakeupGirlsTest, EveryCategoryPutsItsPictureOnWithItsStarsAndTakesItOffAsItsTableSays) {
    for (const ItemCase& c : kItemCases) {
        SCOPED_TRACE(c.worn);
        clearMakeupChoices();
        MakeupScene* scene = settled(c.girl);
        const ItemDef& entry = *FindItem(scene->content(), c.item);
        const int category = scene->categoryOf(c.item);
        const int row = c.k - ChoicesOf(scene->content(), c.item).first;
        tapThumb(scene, c.item, c.k);
        eng::Sprite* sprite = scene->featureSprite(c.feature);
        EXPECT_TRUE(sprite->isVisible());
        EXPECT_EQ(pictureOf(sprite), c.worn);
        EXPECT_EQ(ChoiceGlobal(c.item), c.k);
        EXPECT_EQ(praises(), 1);
        const auto at = stars(scene);
        if (entry.starsAtSprite) {
            // Dubai's necklace: one burst at the sprite's place in its container, taken as is.
            ASSERT_EQ(at.size(), 1u);
            EXPECT_EQ(at[0], sprite->position());
        } else {
            ASSERT_EQ(static_cast<int>(at.size()), entry.particleCount);
            for (int i = 0; i < entry.particleCount; ++i) {
                const std::size_t p = static_cast<std::size_t>(2 * i);
                EXPECT_EQ(at[static_cast<std::size_t>(i)], (Vec2{entry.particles[p], entry.particles[p + 1]}));
            }
        }
        // The pulse: its peak after 0.2 s, its rest after 0.4 s.
        eng::MenuItemImage* thumb = scene->thumbAt(category, row);
        frames(12);
        EXPECT_NEAR(thumb->scaleX(), c.peak, 1e-4);
        frames(12);
        EXPECT_NEAR(thumb->scaleX(), c.rest, 1e-4);

        eng::Audio::instance().clearCalls();
        tapThumb(scene, c.item, c.k);
        EXPECT_EQ(sprite->isVisible(), c.visibleAfterRemoval);
        EXPECT_EQ(pictureOf(sprite), c.afterRemoval);
        EXPECT_EQ(ChoiceGlobal(c.item), 0);
        EXPECT_TRUE(playedEffects().empty());
    }
}

// Hair is swapped between two sprites rather than given a new picture, so each tap has to change
// both visibilities. The eyes keep their sprites and change picture.
TEST_F(MakeupGirlsTest, WesternSwapsHerTwoHairSpritesAndPutsHerEyesBackToTheirSize) {
    MakeupScene* scene = settled(5);
    tapThumb(scene, I::Hair, 1);
    EXPECT_FALSE(scene->defaultHairSprite->isVisible());
    EXPECT_TRUE(scene->hairSprite->isVisible());
    EXPECT_EQ(pictureOf(scene->hairSprite), "Westurn_Girl_Hair_ (1)p.png");
    EXPECT_EQ(hair_var, 1);
    EXPECT_EQ(praises(), 1);
    tapThumb(scene, I::Hair, 1);
    EXPECT_TRUE(scene->defaultHairSprite->isVisible());
    EXPECT_FALSE(scene->hairSprite->isVisible());
    EXPECT_EQ(hair_var, 0);

    // Scale 2 is simply a value the handler would not set, so a reading of 1 proves that the tap
    // itself put the size back.
    scene->leftEye->setScale(2);
    scene->rightEye->setScale(2);
    tapThumb(scene, I::EyeColour, 4);
    EXPECT_FLOAT_EQ(scene->leftEye->scale(), 1);
    EXPECT_FLOAT_EQ(scene->rightEye->scale(), 1);
    EXPECT_EQ(pictureOf(scene->rightEye), "Westurn_Girl_Eyecolor_ (4)p.png");
    // Taking the colour off must reset the size too, so the eye is enlarged once more before the
    // second tap.
    scene->leftEye->setScale(2);
    tapThumb(scene, I::EyeColour, 4);
    EXPECT_FLOAT_EQ(scene->leftEye->scale(), 1);
    EXPECT_EQ(pictureOf(scene->leftEye), "westen_girl_defulit_eye-colour.png");
}

TEST_F(MakeupGirlsTest, TheUSStudioSpeaksItsIntroLateAndItsSecondIntroUnlessACategoryWasTapped) {
    MakeupScene* scene = open(6);
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_EQ(scene->voiceIndex, 1);
    EXPECT_FALSE(scene->isScheduled(&MakeupScene::CheckMiniGameCounter));
    wait(0.5);
    EXPECT_EQ(played("time to look different today.mp3"), 1);
    wait(2.5);
    EXPECT_EQ(played("i wish to get ready like a girl from U.S.mp3"), 1);
    const unsigned second = scene->voiceId;
    EXPECT_NE(second, 0u);

    // A category tapped before 0.5 s cancels both intros; its prompt follows 0.7 s later.
    scene = open(6);
    eng::Audio::instance().clearCalls();
    tapAt({214, 165});
    EXPECT_EQ(scene->voiceIndex, 2);
    EXPECT_TRUE(scene->promptPlayed[1]);
    wait(0.7);
    EXPECT_EQ(played("select a beautiful hair style .mp3"), 1);
    wait(3);
    EXPECT_EQ(played("time to look different today.mp3"), 0);
    EXPECT_EQ(played("i wish to get ready like a girl from U.S.mp3"), 0);
}

TEST_F(MakeupGirlsTest, TheUSStripLocksForTwoSecondsAndOpensTheSameCategoryAgain) {
    MakeupScene* scene = settled(6);
    tapAt(scene->categoryIcons[0]->position());
    EXPECT_TRUE(scene->categoryBarBusy);
    EXPECT_TRUE(scene->listOf(1)->isVisible());
    EXPECT_EQ(played("tap button.mp3"), 2);
    EXPECT_EQ(played("Other button.mp3"), 1);
    EXPECT_EQ(eng::Audio::instance().calls().front().kind, eng::AudioCall::Kind::PlayEffect);  // no voice stopped
    eng::Audio::instance().clearCalls();
    tapAt(scene->categoryIcons[1]->position());  // within the lock: nothing
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_FALSE(scene->listOf(2)->isVisible());
    wait(2.0);
    EXPECT_FALSE(scene->categoryBarBusy);
    tapAt(scene->categoryIcons[0]->position());  // the open category again
    EXPECT_EQ(played("tap button.mp3"), 2);
    EXPECT_TRUE(scene->listOf(1)->isVisible());
    // The strip still drags while it is locked.
    drag({{600, 100}, {300, 100}});
    EXPECT_EQ(scene->stripPage, 2);
}

// Praises pass a gate that a repeating timer opens, so what counts is whether a beat has gone by,
// not how long ago the last praise was.
TEST_F(MakeupGirlsTest, TheUSPraiseGateOpensOnTheBeatOfItsFiveSecondTimer) {
    MakeupScene* scene = settled(6);
    // Every tap here uses a new choice number, because repeating one would take the lipstick off,
    // and a removal is silent. tapThumb also names lipstick's category 3 as the one last tapped,
    // which selects "sparkle 3.mp3" for all five taps, praised or not.
    tapThumb(scene, I::Lipstick, 2);  // the first praise, at 0 s
    EXPECT_EQ(praises(), 1);
    wait(4.9);
    tapThumb(scene, I::Lipstick, 3);
    EXPECT_EQ(praises(), 1);
    wait(0.2);  // 5.1 s
    // The beat at 5 s has passed, so this tap at 5.1 s is praised and shuts the gate again.
    tapThumb(scene, I::Lipstick, 4);
    EXPECT_EQ(praises(), 2);
    // The next opening is the timer's next beat at 10 s, not 5 s after this praise.
    wait(4.8);  // 9.9 s
    tapThumb(scene, I::Lipstick, 5);
    EXPECT_EQ(praises(), 2);
    wait(0.2);  // 10.1 s
    tapThumb(scene, I::Lipstick, 6);
    EXPECT_EQ(praises(), 3);
    // Its sparkle came first, by the category last tapped on the strip.
    EXPECT_EQ(played("sparkle 3.mp3"), 5);
}

TEST_F(MakeupGirlsTest, TheUSBandScalesWithTheScreenAndHerHairListReachesTo900) {
    struct Case {
        I item;
        float y;
        bool counts;
    };
    // A press counts only inside a band of heights. 897 separates the two upper limits, being
    // inside for US hair and outside for lipstick; 295 and 296 lie on either side of the lower
    // edge.
    const Case cases[] = {{I::Hair, 897, true},
                          {I::Hair, 900, false},
                          {I::Lipstick, 897, false},
                          {I::Lipstick, 295, false},
                          {I::Lipstick, 296, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << index(c.item) << " at " << c.y);
        clearMakeupChoices();
        // A new scene per row is needed because categoryUsed stays set once a press has counted.
        MakeupScene* scene = settled(6);
        tapThumb(scene, c.item, 3, c.y);
        EXPECT_EQ(scene->categoryUsed[static_cast<std::size_t>(scene->categoryOf(c.item))], c.counts);
    }
    // Egypt's hair list stops at 895 as every other list does.
    MakeupScene* egypt = settled(2);
    // The height that counts for US hair lies above Egypt's limit of 895, so her category 1, hair,
    // stays unused.
    tapThumb(egypt, I::Hair, 3, 897);
    EXPECT_FALSE(egypt->categoryUsed[1]);
}

TEST_F(MakeupGirlsTest, TheUSEyesFollowMoreKeenlyAndACancelLeavesThemOffset) {
    MakeupScene* scene = settled(6);
    EXPECT_EQ(scene->eyeFollowCentre(), (Vec2{384, 552}));
    const Vec2 rest = scene->eyeBase[0];
    touch(TouchPhase::Began, {484, 652});
    touch(TouchPhase::Moved, {484, 652});
    EXPECT_NEAR(scene->leftEye->position().x, rest.x + 2.1f, 1e-4);
    touch(TouchPhase::Cancelled, {484, 652});
    EXPECT_NE(scene->leftEye->position(), rest);
    drag({{100, 900}}, 2);
    EXPECT_EQ(scene->leftEye->position(), rest);
    isIphone5 = true;
    touch(TouchPhase::Began, {484, 652});
    touch(TouchPhase::Moved, {484, 652});
    EXPECT_NEAR(scene->leftEye->position().x, rest.x + 1.9f, 1e-4);
    touch(TouchPhase::Ended, {484, 652});
}

TEST_F(MakeupGirlsTest, TheUSNamelessPromptPlaysAndStopsNothingWhileTheEyelinerPromptOnlyStops) {
    MakeupScene* scene = settled(6);
    // A voice must be on record, or there would be nothing for setAudio to stop and both halves
    // would look alike.
    scene->voiceId = eng::Audio::instance().playEffect("a voice.mp3", true);
    eng::Audio::instance().clearCalls();
    scene->voiceIndex = 12;
    // Index 12 yields the bare ".mp3", which leads to no audio call at all: the current voice is
    // neither stopped nor replaced.
    scene->setAudio(0);
    EXPECT_TRUE(eng::Audio::instance().calls().empty());
    scene->voiceIndex = 7;
    scene->setAudio(0);
    // Index 7 has a null prompt, so the voice is stopped and nothing follows it; the only call is
    // the stop.
    ASSERT_EQ(eng::Audio::instance().calls().size(), 1u);
    EXPECT_EQ(eng::Audio::instance().calls()[0].kind, eng::AudioCall::Kind::StopEffect);
}

TEST_F(MakeupGirlsTest, JapanAndWesternLipstickFliesInNineWhileTheTenthWaitsAtItsRow) {
    for (int id : {4, 5, 6}) {
        SCOPED_TRACE(id);
        MakeupScene* scene = settled(id);
        for (int i = 0; i < 2; ++i) {
            drag({{600, 100}, {300, 100}});
            frames(12);
        }
        drag({{300, 100}, {460, 100}});
        frames(12);
        ASSERT_EQ(scene->stripPage, 2);
        tapAt(scene->categoryIcons[2]->position());
        EXPECT_TRUE(scene->listOf(3)->isVisible());
        EXPECT_EQ(scene->menuAt(3, 0)->position().y, -1300);
        EXPECT_EQ(scene->menuAt(3, 9)->position().y, 1220);
        EXPECT_EQ(scene->menuAt(3, 9)->numberOfRunningActions(), 0);
    }
    // Their eleventh earring stands far beyond the list's end.
    EXPECT_EQ(open(4)->menuAt(8, 10)->position().y, 4850);
    EXPECT_EQ(open(5)->menuAt(8, 10)->position().y, 4850);
}

}  // namespace
}  // namespace lumesca::testing
