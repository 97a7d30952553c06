/*
 * Checks the salon as a screen: what construction puts where for each girl and window shape, who
 * owns the settings drawer, how the back key leaves, and how expressions and the hint run over
 * time. Most tests open a salon through the fixture, which sets SelectedGirl, makes the scene
 * current and runs a frame, and then read the salon's fields directly. Timed behaviour is reached
 * by waiting, which advances whole frames. The global hairSpaSetting is shared between salons, so
 * the lifetime tests watch when it is set and cleared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SalonFixture.hpp"
#include "app/Entry.hpp"
#include "base/AutoreleasePool.hpp"
#include "common/Globals.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"
#include "render/SpriteBatch.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca::testing {
namespace {

// Accepts any node. A null pointer, a node that is not a sprite and a sprite without a texture all
// give an empty name.
std::string pictureOf(const eng::Node* node) {
    const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    return sprite && sprite->texture() ? sprite->texture()->fileName() : "";
}

// Gives the place in the parent's child list, or -1 when the node is not there.
int indexIn(const eng::Node* parent, const eng::Node* child) {
    const auto& kids = parent->children();
    const auto it = std::find(kids.begin(), kids.end(), child);
    return it == kids.end() ? -1 : static_cast<int>(it - kids.begin());
}

using HairSalonTest = SalonFixture;

TEST_F(HairSalonTest, EachGirlHasHerBackgroundLipsAndEyesAndTheEyeRestsWhereItEnds) {
    struct Case {
        int girl;
        const char* background;
        const char* lips;  // "" for none
        eng::Vec2 lipsAt, whiteAt;
        float whiteSx, whiteSy;
        eng::Vec2 eyeAt;
        float eyeSx, eyeSy;
    };
    // Girl 1 has no lips, so her lipsAt is never read. The last position of each row serves twice:
    // as the eyeball's place and as the eyeBase it rests at.
    const Case cases[] = {
        {1, "INDbackground.png", "", {0, 0}, {385, 608}, 1, 1.1f, {385, 610}, 0.95f, 1},
        {2, "EGYPT_Background.png", "Egypt_Girl_lips_ (1).png", {389, 399}, {384, 588}, 1, 1.1f, {387, 584}, 1.15f, 1},
        {3, "DUBAIBackground.png", "Dubai_Girl_lips_ (1).png", {396, 441}, {391, 627}, 1, 1.15f, {393, 630}, 1.15f, 1},
        {4, "JAPANEASE_Background.png", "Japanease_Girl_Lips2.png", {375, 422}, {383, 588}, 1, 1.1f, {377, 589}, 1, 1},
        {5, "WESTURN_bg.png", "Westurn_Girl_Lips_ (1)p.png", {382, 452}, {384, 598}, 1, 1.1f, {386, 592.5f}, 0.9f, 1},
        {6, "US_Background.png", "Phase6_Lips_Char_1.png", {373, 450}, {369, 596.5f}, 1, 1, {375, 592.5f}, 0.95f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.girl);
        HairSalon* s = open(c.girl);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(pictureOf(s->salonBackground), c.background);
        // The middle of the 768x1024 window.
        EXPECT_EQ(s->salonBackground->position(), eng::Vec2(384, 512));
        EXPECT_EQ(s->salonBackground->scaleX(), 1.0f);
        EXPECT_EQ(s->salonBackground->scaleY(), 1.0f);
        EXPECT_EQ(s->scaleY(), 1.0f);
        // An empty name means the sprite must not exist at all, not merely be hidden.
        if (*c.lips) {
            ASSERT_NE(s->lipsSprite, nullptr);
            EXPECT_EQ(pictureOf(s->lipsSprite), c.lips);
            EXPECT_EQ(s->lipsSprite->position(), c.lipsAt);
            // The lips hang in the hair container and not on the salon, so they take the
            // container's squeeze and do not count among the salon's own children.
            EXPECT_EQ(s->lipsSprite->parent(), s->hairContainer);
            EXPECT_EQ(s->lipsSprite->zOrder(), 2);
        } else {
            EXPECT_EQ(s->lipsSprite, nullptr);
        }
        // Body, dress and eye white are named after the girl's number, while all six girls share
        // the eyeball picture of character 1.
        const std::string n = std::to_string(c.girl);
        EXPECT_EQ(pictureOf(s->bodySprite), "Character" + n + "_Body.png");
        EXPECT_EQ(pictureOf(s->dressSprite), "Character" + n + "_Dress.png");
        EXPECT_EQ(pictureOf(s->whitePartSprite), "Character" + n + "_WhitePart.png");
        EXPECT_EQ(pictureOf(s->eyeballSprite), "Character1_EyeBall.png");
        EXPECT_EQ(s->bodySprite->position(), eng::Vec2(384, 523));
        EXPECT_EQ(s->dressSprite->position(), eng::Vec2(386, 133));
        EXPECT_EQ(s->whitePartSprite->position(), c.whiteAt);
        EXPECT_FLOAT_EQ(s->whitePartSprite->scaleX(), c.whiteSx);
        EXPECT_FLOAT_EQ(s->whitePartSprite->scaleY(), c.whiteSy);
        EXPECT_EQ(s->eyeballSprite->position(), c.eyeAt);
        EXPECT_FLOAT_EQ(s->eyeballSprite->scaleX(), c.eyeSx);
        EXPECT_FLOAT_EQ(s->eyeballSprite->scaleY(), c.eyeSy);
        // The rest point must match where this girl's eyeball was placed. The places differ from
        // girl to girl, so one constant for all would fail here.
        EXPECT_EQ(s->eyeBase, c.eyeAt);
        EXPECT_EQ(s->leftBrowSprite, nullptr);
        EXPECT_EQ(s->rightBrowSprite, nullptr);
    }
}

TEST_F(HairSalonTest, ConstructionLeavesFortyChildrenInDrawOrderWithPageOneShowing) {
    HairSalon* s = open(1);
    ASSERT_NE(s, nullptr);
    const auto& kids = s->children();
    // Seven fixed nodes, 12 icons, 12 bottles, 6 props, the hint hand and 2 page buttons make 40.
    // It is an assertion because everything below indexes this list directly, up to 39.
    ASSERT_EQ(kids.size(), 40u);
    EXPECT_EQ(kids[0], s->toolProbe);
    EXPECT_EQ(s->toolProbe->zOrder(), -1000);
    EXPECT_EQ(s->toolProbe->position(), eng::Vec2(650, 100));
    EXPECT_TRUE(s->toolProbe->isVisible());
    EXPECT_EQ(kids[1], s->salonBackground);
    EXPECT_EQ(kids[2], s->hairContainer);
    EXPECT_EQ(kids[3], s->toolPanel);
    EXPECT_EQ(kids[4], s->dropBatch);
    EXPECT_EQ(kids[5], s->bubbleBatch);
    EXPECT_EQ(kids[6], hairSpaSetting);
    EXPECT_EQ(hairSpaSetting->zOrder(), 1005);
    EXPECT_EQ(s->toolPanel->position(), eng::Vec2(382, 79));
    EXPECT_EQ(pictureOf(s->toolPanel), "INDpanel.png");
    EXPECT_EQ(s->dropBatch->texture()->fileName(), "sprywater.png");
    EXPECT_EQ(s->bubbleBatch->texture()->fileName(), "ShampooBubble.png");
    EXPECT_TRUE(s->dropBatch->children().empty());
    EXPECT_TRUE(s->bubbleBatch->children().empty());
    // A lower bound, so a batch that reserves more room than 500 still passes.
    EXPECT_GE(s->bubbleBatch->capacity(), 500u);

    // Icons in the order 0-7, 11, 8, 9, 10; then bottles; props last; then hint hand and buttons.
    const int iconOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10};
    // Icon 11 comes before 8, 9 and 10, so kids[15] is icon 11 and kids[16] is icon 8.
    for (int k = 0; k < 12; ++k) EXPECT_EQ(kids[static_cast<std::size_t>(7 + k)], s->toolIcons[iconOrder[k]]) << k;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kids[static_cast<std::size_t>(19 + i)], s->colourBottles[i]);
        // Bottles start hidden and parked below the window, at a negative y.
        EXPECT_FALSE(s->colourBottles[i]->isVisible());
        EXPECT_EQ(s->colourBottles[i]->position(), eng::Vec2(627, -387));
        EXPECT_FLOAT_EQ(s->colourBottles[i]->scaleX(), 0.75f);
        EXPECT_EQ(s->colourBottles[i]->zOrder(), 1010);
        // Only icons 0 to 2 show at first: they are the ones of page one.
        EXPECT_EQ(s->toolIcons[i]->isVisible(), i < 3);
    }
    EXPECT_EQ(s->colourBottles[0]->color(), (eng::Color3{26, 159, 202}));
    EXPECT_EQ(s->colourBottles[11]->color(), (eng::Color3{250, 222, 130}));
    const eng::Node* props[] = {s->shampooHand, s->towelSprite,   s->showerParticle,
                                s->showerHead,  s->dryerParticle, s->oilParticle};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(kids[static_cast<std::size_t>(31 + k)], props[k]) << k;
    // Idle props wait far outside the window instead of being hidden. The dryer's particles below
    // are parked the same way.
    EXPECT_EQ(s->shampooHand->position(), eng::Vec2(65445552, 100));
    EXPECT_EQ(s->showerParticle->rotation(), -20.0f);
    EXPECT_EQ(s->showerHead->anchorPoint(), eng::Vec2(0.7f, 0.85f));
    EXPECT_EQ(s->dryerParticle->position(), eng::Vec2(65445552, 1005445));
    EXPECT_EQ(s->dryerParticle->plistFile(), "drier.plist");
    EXPECT_EQ(s->oilParticle->plistFile(), "magic.plist");
    EXPECT_EQ(kids[37], s->hintHand);
    EXPECT_FALSE(s->hintHand->isVisible());
    EXPECT_EQ(s->hintHand->position(), eng::Vec2(380, 387));
    EXPECT_FLOAT_EQ(s->hintHand->scaleX(), 0.7f);
    EXPECT_EQ(s->hintHand->rotation(), 20.0f);
    EXPECT_EQ(s->hintHand->zOrder(), 1011);
    EXPECT_EQ(kids[38], s->nextButton);
    EXPECT_EQ(kids[39], s->prevButton);
    EXPECT_EQ(s->nextButton->position(), eng::Vec2(736, 199));
    // On page one there is a page ahead and none behind, so only the next button shows.
    EXPECT_TRUE(s->nextButton->isVisible());
    EXPECT_EQ(s->prevButton->position(), eng::Vec2(30, 199));
    EXPECT_FALSE(s->prevButton->isVisible());

    // The container: squeezed toward the bottom, the eyes under the body, dress and lips.
    EXPECT_EQ(s->hairContainer->anchorPoint(), eng::Vec2(0.5f, 0));
    EXPECT_EQ(s->hairContainer->position(), eng::Vec2(0, 0));
    EXPECT_FLOAT_EQ(s->hairContainer->scaleY(), 0.9f);
    // Children added earlier are drawn underneath, so the white must come before the eyeball, the
    // eyeball before the body, and the body before the dress.
    EXPECT_LT(indexIn(s->hairContainer, s->whitePartSprite), indexIn(s->hairContainer, s->eyeballSprite));
    EXPECT_LT(indexIn(s->hairContainer, s->eyeballSprite), indexIn(s->hairContainer, s->bodySprite));
    EXPECT_LT(indexIn(s->hairContainer, s->bodySprite), indexIn(s->hairContainer, s->dressSprite));
    // Drawn at (x, 0.9 y) of the salon layer.
    EXPECT_EQ(s->convertToNodeSpace(s->hairContainer->convertToWorldSpace({200, 500})), eng::Vec2(200, 450));

    // The starting values of the salon's counters and flags.
    EXPECT_EQ(s->panelPage, 1);
    EXPECT_EQ(s->bubbleTag, 5000);
    EXPECT_EQ(s->dropTag, 2000);
    EXPECT_TRUE(s->toolSoundArmed);
    EXPECT_FALSE(s->hintEnabled);
    EXPECT_FALSE(s->toolUsedInStroke);
    EXPECT_EQ(s->strokeStartPoint, eng::Vec2(0, 0));
    EXPECT_EQ(s->lastHandledPoint, eng::Vec2(0, 0));
    EXPECT_EQ(s->selectedColour.r + s->selectedColour.g + s->selectedColour.b, 0);
    EXPECT_TRUE(s->isTouchEnabled());
    EXPECT_TRUE(s->isBackKeyEnabled());
    // The hint's sparkle is made when a hint runs, so a new salon has none.
    EXPECT_EQ(s->hintParticle, nullptr);
}

TEST_F(HairSalonTest, AWindowWiderThanTallMovesOnlyTheNextButtonAndCentresTheBackground) {
    // Set before the salon is opened, because construction is what places the nodes.
    eng::View::shared().setDesignResolution({1024, 768}, eng::ResolutionPolicy::ExactFit);
    HairSalon* s = open(4);
    ASSERT_NE(s, nullptr);
    // 994 is 30 in from the right edge of 1024. The previous button keeps its usual place, as the
    // next line shows.
    EXPECT_EQ(s->nextButton->position(), eng::Vec2(994, 193));
    EXPECT_EQ(s->prevButton->position(), eng::Vec2(30, 199));
    EXPECT_EQ(s->salonBackground->position(), eng::Vec2(512, 384));
}

TEST_F(HairSalonTest, ATallScreenBlowsTheBackgroundUpAndSqueezesTheSalon) {
    relaunch(640, 1136);
    // The flag must be up before the salon is built, or the sizes checked below would be those of
    // an ordinary window.
    ASSERT_TRUE(isIphone5);
    HairSalon* s = open(5);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(pictureOf(s->salonBackground), "WESTURN_bg.png");
    // The background is a child of the salon, so the salon's own squeeze applies on top: its
    // height ends up at 2.25 * 0.8 = 1.8, its width at 2.4.
    EXPECT_FLOAT_EQ(s->salonBackground->scaleX(), 2.4f);
    EXPECT_FLOAT_EQ(s->salonBackground->scaleY(), 2.25f);
    EXPECT_EQ(s->salonBackground->position(), eng::Vec2(384, 512));
    EXPECT_FLOAT_EQ(s->scaleY(), 0.8f);
    EXPECT_FLOAT_EQ(s->scaleX(), 1.0f);
    ASSERT_NE(hairSpaSetting, nullptr);
    EXPECT_EQ(hairSpaSetting->position(), eng::Vec2(45, 45));
    EXPECT_FLOAT_EQ(hairSpaSetting->scale(), 1.2f);
}

TEST_F(HairSalonTest, EveryCallMakesItsOwnLayerAndTheDrawerPointerGoesWithItsSalon) {
    SelectedGirl = 2;
    // Calls scene() directly instead of going through open, so neither scene becomes the running
    // one and the test alone decides when each goes.
    eng::Scene* first = HairSalon::scene();
    SettingPannel* firstDrawer = hairSpaSetting;
    eng::Scene* second = HairSalon::scene();
    ASSERT_EQ(first->children().size(), 1u);
    ASSERT_EQ(second->children().size(), 1u);
    EXPECT_NE(first->children().front(), second->children().front());
    EXPECT_NE(dynamic_cast<HairSalon*>(first->children().front()), nullptr);
    EXPECT_NE(hairSpaSetting, firstDrawer);
    SettingPannel* secondDrawer = hairSpaSetting;

    // The older salon goes first: the newer one's drawer is still named.
    first->retain();
    second->retain();
    eng::AutoreleasePool::instance().drain();
    first->release();
    // A salon going away may clear the global only if it still names its own drawer. Clearing it
    // regardless would take the newer salon's drawer away here.
    EXPECT_EQ(hairSpaSetting, secondDrawer);
    second->release();
    EXPECT_EQ(hairSpaSetting, nullptr);
}

TEST_F(HairSalonTest, TheBackKeyStopsTheSoundsAndTheLevelChoiceRunsAtOnceFreeingTheSalon) {
    HairSalon* s = open(3);
    ASSERT_NE(s, nullptr);
    wait(1.6);  // the welcome voice is playing
    // Keeps the salon alive past the change of screen, so that its parent and reference count can
    // still be read.
    s->retain();
    // Drops the voice's calls, so the first one recorded afterwards belongs to the back key.
    audio().clearCalls();
    entry::backKey();
    frames(1);
    // The effects stop before anything of the level choice is built.
    ASSERT_FALSE(audio().calls().empty());
    EXPECT_EQ(audio().calls().front().kind, eng::AudioCall::Kind::StopAllEffects);
    eng::Scene* running = eng::Director::instance().runningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_STREQ(running->className(), "Level_Screen");
    // The level choice replaces the salon directly, without a transition that would keep both
    // scenes for a while.
    EXPECT_EQ(eng::Director::instance().transition(), nullptr);
    EXPECT_EQ(s->parent(), nullptr);  // the old scene let go of it
    // A higher count would mean that something, such as a timer or a touch registration, still
    // held the salon after its scene was gone.
    EXPECT_EQ(s->refCount(), 1u);     // only this test holds it now
    s->release();
    EXPECT_EQ(hairSpaSetting, nullptr);
}

TEST_F(HairSalonTest, AGirlNumberOutsideOneToSixBuildsASalonWithoutHerArt) {
    for (const int girl : {0, 7}) {
        SCOPED_TRACE(girl);
        // The girl's own tables: none exist for such a number.
        HairSalon* s = open(girl, std::nullopt);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->salonBackground, nullptr);
        EXPECT_EQ(s->lipsSprite, nullptr);
        // One fewer than the usual 40, because the background is missing. The absent lips do not
        // change the number, since they would belong to the hair container.
        EXPECT_EQ(s->children().size(), 39u);
        EXPECT_TRUE(s->frontStrandPositions.empty());
        EXPECT_TRUE(s->backStrandPositions.empty());
        EXPECT_EQ(pictureOf(s->bodySprite), "Character" + std::to_string(girl) + "_Body.png");
        // The file name is still formed from the number. No such picture exists, so the texture is
        // a placeholder and not null.
        EXPECT_TRUE(s->bodySprite->texture()->isPlaceholder());
        // With no entry for the number, the eyes take the same places as girl 1's.
        EXPECT_EQ(s->whitePartSprite->position(), eng::Vec2(385, 608));
        EXPECT_EQ(s->eyeBase, eng::Vec2(385, 610));
        // Exactly one line per salon. The two numbers give different texts, so lines left from the
        // first round do not count in the second.
        EXPECT_EQ(std::count_if(logLines().begin(), logLines().end(),
                                [&](const std::string& l) {
                                    return l.find("no girl " + std::to_string(girl)) != std::string::npos;
                                }),
                  1);
        wait(1.0);  // the timers run on a salon without a girl too
        EXPECT_FALSE(s->isToolSelected(SalonTool::shampoo));
    }
}

TEST_F(HairSalonTest, ExpressionsChangeOnlyTheFaceThatExistsAndComeBackToNormal) {
    HairSalon* india = open(1);
    ASSERT_NE(india, nullptr);
    india->EyeAnimation();
    india->Happy_Animation();  // no eyebrows, no lips: nothing to change, nothing to crash on
    // Long enough for the return to the normal face, which must also cope with the missing lips.
    wait(1.1);
    EXPECT_EQ(india->lipsSprite, nullptr);

    HairSalon* egypt = open(2);
    ASSERT_NE(egypt, nullptr);
    // Pointers to member functions let one loop run all three expressions on the same salon, each
    // starting from the face the last one left.
    const struct {
        void (HairSalon::*expression)();
        const char* lips;
    } cases[] = {
        {&HairSalon::Happy_Animation, "Character1_Lips_Happy.png"},
        {&HairSalon::Angry_Animation, "Character1_Lips_Angry.png"},
        {&HairSalon::Sad_Animation, "Character1_Lips_Sad.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lips);
        (egypt->*c.expression)();
        EXPECT_EQ(pictureOf(egypt->lipsSprite), c.lips);
        // The two waits bracket the return: after 54 frames the expression still holds, and after
        // 66 it is over.
        wait(0.9);
        EXPECT_EQ(pictureOf(egypt->lipsSprite), c.lips);
        wait(0.2);
        // Normal is the shared picture of character 1, not the Egypt_Girl_lips_ (1).png she was
        // built with.
        EXPECT_EQ(pictureOf(egypt->lipsSprite), "Character1_Lips_Normal.png");
    }
}

TEST_F(HairSalonTest, AHintThatDidRunKeepsItsSparkleApartFromTheDryers) {
    HairSalon* s = open(6);
    ASSERT_NE(s, nullptr);
    wait(0.6);
    // Remembered so that the checks below can tell whether the hint replaced the dryer's particle
    // with its own.
    eng::ParticleSystem* dryer = s->dryerParticle;
    s->hintEnabled = true;  // nothing in the game opens the gate; the hint is kept sound anyway
    s->ShowHint();
    wait(0.9);  // moved, shown, blinked: the first sparkle
    ASSERT_NE(s->hintParticle, nullptr);
    EXPECT_EQ(s->hintParticle->plistFile(), "TapPartical.plist");
    EXPECT_EQ(s->hintParticle->zOrder(), 1011);
    EXPECT_EQ(s->hintParticle->position(), eng::Vec2(152, 549));
    EXPECT_EQ(s->dryerParticle, dryer);
    EXPECT_EQ(s->dryerParticle->plistFile(), "drier.plist");
    wait(1.1);
    // About two seconds in, the sparkle has moved on from (152, 549) to the hint's second place,
    // and the hand is hidden again.
    EXPECT_EQ(s->hintParticle->position(), eng::Vec2(639, 722));
    EXPECT_FALSE(s->hintHand->isVisible());
    EXPECT_EQ(s->dryerParticle, dryer);
}

}  // namespace
}  // namespace lumesca::testing
