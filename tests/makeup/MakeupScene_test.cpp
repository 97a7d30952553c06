// Building a makeup scene: the girl as she was left, the strip sliding in, the hidden lists,
// the drawer and what the construction starts. Frames are 1/60 s.
#include "makeup/MakeupScene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "MakeupFixture.hpp"
#include "audio/Audio.hpp"
#include "common/Globals.hpp"
#include "common/MakeupDrawers.hpp"
#include "makeup/MakeupScenes.hpp"
#include "platform/Format.hpp"
#include "render/Sprite.hpp"
#include "storage/SettingsStore.hpp"
#include "ui/MenuItemImage.hpp"
#include "ui/ScrollView.hpp"
#include "widgets/MenuTouchDown.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca::testing {
namespace {

using F = Feature;
using I = MakeupItem;

// Adds nothing to MakeupFixture; the separate type gives these tests their own suite, and
// googletest builds a new fixture object for each test, so only globals can carry state from one
// to the next.
class MakeupSceneTest : public MakeupFixture {};

TEST_F(MakeupSceneTest, EveryGirlSpriteStandsWhereHerTableSaysInTableOrder) {
    for (int id : kBuiltGirls) {
        const GirlContent& girl = *MakeupContentFor(id);
        SCOPED_TRACE(girl.className);
        MakeupScene* scene = open(id);
        ASSERT_NE(scene, nullptr);
        EXPECT_STREQ(scene->className(), girl.className);
        EXPECT_EQ(levelis, id);
        const auto& kids = scene->CharacterContainer->children();
        ASSERT_EQ(kids.size(), girl.sprites.size());
        for (const SpriteDef& entry : girl.sprites) {
            eng::Sprite* sprite = scene->featureSprite(entry.feature);
            ASSERT_NE(sprite, nullptr) << entry.picture;
            EXPECT_EQ(sprite->parent(), scene->CharacterContainer);
            EXPECT_EQ(sprite->position(), (eng::Vec2{entry.x, entry.y})) << entry.picture;
            EXPECT_EQ(sprite->zOrder(), entry.z) << entry.picture;
            EXPECT_EQ(pictureOf(sprite), entry.picture);
        }
        // Children of one z draw in the order they came; the table's order is that order.
        std::size_t i = 0;
        for (const SpriteDef& entry : girl.sprites)
            if (entry.z == 0) {
                while (i < kids.size() && kids[i]->zOrder() != 0) ++i;
                ASSERT_LT(i, kids.size());
                EXPECT_EQ(kids[i++], scene->featureSprite(entry.feature)) << entry.picture;
            }
        EXPECT_EQ(scene->eyeBase[0], scene->leftEye->position());
        EXPECT_EQ(scene->eyeBase[1], scene->rightEye->position());
    }
}

// Sets no choice itself, so it depends on the choices being zero when the test begins. What is
// visible then is the girl's own look and not something put on by the player.
TEST_F(MakeupSceneTest, WithEveryChoiceAtZeroEachGirlShowsHerOwnLook) {
    struct Case {
        int girl;
        std::vector<Feature> shown, hidden;
    };
    // A row may name only features for which that girl has a sprite, because the loops below use
    // the result of featureSprite without a null check. Girl 3's row therefore has no eyeliner.
    // The own looks differ: girl 2 shows an earring and girl 3 an eye shadow with nothing chosen.
    const Case cases[] = {
        {1,
         {F::WhitePart, F::LeftEye, F::RightEye, F::Body, F::Lips, F::Hair, F::Dress},
         {F::EyeShadow, F::Eyeliner, F::Eyelash, F::Blush, F::Earring, F::Bindi}},
        {2,
         {F::WhitePart, F::LeftEye, F::RightEye, F::Body, F::Dress, F::Lips, F::Hair, F::Earring},
         {F::EyeShadow, F::Eyeliner, F::Eyelash, F::Blush}},
        {3,
         {F::WhitePart, F::LeftEye, F::RightEye, F::Body, F::EyeShadow, F::Lips, F::Hair, F::Dress},
         {F::Eyelash, F::Blush, F::Earring, F::Necklace}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "girl " << c.girl);
        MakeupScene* scene = open(c.girl);
        ASSERT_NE(scene, nullptr);
        for (F f : c.shown) EXPECT_TRUE(scene->featureSprite(f)->isVisible()) << static_cast<int>(f);
        for (F f : c.hidden) EXPECT_FALSE(scene->featureSprite(f)->isVisible()) << static_cast<int>(f);
    }
    // running() is still the scene of the last row, girl 3, so this line and the next depend on
    // the order of the cases.
    EXPECT_EQ(running()->eyelinerSprite, nullptr);  // Dubai has none
    EXPECT_EQ(pictureOf(running()->eyeShadowSprite), "Dubai_Girl_eye_shadow_ (1).png");
}

// A choice number and a picture number are not always the same. A saved hair choice of 3 gives
// picture 3 for girl 1, whose hair choices begin at 2, but picture 4 for girls 2 and 3, whose hair
// choices begin at 1 because picture 1 is their own hair.
TEST_F(MakeupSceneTest, ASavedChoiceIsWornAgainWithTheOneAddedWhereHerListCountsFromOne) {
    struct Case {
        int girl;
        I item;
        int saved;
        F feature;
        const char* picture;
    };
    const Case cases[] = {
        {1, I::Hair, 3, F::Hair, "Indian_Girl_hair_ (3).png"},
        {2, I::Hair, 3, F::Hair, "Egypt_Girl_hair_ (4).png"},
        {3, I::Hair, 3, F::Hair, "Dubai_Girl_hair_ (4).png"},
        {1, I::EyeColour, 2, F::LeftEye, "Indian_Girl_eye_colour_ (2).png"},
        {2, I::EyeColour, 2, F::LeftEye, "Egypt_Girl_eye-colour_ (3).png"},
        {2, I::EyeColour, 2, F::RightEye, "Egypt_Girl_eye-colour_ (3).png"},
        {3, I::EyeColour, 2, F::RightEye, "Dubai_Girl_Eyecolor_ (2).png"},
        {2, I::Eyelash, 4, F::Eyelash, "Egypt_Girl_eye_lash_ (5).png"},
        {1, I::Eyelash, 6, F::Eyelash, "Indian_Girl_eyelash_ (6).png"},
        {3, I::Lipstick, 2, F::Lips, "Dubai_Girl_lips_ (3).png"},
        {2, I::EyeShadow, 7, F::EyeShadow, "Egypt_Girl_eye_shadow_ (7).png"},
        {1, I::Eyeliner, 10, F::Eyeliner, "Indian_Girl_eye_liner_ (10).png"},
        {3, I::Blush, 1, F::Blush, "Dubai_Girl_blush_ (1).png"},
        {3, I::Earring, 9, F::Earring, "Dubai_Girl_rar_ring_ (9).png"},
        {3, I::Necklace, 5, F::Necklace, "Dubai_Girl_neckleas_ (5).png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "girl " << c.girl << " " << c.picture);
        // The globals outlive a scene, so the previous row's choice would still be worn. Clearing
        // and setting must both come before open, which dresses the girl from the globals.
        clearMakeupChoices();
        ChoiceGlobal(c.item) = c.saved;
        MakeupScene* scene = open(c.girl);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->featureSprite(c.feature)->isVisible());
        EXPECT_EQ(pictureOf(scene->featureSprite(c.feature)), c.picture);
        // Opening may read a valid choice but must not change it; compare the next test, where an
        // invalid one is set back to 0.
        EXPECT_EQ(ChoiceGlobal(c.item), c.saved);
        // A visit starts with nothing chosen yet, whatever she wears.
        EXPECT_EQ(scene->selectedThumb[static_cast<std::size_t>(scene->categoryOf(c.item))], 0);
    }
}

TEST_F(MakeupSceneTest, ASavedChoiceOutsideHerListShowsHerOwnLookAndIsForgotten) {
    struct Case {
        int girl;
        I item;
        int saved;
        F feature;
        const char* picture;
        bool visible;
    };
    const Case cases[] = {
        {1, I::Hair, 1, F::Hair, "Indian_Girl_hair_ (1).png", true},  // her list starts at 2
        {2, I::Hair, 10, F::Hair, "Egypt_Girl_hair_ (1).png", true},  // would name picture 11
        {3, I::EyeColour, -4, F::LeftEye, "duabi_girl_defalut_eye-colour.png", true},
        {3, I::Necklace, 11, F::Necklace, "Dubai_Girl_neckleas_ (1).png", false},
        {1, I::Bindi, 2, F::Bindi, "Indian_Girl_bindi_ (1).png", false},  // no list offers one
        {2, I::Earring, 1000000, F::Earring, "Egypt_Girl_ear_ring_ (1).png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "girl " << c.girl << " " << c.picture);
        clearMakeupChoices();
        clearLog();
        ChoiceGlobal(c.item) = c.saved;
        MakeupScene* scene = open(c.girl);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->featureSprite(c.feature)->isVisible(), c.visible);
        EXPECT_EQ(pictureOf(scene->featureSprite(c.feature)), c.picture);
        EXPECT_EQ(ChoiceGlobal(c.item), 0);
        EXPECT_EQ(logged(ChoiceGlobalName(c.item)), 1);
    }
}

TEST_F(MakeupSceneTest, EveryListIsBuiltHiddenWithItsThumbnailsInTapOnlyMenusAtTheirRows) {
    for (int id : kBuiltGirls) {
        const GirlContent& girl = *MakeupContentFor(id);
        SCOPED_TRACE(girl.className);
        MakeupScene* scene = open(id);
        ASSERT_NE(scene, nullptr);
        int menus = 0;
        for (const ListDef& list : girl.lists) {
            const ListFrame& frame = *ListFrameFor(list.item);
            const int c = scene->categoryOf(list.item);
            eng::ScrollView* view = scene->listOf(c);
            ASSERT_NE(view, nullptr) << frame.handler;
            EXPECT_EQ(view->parent(), scene);
            EXPECT_EQ(view->zOrder(), 22);
            EXPECT_EQ(view->tag(), frame.listTag);
            EXPECT_FALSE(view->isVisible());
            EXPECT_FALSE(view->isTouchEnabled());
            EXPECT_EQ(view->position(), (eng::Vec2{frame.x, 300}));
            EXPECT_EQ(view->viewSize(), (eng::Size{frame.viewWidth, 600}));
            EXPECT_EQ(view->containerSize(), (eng::Size{list.contentW, list.contentH}));
            ASSERT_EQ(scene->thumbCount(c), list.count);
            for (int k = 0; k < list.count; ++k) {
                eng::MenuItemImage* thumb = scene->thumbAt(c, k);
                MenuTouchDown* menu = scene->menuAt(c, k);
                ASSERT_NE(thumb, nullptr);
                ASSERT_NE(menu, nullptr);
                EXPECT_EQ(thumb->parent(), menu);
                EXPECT_EQ(menu->parent(), view->container());
                EXPECT_EQ(thumb->tag(), list.firstTag + k);
                EXPECT_EQ(pictureOf(thumb), eng::format(list.thumbFormat.c_str(), list.firstFile + k));
                EXPECT_FLOAT_EQ(thumb->scaleX(), list.scale.x);
                if (!list.flyInAtBuild) {
                    EXPECT_EQ(menu->position(), (eng::Vec2{60, list.firstRow + list.rowStep * static_cast<float>(k)}));
                }
                ++menus;
            }
        }
        EXPECT_EQ(menus, id == 2 ? 76 : 77);
        EXPECT_EQ(scene->listOf(0), nullptr);
        EXPECT_EQ(scene->listOf(11), nullptr);
        EXPECT_EQ(scene->thumbAt(1, 9), nullptr);
        EXPECT_EQ(scene->thumbAt(1, -1), nullptr);
    }
}

// Checks both ends of the flight: row k starts at -1300 + 130k and rests at 50 + 130k, so each row
// climbs 1350 and the spacing is kept throughout.
TEST_F(MakeupSceneTest, TheHairThumbnailsFlyInWhileTheSceneStarts) {
    MakeupScene* scene = open(2);
    ASSERT_NE(scene, nullptr);
    // One frame has run: the half-second delay holds them at their low rows.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(scene->menuAt(1, k)->position(), (eng::Vec2{60, -1300.0f + 130 * k}));
    // Long enough for the half-second delay and the flight after it; a shorter wait would catch
    // the rows on their way.
    wait(1.5);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(scene->menuAt(1, k)->position(), (eng::Vec2{60, 50.0f + 130 * k}));
        // With no action left on the menu, the position just checked is final and not a point
        // passed in flight.
        EXPECT_EQ(scene->menuAt(1, k)->numberOfRunningActions(), 0);
    }
}

TEST_F(MakeupSceneTest, TheGirlIsLoweredAndBreathesAndTheStripSlidesIn) {
    // Read with the same index as kBuiltGirls, so the two arrays must keep the same order.
    const float drops[] = {0, 50, 30};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(::testing::Message() << "girl " << kBuiltGirls[i]);
        eng::Director::instance().runWithScene(eng::Scene::create());  // a fresh clock for each
        frames(1);
        MakeupScene* scene = open(kBuiltGirls[i]);
        ASSERT_NE(scene, nullptr);
        const float drop = drops[i];
        // The frame that replaced the scene started its actions; time counts from the next.
        EXPECT_EQ(scene->CharacterContainer->position().y, -drop);
        // The strip starts 2000 units to the left and has to be at x 0 within the next 60 frames.
        EXPECT_EQ(scene->stripLayer->position().x, -2000);
        frames(60);  // 1.0 s
        EXPECT_EQ(scene->stripLayer->position(), (eng::Vec2{0, 0}));
        frames(60);  // 2.0 s: at the bottom of the breath
        // For a drop of 50 the container goes from -50 to -52 at 2.0 s and is back at -50 at 4.0
        // s. The tolerance absorbs the rounding of many small float steps.
        EXPECT_NEAR(scene->CharacterContainer->position().y, -drop - 2, 1e-3);
        EXPECT_EQ(scene->CharacterContainer->position().x, 0);
        frames(120);  // 4.0 s: back up
        EXPECT_NEAR(scene->CharacterContainer->position().y, -drop, 1e-3);
    }
}

TEST_F(MakeupSceneTest, TheStripHasItsPagesAndIconsAndThePanelWaitsHidden) {
    for (int id : kBuiltGirls) {
        const GirlContent& girl = *MakeupContentFor(id);
        SCOPED_TRACE(girl.className);
        MakeupScene* scene = open(id);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->stripLayer->zOrder(), 200);
        EXPECT_EQ(scene->stripLayer->contentSize(), (eng::Size{8464, 250}));
        EXPECT_EQ(scene->stripLayer->children().size(), 4u);
        for (int k = 0; k < 4; ++k) {
            eng::Layer* page = scene->stripPages[static_cast<std::size_t>(k)];
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->parent(), scene->stripLayer);
            EXPECT_EQ(page->zOrder(), 210);
            EXPECT_EQ(page->position(), (eng::Vec2{768.0f * k, 0}));
            EXPECT_EQ(page->contentSize(), (eng::Size{768, 250}));
        }
        EXPECT_EQ(scene->stripPages[4], nullptr);
        for (std::size_t n = 0; n < girl.icons.size(); ++n) {
            const IconDef& icon = girl.icons[n];
            eng::Sprite* sprite = scene->categoryIcons[n];
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->parent(), scene->stripPages[static_cast<std::size_t>(icon.page - 1)]);
            EXPECT_EQ(sprite->position(), (eng::Vec2{icon.x, icon.y}));
            EXPECT_EQ(sprite->zOrder(), 230);
            EXPECT_EQ(pictureOf(sprite), icon.picture);
        }
        EXPECT_EQ(scene->stripPanel->zOrder(), 20);
        EXPECT_EQ(scene->stripPanel->position(), (eng::Vec2{girl.stripPanelX, girl.stripPanelY}));
        EXPECT_FLOAT_EQ(scene->stripPanel->scaleY(), girl.stripPanelScale.y);
        EXPECT_EQ(scene->thumbPanelBackground->tag(), 1000);
        EXPECT_EQ(scene->thumbPanelBackground->zOrder(), 10);
        EXPECT_FALSE(scene->thumbPanelBackground->isVisible());
        EXPECT_EQ(scene->makeupBackground->position(), (eng::Vec2{384, 512}));
        EXPECT_EQ(pictureOf(scene->makeupBackground), girl.background);
        EXPECT_EQ(scene->stripPage, 1);
        EXPECT_EQ(scene->dragState, StripDrag::AtRest);
    }
}

// Follows the drawer's global through a visit: it points at the drawer while the scene lives and
// is null afterwards, so code that reads the global later cannot reach a destroyed drawer.
TEST_F(MakeupSceneTest, TheSceneCarriesItsDrawerInItsOwnGlobalUntilItGoes) {
    struct Case {
        int girl;
        SettingPannel** global;
    };
    // The numbers do not run in step: girl 2 uses L3SettingPanel and girl 3 uses L2SettingPanel.
    // Swapping them to look tidy would break this table.
    const Case cases[] = {{1, &L1SettingPanel}, {2, &L3SettingPanel}, {3, &L2SettingPanel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "girl " << c.girl);
        // Compares the addresses of the global variables, so it holds even while both drawers are
        // null.
        EXPECT_EQ(MakeupDrawerGlobal(c.girl), c.global);
        MakeupScene* scene = open(c.girl);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->drawer(), nullptr);
        EXPECT_EQ(*c.global, scene->drawer());
        EXPECT_EQ(scene->drawer()->parent(), scene);
        EXPECT_EQ(scene->drawer()->zOrder(), 999);
        eng::Director::instance().replaceScene(eng::Scene::create());
        // The replacement takes effect in the frame loop, and the old scene has to be gone before
        // its global can be expected to be null.
        frames(2);
        EXPECT_EQ(*c.global, nullptr);
    }
    // An id without a drawer gives null, while ids 4 to 6 have globals of their own even though
    // none of them is opened here.
    EXPECT_EQ(MakeupDrawerGlobal(0), nullptr);
    EXPECT_EQ(MakeupDrawerGlobal(4), &L4SettingPanel);
    EXPECT_EQ(MakeupDrawerGlobal(5), &L11SettingPanel);
    EXPECT_EQ(MakeupDrawerGlobal(6), &L5SettingPanel);
}

TEST_F(MakeupSceneTest, TheSceneTakesTouchesAtOnceSpeaksItsIntroAndForgetsAStaleShare) {
    for (int id : kBuiltGirls) {
        SCOPED_TRACE(::testing::Message() << "girl " << id);
        eng::Audio::instance().clearCalls();
        isSharing = true;
        music = 0;
        MakeupScene* scene = open(id);
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(isSharing);
        EXPECT_TRUE(scene->isTouchEnabled());
        EXPECT_TRUE(scene->isBackKeyEnabled());
        const auto played = playedEffects();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0], "time to look different today.mp3");
        EXPECT_NE(scene->voiceId, 0u);
        // The studio's own sound form: volumes only.
        EXPECT_EQ(eng::Audio::instance().effectsVolume(), 0);
        EXPECT_EQ(eng::Audio::instance().musicVolume(), 0);
        music = 1;
        EXPECT_TRUE(scene->isScheduled(&MakeupScene::CheckMiniGameCounter));
        EXPECT_TRUE(scene->isScheduled(&MakeupScene::set_touch_on));
        EXPECT_TRUE(scene->isScheduled(&MakeupScene::openShare));
        EXPECT_TRUE(scene->isScheduled(&MakeupScene::fullscreen_partical));
    }
}

TEST_F(MakeupSceneTest, WithSoundOffOnlyWesternsIntroIsCutByTheDrawerItStartedBefore) {
    // Western starts her intro and then builds the drawer, whose stop of every effect cuts it;
    // the others build the drawer first and their intro plays on, silent.
    struct Case {
        int girl;
        bool introCut;
    };
    const Case cases[] = {{5, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "girl " << c.girl);
        eng::Audio& audio = eng::Audio::instance();
        audio.clearCalls();
        music = 0;
        MakeupScene* scene = open(c.girl);
        ASSERT_NE(scene, nullptr);
        const auto& calls = audio.calls();
        const auto intro = std::find_if(calls.begin(), calls.end(), [](const eng::AudioCall& a) {
            return a.kind == eng::AudioCall::Kind::PlayEffect && a.file == "time to look different today.mp3";
        });
        const auto stopAll = std::find_if(calls.begin(), calls.end(), [](const eng::AudioCall& a) {
            return a.kind == eng::AudioCall::Kind::StopAllEffects;
        });
        ASSERT_NE(intro, calls.end());
        ASSERT_NE(stopAll, calls.end());
        EXPECT_EQ(intro < stopAll, c.introCut);
        EXPECT_EQ(scene->voiceId, intro->id);
        EXPECT_EQ(played("time to look different today.mp3"), 1);
        EXPECT_EQ(audio.effectsVolume(), 0);
        if (!c.introCut) continue;

        // Sound on through the gear and the sound button: the cut intro does not come back.
        tapAt({80, 936});
        wait(1.0);
        tapAt({80, 736});
        ASSERT_EQ(music, 1);
        EXPECT_EQ(audio.effectsVolume(), 1);
        EXPECT_FALSE(audio.isEffectPlaying(scene->voiceId));
        EXPECT_EQ(played("time to look different today.mp3"), 1);
    }
    music = 1;
}

TEST_F(MakeupSceneTest, OnATallScreenTheTallBackgroundIsStretchedAndTheSceneSqueezed) {
    // Has to be set before open, because the scene picks its background and scale while it is
    // being built.
    isIphone5 = true;
    for (int id : kBuiltGirls) {
        const GirlContent& girl = *MakeupContentFor(id);
        SCOPED_TRACE(girl.className);
        MakeupScene* scene = open(id);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(pictureOf(scene->makeupBackground), girl.tallBackground);
        EXPECT_FLOAT_EQ(scene->makeupBackground->scaleX(), 2.4f);
        EXPECT_FLOAT_EQ(scene->makeupBackground->scaleY(), 2.25f);
        // The squeeze applies to the height alone; the width keeps its scale of 1.
        EXPECT_FLOAT_EQ(scene->scaleY(), 0.8f);
        EXPECT_FLOAT_EQ(scene->scaleX(), 1);
    }
    // Only India's eye-colour thumbnails grow on a tall screen.
    EXPECT_FLOAT_EQ(running()->thumbAt(2, 0)->scaleX(), 1);
    MakeupScene* india = open(1);
    // Category 2 is eye colour and category 1 is hair, so this line and the next show that the
    // larger scale does not spread to India's other lists.
    EXPECT_FLOAT_EQ(india->thumbAt(2, 0)->scaleX(), 1.2f);
    EXPECT_FLOAT_EQ(india->thumbAt(1, 0)->scaleX(), 1);
}

// Stores four different values and expects just the 1 to be rewritten; 0, 2 and 3 must stay, and a
// key that was not there must not be created.
TEST_F(MakeupSceneTest, AStoredOneBecomesTwoWithinAFifthOfASecondAndNothingElseChanges) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setInt("RemainingMiniGameToPlay_4", 1);
    store.setInt("RemainingMiniGameToPlay_1", 0);
    store.setInt("RemainingMiniGameToPlay_2", 2);
    store.setInt("RemainingMiniGameToPlay_3", 3);
    int flushes = 0;
    // Attached after the setup writes so that any flush they cause is not counted.
    store.setFlushObserver([&](bool) { ++flushes; });
    ASSERT_NE(open(3), nullptr);
    frames(12);  // 0.2 s after the scene started
    EXPECT_EQ(store.getInt("RemainingMiniGameToPlay_4"), 2);
    EXPECT_EQ(store.getInt("RemainingMiniGameToPlay_1"), 0);
    EXPECT_EQ(store.getInt("RemainingMiniGameToPlay_2"), 2);
    EXPECT_EQ(store.getInt("RemainingMiniGameToPlay_3"), 3);
    EXPECT_FALSE(store.contains("RemainingMiniGameToPlay_5"));
    frames(60);
    // Another second of running adds no flush: the value is now 2, so there is no 1 left to
    // rewrite and the settings are not saved again and again.
    EXPECT_EQ(flushes, 1);
    // The observer captures the local counter by reference, so it must be removed before the test
    // returns.
    store.setFlushObserver({});
}

TEST_F(MakeupSceneTest, TheBackKeyStopsTheSoundsAndReturnsToTheLevelChoice) {
    ASSERT_NE(open(1), nullptr);
    // Cleared just before the key so that the first recorded call is the first thing the key
    // causes.
    eng::Audio::instance().clearCalls();
    eng::Director::instance().queueBackKey();
    frames(2);
    const auto& calls = eng::Audio::instance().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().kind, eng::AudioCall::Kind::StopAllEffects);
    // The running scene is a wrapper whose first child is the screen itself, which is why the
    // class name is read one level down.
    EXPECT_STREQ(eng::Director::instance().runningScene()->children().front()->className(), "Level_Screen");
}

}  // namespace
}  // namespace lumesca::testing
