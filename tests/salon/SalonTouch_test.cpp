#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SalonFixture.hpp"
#include "common/Globals.hpp"
#include "director/Director.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Runtime.hpp"
#include "render/Sprite.hpp"

namespace lumesca::testing {
namespace {

using SalonTouchTest = SalonFixture;

std::string pictureOf(const eng::Sprite* sprite) { return sprite->texture() ? sprite->texture()->fileName() : ""; }

// One strand standing upright on (384, 600) of the container: drawn over x 374..394 and
// y 534..680 of the window (the container is squeezed to 0.9).
SalonRootLists loneRoot() { return {{{384, 600}}, {}}; }

TEST_F(SalonTouchTest, OnlyMovesTenUnitsFromTheLastHandledPointAreHandledAndMoveTheEye) {
    HairSalon* s = open(3, loneRoot());
    ASSERT_NE(s, nullptr);
    wait(0.6);
    const eng::Vec2 base = s->eyeBase;
    struct Case {
        eng::Vec2 to;
        bool handled;
    };
    // Each from the last handled point: 5 and 9.99 are not; 10 (the 6-8 diagonal) and 14.1 are.
    down({300, 300});
    const Case cases[] = {{{305, 300}, false}, {{309.99f, 300}, false}, {{306, 308}, true}, {{306 + 14.1f, 308}, true}};
    eng::Vec2 last{300, 300};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.x);
        move(c.to);
        if (c.handled) last = c.to;
        EXPECT_EQ(s->lastHandledPoint, last);
        EXPECT_EQ(s->eyeballSprite->position(),
                  last == eng::Vec2(300, 300) ? base : base + (last - eng::Vec2(384, 512)) * 0.025f);
    }
    EXPECT_FALSE(s->toolUsedInStroke);  // no tool is chosen: the eye alone follows
    up(last);
    EXPECT_EQ(s->eyeballSprite->position(), base);
}

TEST_F(SalonTouchTest, AReleaseThatNoItemTakesEndsTheStrokeAndMayPraise) {
    HairSalon* s = open(1);
    ASSERT_NE(s, nullptr);
    wait(0.6);
    struct Case {
        std::initializer_list<std::uint32_t> draws;
        const char* praise;  // "" for none
    };
    const Case cases[] = {
        {{1, 4, 49}, "Vocal_Hair_Salon25.mp3"},
        {{1, 4, 0}, "Vocal_Hair_Salon1.mp3"},
        {{1, 2}, ""},
        {{0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.praise);
        s->shampooHand->setPosition({100, 100});
        s->toolProbe->setScale(3);
        eng::queueRandom(c.draws);
        audio().clearCalls();
        tapAt({500, 600});
        EXPECT_EQ(eng::queuedRandomCount(), 0u);
        ASSERT_FALSE(audio().calls().empty());
        EXPECT_EQ(audio().calls().front().kind, eng::AudioCall::Kind::StopAllEffects);
        EXPECT_EQ(playedEffects(), *c.praise ? std::vector<std::string>{c.praise} : std::vector<std::string>{});
        EXPECT_EQ(s->shampooHand->position(), eng::Vec2(645564, 564564));
        EXPECT_EQ(s->dryerParticle->position(), eng::Vec2(4545, 564564));
        EXPECT_EQ(s->toolProbe->position(), eng::Vec2(454564, 5454));
        EXPECT_EQ(s->toolProbe->scale(), 1.0f);
        EXPECT_TRUE(s->toolSoundArmed);
    }
    // A tap that a panel item takes draws nothing.
    eng::resetRandomDrawCount();
    tapAt(s->toolIcons[1]->position());
    EXPECT_EQ(eng::randomDrawCount(), 0u);
    EXPECT_TRUE(s->isToolSelected(SalonTool::towel));
}

TEST_F(SalonTouchTest, TheCombLaysStrandsAlongTheTravelSinceThePress) {
    HairSalon* s = open(3, loneRoot());
    ASSERT_NE(s, nullptr);
    wait(0.6);
    choose(SalonTool::comb);
    eng::Sprite* strand = s->frontStrandSprites[0];
    struct Case {
        eng::Vec2 from, to;
        float rotation;
    };
    const Case cases[] = {
        {{364, 630}, {384, 630}, 90},   // right
        {{384, 660}, {384, 630}, 180},  // down
        {{404, 630}, {384, 630}, -90},  // left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        strand->setRotation(360);
        s->SetPreviousRotation();
        audio().clearCalls();
        down(c.from);
        EXPECT_EQ(s->toolProbe->position(), c.from);
        move(c.to);
        EXPECT_FLOAT_EQ(strand->rotation(), c.rotation);
        EXPECT_FLOAT_EQ(s->frontCombAngles[0], c.rotation);
        EXPECT_FLOAT_EQ(s->frontPreviousRotations[0], c.rotation);
        ASSERT_EQ(playedEffects(), std::vector<std::string>{"comb.mp3"});
        EXPECT_TRUE(audio().calls().back().loop);
        move({c.to.x, c.to.y + 12});  // a second handled move does not sound again
        EXPECT_EQ(playedEffects().size(), 1u);
        up({c.to.x, c.to.y + 12});
        EXPECT_EQ(stopAllCount(), 1);
    }
    // Without travel the strand stands straight up.
    strand->setRotation(360);
    s->SetPreviousRotation();
    s->strokeStartPoint = {384, 630};
    s->CombMethod({384, 630});
    EXPECT_FLOAT_EQ(strand->rotation(), 0);
    // A finger off the strand turns nothing; nor does one on a hidden strand.
    s->strokeStartPoint = {0, 0};
    s->CombMethod({500, 630});
    strand->setVisible(false);
    s->CombMethod({384, 630});
    EXPECT_FLOAT_EQ(strand->rotation(), 0);
}

TEST_F(SalonTouchTest, TheFirstStrandCombedAfterTheStartingBlowCarriesItsTurnTheNextDoNot) {
    HairSalon* s = open(3, SalonRootLists{{{384, 600}, {386, 600}}, {{385, 640}}});
    ASSERT_NE(s, nullptr);
    wait(0.6);
    choose(SalonTool::comb);
    // No snapshot yet: every previous rotation is 0 and the blow left the strands at 360.
    drag({{364, 630}, {384, 630}});
    EXPECT_FLOAT_EQ(s->frontStrandSprites[0]->rotation(), 450);
    EXPECT_FLOAT_EQ(s->frontStrandSprites[1]->rotation(), 90);
    EXPECT_FLOAT_EQ(s->backStrandSprites[0]->rotation(), 90);
}

TEST_F(SalonTouchTest, TheDryerFluttersEveryUnshavedStrandWhileTheFingerIsDownAndBlowsFromIt) {
    HairSalon* s = open(3, SalonRootLists{{{300, 600}, {384, 600}, {450, 600}}, {}});
    ASSERT_NE(s, nullptr);
    wait(0.6);
    choose(SalonTool::dryer);                   // page 2 offers the dryer at once
    s->frontStrandSprites[2]->setScale(0.04f);  // shaved: still
    const eng::Vec2 eye = s->eyeballSprite->position();
    eng::queueRandom({0, 0xFFFFFFFFu});
    audio().clearCalls();
    down({384, 300});
    EXPECT_EQ(eng::queuedRandomCount(), 0u);
    EXPECT_EQ(s->frontStrandSprites[0]->numberOfRunningActions(), 1);
    EXPECT_EQ(s->frontStrandSprites[2]->numberOfRunningActions(), 0);
    frames(3);  // 0.05 s: the quick strand turns its page, the slow one (0.2 s) not yet
    EXPECT_EQ(pictureOf(s->frontStrandSprites[0]), "Straight_Hair_2.png");
    EXPECT_EQ(pictureOf(s->frontStrandSprites[1]), "Straight_Hair_1.png");
    move({384, 330});
    EXPECT_EQ(s->dryerParticle->position(), eng::Vec2(384, 330));
    EXPECT_FLOAT_EQ(s->dryerParticle->rotation(), s->frontStrandSprites[1]->rotation());
    EXPECT_FLOAT_EQ(s->frontStrandSprites[1]->rotation(), 360);  // straight away from the dryer
    EXPECT_EQ(s->eyeballSprite->position(), eye);                // the eye stays put under the dryer
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"hair dryer.mp3"});
    frames(9);
    const std::string frozen = pictureOf(s->frontStrandSprites[1]);
    up({384, 330});
    EXPECT_EQ(s->frontStrandSprites[0]->numberOfRunningActions(), 0);
    EXPECT_EQ(s->dryerParticle->position(), eng::Vec2(4545, 564564));
    frames(30);
    EXPECT_EQ(pictureOf(s->frontStrandSprites[1]), frozen);
    EXPECT_EQ(s->strandStyles[1], HairStraight);
}

TEST_F(SalonTouchTest, TheDryersStreamKeepsItsLeanOnAHeadWithFewerThanTwoFrontStrands) {
    HairSalon* s = open(3, loneRoot());
    ASSERT_NE(s, nullptr);
    wait(0.6);
    choose(SalonTool::dryer);
    s->dryerParticle->setRotation(12);
    drag({{384, 300}, {384, 330}});
    EXPECT_EQ(s->dryerParticle->rotation(), 12.0f);
}

TEST_F(SalonTouchTest, ACancelledTouchStopsItsToolSoundButTheNextReleaseStillEndsTheStroke) {
    HairSalon* s = open(3, loneRoot());
    ASSERT_NE(s, nullptr);
    wait(0.6);
    choose(SalonTool::comb);
    audio().clearCalls();
    down({364, 630});
    move({384, 630});
    const eng::EffectId comb = s->toolSoundId;
    ASSERT_NE(comb, 0u);
    EXPECT_TRUE(audio().isEffectPlaying(comb));
    cancel({384, 630});
    EXPECT_FALSE(audio().isEffectPlaying(comb));
    EXPECT_TRUE(s->toolSoundArmed);
    EXPECT_TRUE(s->toolUsedInStroke);
    // A tap on an icon now is the stroke's end, not a choice.
    tapAt(s->toolIcons[3]->position());
    EXPECT_TRUE(s->isToolSelected(SalonTool::comb));
    EXPECT_FALSE(s->toolUsedInStroke);
    // The next stroke sounds again.
    audio().clearCalls();
    drag({{364, 630}, {384, 630}});
    EXPECT_EQ(playedEffects().front(), "comb.mp3");
}

TEST_F(SalonTouchTest, ACancelledDryerTouchStopsTheHairFlutterOnEveryStrandAsWellAsTheDryersSound) {
    HairSalon* s = open(3, SalonRootLists{{{300, 600}, {384, 600}}, {{450, 600}}});
    ASSERT_NE(s, nullptr);
    wait(0.6);
    choose(SalonTool::dryer);
    down({384, 300});
    move({384, 330});
    const eng::EffectId dryer = s->toolSoundId;
    ASSERT_TRUE(audio().isEffectPlaying(dryer));
    std::vector<eng::Sprite*> strands{s->frontStrandSprites[0], s->frontStrandSprites[1], s->backStrandSprites[0]};
    for (const eng::Sprite* strand : strands) ASSERT_EQ(strand->numberOfRunningActions(), 1);
    cancel({384, 330});
    EXPECT_FALSE(audio().isEffectPlaying(dryer));
    std::vector<std::string> frozen;
    for (const eng::Sprite* strand : strands) {
        EXPECT_EQ(strand->numberOfRunningActions(), 0);
        frozen.push_back(pictureOf(strand));
    }
    frames(30);  // longer than the slowest flutter frame
    for (std::size_t i = 0; i < strands.size(); ++i) EXPECT_EQ(pictureOf(strands[i]), frozen[i]) << "strand " << i;
}

TEST_F(SalonTouchTest, TheIdleHookRestsWhileAFingerIsDownAndKeepsOneTimerAfterReleases) {
    HairSalon* s = open(3, loneRoot());
    ASSERT_NE(s, nullptr);
    wait(0.6);
    eng::queueRandom({0});
    down({500, 300});
    eng::resetRandomDrawCount();
    wait(5);  // past the construction's 3 s beat: nothing while the finger is down
    EXPECT_EQ(eng::randomDrawCount(), 0u);
    up({500, 300});  // the release's praise roll draws the queued 0
    eng::queueRandom({0});
    tapAt({500, 300});  // a second release keeps the one 4 s timer
    eng::resetRandomDrawCount();
    wait(4);
    EXPECT_EQ(eng::randomDrawCount(), 1u);
    wait(4);
    EXPECT_EQ(eng::randomDrawCount(), 2u);
}

TEST_F(SalonTouchTest, TwoFingersShareOneStroke) {
    HairSalon* s = open(3, loneRoot());
    ASSERT_NE(s, nullptr);
    wait(0.6);
    down({100, 100}, 1);
    down({200, 200}, 2);
    EXPECT_EQ(s->strokeStartPoint, eng::Vec2(200, 200));
    EXPECT_EQ(s->lastHandledPoint, eng::Vec2(200, 200));
    audio().clearCalls();
    up({200, 200}, 2);
    EXPECT_EQ(stopAllCount(), 1);  // the first finger lifted ends the stroke
}

TEST_F(SalonTouchTest, TheBackKeyMidStrokeLeavesAtOnceAndALaterReleaseReachesNothing) {
    HairSalon* s = open(3, loneRoot());
    ASSERT_NE(s, nullptr);
    wait(0.6);
    choose(SalonTool::comb);
    down({364, 630});
    move({384, 630});
    ASSERT_TRUE(audio().isEffectPlaying(s->toolSoundId));
    const eng::EffectId comb = s->toolSoundId;
    back();
    EXPECT_FALSE(audio().isEffectPlaying(comb));
    EXPECT_STREQ(eng::Director::instance().runningScene()->className(), "Level_Screen");
    up({384, 630});
    frames(2);
    EXPECT_STREQ(eng::Director::instance().runningScene()->className(), "Level_Screen");
}

TEST_F(SalonTouchTest, OnATallScreenTheGateCountsLayerUnitsAndTheHairIsHitWhereItIsDrawn) {
    relaunch(640, 1136);
    HairSalon* s = open(3, loneRoot());
    ASSERT_NE(s, nullptr);
    wait(0.6);
    choose(SalonTool::comb);
    // The strand is drawn over window y 534..645; window 640 is near its tip. Read as a
    // window point, its layer point (672) would miss it.
    eng::Sprite* strand = s->frontStrandSprites[0];
    down({364, 640});
    move({384, 640});
    EXPECT_FLOAT_EQ(strand->rotation(), 450);
    // 9 window units up are 11.25 layer units: handled.
    move({384, 631});
    EXPECT_FLOAT_EQ(s->lastHandledPoint.y, s->convertToNodeSpace({384, 631}).y);
    up({384, 631});
}

TEST_F(SalonTouchTest, OnATallScreenAStrokeTakesTheStrandOnlyWithinItsSqueezedDrawingUpToItsTopEdge) {
    // Drawn over window y 529.8..645 there; unsqueezed it would stand over 593.6..753.6, so the
    // rows past either drawn edge tell the two apart.
    struct Case {
        float y;
        bool taken;
    };
    const Case cases[] = {{536, true}, {642, true}, {650, false}, {700, false}};
    relaunch(640, 1136);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        HairSalon* s = open(3, loneRoot());
        ASSERT_NE(s, nullptr);
        wait(0.6);
        choose(SalonTool::comb);
        eng::Sprite* strand = s->frontStrandSprites[0];
        const float upright = strand->rotation();
        drag({{364, c.y}, {384, c.y}});
        EXPECT_FLOAT_EQ(strand->rotation(), c.taken ? upright + 90 : upright);
    }
}

}  // namespace
}  // namespace lumesca::testing
