// The second salon as its construction leaves it, for each girl and for a number that names
// none, its per-frame steps and its one celebration.
#include <gtest/gtest.h>

#include <algorithm>

#include "SecondSalonFixture.hpp"
#include "common/Globals.hpp"
#include "common/ScreenChange.hpp"
#include "director/Director.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"
#include "scene/Scene.hpp"
#include "ui/MenuItem.hpp"
#include "ui/ScrollView.hpp"
#include "widgets/MenuPanel.hpp"
#include "widgets/ParticleCommon.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca::testing {
namespace {

using SecondSalonSceneTest = SecondSalonFixture;

// The counts one girl's build must give. For girl 1, 265 roots carry 265 strands, of which 63 go
// to the hanging layer and the other 202 directly to the salon.
struct GirlBuild {
    int girl;
    int roots;
    int hanging;
    int girlSprites;
};

// The strand, bubble and drop arrays have empty slots, so their size says nothing about how many
// sprites were built.
int countNonNull(const auto& array) {
    return static_cast<int>(std::count_if(array.begin(), array.end(), [](const auto* p) { return p != nullptr; }));
}

// The roots the scene layer holds: its children at the roots' z.
int rootSprites(phase1_indianHairSaloon* s) {
    const auto& kids = s->children();
    return static_cast<int>(
        std::count_if(kids.begin(), kids.end(), [](const eng::Node* n) { return n->zOrder() == 10; }));
}

TEST_F(SecondSalonSceneTest, EachGirlIsBuiltWithHerRootsStrandsAndFace) {
    const GirlBuild cases[] = {{1, 265, 63, 14}, {2, 228, 39, 13}, {3, 279, 59, 14},
                               {4, 244, 46, 14}, {5, 238, 42, 14}, {6, 203, 45, 14}};
    for (const GirlBuild& c : cases) {
        SCOPED_TRACE(c.girl);
        hair_var = 3;
        LipStick_var = 2;
        hold(Tool::Trimmer);
        phase1_indianHairSaloon* s = open(c.girl);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(logged("Selected Girl " + std::to_string(c.girl)), 1);
        EXPECT_EQ(hair_var, 0);
        EXPECT_EQ(LipStick_var, 0);
        EXPECT_EQ(held(), Tool::None);
        EXPECT_EQ(static_cast<int>(s->strands.size()), c.roots);
        EXPECT_EQ(rootSprites(s), c.roots);
        EXPECT_EQ(static_cast<int>(s->hangingHairLayer->children().size()), c.hanging);
        EXPECT_EQ(static_cast<int>(s->girlLayer->children().size()), c.girlSprites);
        // One record per even index, in order; an odd index or one past the last finds none.
        const int last = s->hangingStrandLast + s->uprightStrandCount;
        for (int i = 1; i <= last + 2; i += 2) ASSERT_EQ(s->strandAt(i), nullptr) << i;
        EXPECT_EQ(s->strandAt(last / 2 * 2 + 2), nullptr);
        EXPECT_EQ(s->strandAt(-2), nullptr);
        // Every strand stands on its own root, hanging ones three times as long.
        for (int i = 0; i <= last; i += 2) {
            const phase1_indianHairSaloon::Strand* record = s->strandAt(i);
            ASSERT_NE(record, nullptr) << i;
            EXPECT_EQ(record->index, i);
            eng::Sprite* strand = record->hair;
            ASSERT_NE(strand, nullptr) << i;
            ASSERT_NE(record->root, nullptr) << i;
            EXPECT_EQ(strand->position(), record->root->position()) << i;
            EXPECT_EQ(strand->color(), (eng::Color3{89, 57, 45}));
            EXPECT_EQ(record->root->color(), (eng::Color3{89, 57, 45}));
            const bool hanging = i <= s->hangingStrandLast;
            EXPECT_EQ(strand->parent(), hanging ? s->hangingHairLayer : static_cast<eng::Node*>(s)) << i;
            EXPECT_EQ(strand->rotation(), hanging ? 180.0f : 0.0f) << i;
            EXPECT_FLOAT_EQ(strand->scaleY(), hanging ? 3.0f : 1.0f) << i;
            EXPECT_FLOAT_EQ(strand->scaleX(), hanging ? 1.0f : 1.1f) << i;
            EXPECT_EQ(record->previousRotation, strand->rotation()) << i;
            EXPECT_EQ(record->root->zOrder(), 10);
        }
        // Her pictures' drawing order in her layer, the same for every girl.
        const std::pair<eng::Sprite*, int> depths[] = {
            {s->bodySprite, 2},  {s->faceSprite, 3},   {s->earLeft, 2},     {s->earRight, 2},  {s->eyeWhiteLeft, 1},
            {s->eyebrowLeft, 5}, {s->eyebrowRight, 5}, {s->irisLeft, 2},    {s->irisRight, 2}, {s->eyelidLeft, 4},
            {s->eyelidRight, 4}, {s->noseSprite, 4},   {s->lipsSprite, 102}};
        for (const auto& [sprite, z] : depths) EXPECT_EQ(sprite->zOrder(), z);
        EXPECT_EQ(s->eyeWhiteRight == nullptr, c.girl == 2);
        EXPECT_EQ(s->noseSprite->isVisible(), c.girl == 3);
        EXPECT_FALSE(s->hairArea->isVisible());
        EXPECT_EQ(s->hairArea->zOrder(), c.girl == 3 ? 4 : 5);
        EXPECT_TRUE(s->eyelidLeft->isFlipX());
        EXPECT_FALSE(s->eyelidRight->isFlipX());
        EXPECT_EQ(s->irisLeft->position(), s->irisHome[0]);
        EXPECT_EQ(s->irisRight->position(), s->irisHome[1]);
        EXPECT_FLOAT_EQ(s->irisLeft->scaleX(), c.girl == 1 ? 1.1f : 1.0f);
        if (c.girl == 6) {
            EXPECT_TRUE(s->eyeWhiteRight->isFlipX());
        }
        EXPECT_EQ(phase1_SetingPannel->parent(), s);
        EXPECT_EQ(phase1_SetingPannel->zOrder(), 500);
        EXPECT_EQ(INDIAPatricle->zOrder(), 5000);
    }
}

TEST_F(SecondSalonSceneTest, AnUnknownGirlGetsOneRootAndOneHangingStrandAtTheOriginAndNoFace) {
    for (const int girl : {0, 7, -2}) {
        SCOPED_TRACE(girl);
        phase1_indianHairSaloon* s = open(girl);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(logged("no girl " + std::to_string(girl)), 1);
        ASSERT_EQ(s->strands.size(), 1u);
        EXPECT_EQ(rootSprites(s), 1);
        ASSERT_NE(s->strandAt(0), nullptr);
        EXPECT_EQ(s->strandAt(0)->hair->parent(), s->hangingHairLayer);
        EXPECT_EQ(s->strandAt(0)->root->position(), eng::Vec2(0, 0));
        EXPECT_EQ(s->backgroundSprite, nullptr);
        EXPECT_EQ(s->lipsSprite, nullptr);
        EXPECT_TRUE(s->girlLayer->children().empty());
        // Blinks and expressions find no face and leave it so.
        wait(5.1);
        s->eyeClose();
        s->HappyEXP();
        s->SadEXP();
        s->NormalEXP();
        s->eyeOpen();
        frames(2);
    }
}

TEST_F(SecondSalonSceneTest, TheStripPaletteAndPropsStartWhereThePlayNeedsThem) {
    phase1_indianHairSaloon* s = open(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->stripPage, 1);
    EXPECT_EQ(s->dragState, phase1_indianHairSaloon::StripDrag::Resting);
    EXPECT_EQ(s->bubbleCounter, 55);
    EXPECT_EQ(s->dropCounter, 20);
    EXPECT_EQ(s->cutParticleTag, 5000);
    EXPECT_EQ(s->toolStrip->zOrder(), 200);
    for (int k = 0; k < 5; ++k) {
        eng::Layer* page = s->stripPageLayers[static_cast<std::size_t>(k)];
        EXPECT_EQ(page->position(), eng::Vec2(768.0f * static_cast<float>(k), 0));
        EXPECT_EQ(page->zOrder(), 210);
    }
    // The items carry the numbers the host knows the tools by.
    const std::pair<eng::MenuItem*, int> items[] = {
        {s->shampooItem, 10}, {s->combItem, 13},  {s->dryerItem, 14},        {s->scissorItem, 15}, {s->oilItem, 16},
        {s->trimmerItem, 17}, {s->curlyItem, 18}, {s->straightenerItem, 19}, {s->colorItem, 20}};
    for (const auto& [item, tag] : items) {
        EXPECT_EQ(item->tag(), tag);
        EXPECT_TRUE(item->hasCallback());
    }
    EXPECT_EQ(s->towelIcon->opacity(), 150);
    EXPECT_EQ(s->showerIcon->position(), eng::Vec2(663, -100));
    int bubbles = 0;
    for (eng::Sprite* b : s->shampooBubbles)
        if (b) {
            ++bubbles;
            EXPECT_EQ(b->opacity(), 0);
        }
    EXPECT_EQ(bubbles, 56);
    EXPECT_EQ(countNonNull(s->waterDrops), 20);
    EXPECT_EQ(s->showerHead->position(), eng::Vec2(151515, 1515151));
    EXPECT_EQ(s->toolProbe->position(), eng::Vec2(10000, 10000));
    EXPECT_FALSE(s->toolProbe->isVisible());
    EXPECT_EQ(s->paletteLayer->position(), eng::Vec2(800, 0));
    EXPECT_FALSE(s->bottleMenu->isEnabled());
    EXPECT_FALSE(s->capMenu->isEnabled());
    EXPECT_EQ(s->bottleMenu->position(), eng::Vec2(-14100, 150));
    EXPECT_EQ(s->paletteScroll->viewSize(), eng::Size(800, 250));
    EXPECT_EQ(s->paletteScroll->containerSize(), eng::Size(28500, 1024));
    for (int i = 0; i < 150; ++i) {
        eng::MenuItem* bottle = s->colorBottles[static_cast<std::size_t>(i)];
        ASSERT_EQ(bottle->tag(), 200 + i);
        EXPECT_TRUE(bottle->hasCallback());
        EXPECT_FALSE(s->colorBottleCaps[static_cast<std::size_t>(i)]->hasCallback());
    }
    EXPECT_EQ(s->colorBottles[0]->color(), (eng::Color3{89, 57, 45}));
    EXPECT_EQ(s->colorBottles[149]->color(), (eng::Color3{0, 0, 0}));
    EXPECT_EQ(s->colorBottleCaps[3]->color(), (eng::Color3{255, 255, 255}));
}

TEST_F(SecondSalonSceneTest, AShortAndATallScreenChangeThePaletteAndTheFit) {
    // The device flags are read while the salon is built, so they have to be set before open().
    isIphone = true;
    phase1_indianHairSaloon* s = open(2);
    ASSERT_NE(s, nullptr);
    // 150 units narrower than the 28500 of the default layout.
    EXPECT_EQ(s->paletteScroll->containerSize(), eng::Size(28350, 1024));
    // Cleared first so that the tall layout is tested alone.
    isIphone = false;
    isIphone5 = true;
    s = open(2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->paletteScroll->viewSize(), eng::Size(1250, 250));
    EXPECT_FLOAT_EQ(s->scaleY(), 0.8f);
    EXPECT_FLOAT_EQ(s->backgroundSprite->scaleX(), 2.4f);
    EXPECT_FLOAT_EQ(s->backgroundSprite->scaleY(), 2.25f);
}

TEST_F(SecondSalonSceneTest, TheStripSlidesInForTwoSeconds) {
    phase1_indianHairSaloon* s = open(4);
    ASSERT_NE(s, nullptr);
    wait(1.0);
    EXPECT_LT(s->toolStrip->position().x, 0);
    EXPECT_GT(s->toolStrip->position().x, -2000);
    // Together with the first second this makes 119 frames, one short of the 120 that the slide
    // takes, so the strip must still be moving.
    frames(59);
    EXPECT_LT(s->toolStrip->position().x, 0);
    frames(1);  // the move's two seconds, counted from the scene's first step
    EXPECT_EQ(s->toolStrip->position(), eng::Vec2(0, 0));
}

TEST_F(SecondSalonSceneTest, DubaisStrandStaysHiddenEveryFrameAndItsRootShows) {
    phase1_indianHairSaloon* s = open(3);
    ASSERT_NE(s, nullptr);
    frames(1);
    EXPECT_FALSE(s->strandAt(552)->hair->isVisible());
    EXPECT_TRUE(s->strandAt(552)->root->isVisible());
    s->strandAt(552)->hair->setVisible(true);  // as the oil would
    frames(1);
    EXPECT_FALSE(s->strandAt(552)->hair->isVisible());
    EXPECT_TRUE(s->strandAt(550)->hair->isVisible());
}

TEST_F(SecondSalonSceneTest, ANumberChangedUnderAnotherGirlsSceneFindsNoSuchStrand) {
    phase1_indianHairSaloon* s = open(2);  // Egypt ends at 454
    ASSERT_NE(s, nullptr);
    SelectedGirl = 3;
    frames(3);
    EXPECT_EQ(s->strandAt(552), nullptr);
}

TEST_F(SecondSalonSceneTest, ItNeitherSharesNorClaimsTheHairSalonsViewAndItsGlobalsGoWithIt) {
    // Both are set beforehand to show that opening this salon clears them.
    isSharing = true;
    isHairView = true;
    phase1_indianHairSaloon* s = open(5);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(isSharing);
    EXPECT_FALSE(isHairView);
    EXPECT_NE(phase1_SetingPannel, nullptr);
    EXPECT_NE(INDIAPatricle, nullptr);
    // A newer salon built before this one goes keeps its own.
    phase1_indianHairSaloon* next = open(5);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(phase1_SetingPannel, nullptr);
    EXPECT_EQ(phase1_SetingPannel->parent(), next);
    EXPECT_EQ(INDIAPatricle->parent(), next);
    eng::Director::instance().replaceScene(eng::Scene::create());
    // Two frames let the director switch scenes and let go of the salon, after which the globals
    // must not point at deleted nodes.
    frames(2);
    EXPECT_EQ(phase1_SetingPannel, nullptr);
    EXPECT_EQ(INDIAPatricle, nullptr);
}

TEST_F(SecondSalonSceneTest, ItWorksItsOwnDrawerWhateverTheDrawerGlobalNamesNow) {
    phase1_indianHairSaloon* s = open(1);
    ASSERT_NE(s, nullptr);
    SettingPannel* own = phase1_SetingPannel;
    ASSERT_NE(own, nullptr);
    phase1_SetingPannel = nullptr;  // a mirror the host may clear
    hold(Tool::Shampoo);
    touch(eng::TouchPhase::Began, {300, 700});
    EXPECT_TRUE(own->drawerHidden);
    touch(eng::TouchPhase::Ended, {300, 700});
    EXPECT_FALSE(own->drawerHidden);
    for (const Tool tool : second_salon::kTools) done(s, tool) = true;
    frames(1);
    EXPECT_TRUE(own->drawerOpen);
    // Named again, the mirror is cleared as the salon goes.
    phase1_SetingPannel = own;
    eng::Director::instance().replaceScene(eng::Scene::create());
    frames(2);
    EXPECT_EQ(phase1_SetingPannel, nullptr);
}

TEST_F(SecondSalonSceneTest, TheBackKeyOnlyStopsTheSounds) {
    phase1_indianHairSaloon* s = open(1);
    ASSERT_NE(s, nullptr);
    s->backKeyPressed();
    frames(2);
    EXPECT_EQ(salon(), s);
    // open() forgot the earlier calls, so this single one comes from the key.
    ASSERT_EQ(audio().calls().size(), 1u);
    EXPECT_EQ(audio().calls()[0].kind, eng::AudioCall::Kind::StopAllEffects);
}

// ---- completion

int celebrations(phase1_indianHairSaloon* s) {
    int n = 0;
    // The burst is recognised by its type and its z order of 1000 among the salon's direct
    // children; a change to either must be followed here.
    for (eng::Node* child : s->children())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(child); p && p->zOrder() == 1000) ++n;
    return n;
}

TEST_F(SecondSalonSceneTest, EveryToolButTheStraightenerCelebratesOnceInTheNextFrame) {
    phase1_indianHairSaloon* s = open(1);
    ASSERT_NE(s, nullptr);
    for (const Tool tool : second_salon::kTools) done(s, tool) = tool != Tool::Straightener;
    EXPECT_EQ(celebrations(s), 0);
    frames(1);
    EXPECT_TRUE(s->phaseDone);
    EXPECT_EQ(celebrations(s), 1);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"sparkle 1.mp3"});
    EXPECT_TRUE(phase1_SetingPannel->drawerOpen);
    done(s, Tool::Straightener) = true;
    frames(30);
    EXPECT_EQ(celebrations(s), 1);
    EXPECT_EQ(playedEffects().size(), 1u);
}

TEST_F(SecondSalonSceneTest, AMissingColourOrTowelNeverCelebratesAndANewSceneWaitsAgain) {
    for (const Tool missing : {Tool::Colour, Tool::Towel}) {
        SCOPED_TRACE(second_salon::ToolTag(missing));
        phase1_indianHairSaloon* s = open(6);
        ASSERT_NE(s, nullptr);
        for (const Tool tool : second_salon::kTools) done(s, tool) = tool != missing;
        frames(20);
        EXPECT_FALSE(s->phaseDone);
        EXPECT_EQ(celebrations(s), 0);
    }
    phase1_indianHairSaloon* s = open(6);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->phaseDone);
    for (bool& done : s->toolDone) done = true;
    frames(1);
    EXPECT_EQ(celebrations(s), 1);
}

}  // namespace
}  // namespace lumesca::testing
