// The tables here are laid out by hand, one entry to a row.
// clang-format off
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SalonFixture.hpp"
#include "action/ActionManager.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Runtime.hpp"
#include "render/Sprite.hpp"
#include "render/SpriteBatch.hpp"

namespace lumesca::testing {
namespace {

// Works on a salon with a few strands at known roots. openLone stores the layer's children and
// extras later reports the sprites that aren't among them, so a test must open through openLone
// before it asks for extras. Opening again replaces the stored list, which lets a table test use a
// new salon for each row.
class SalonToolsTest : public SalonFixture {
protected:
    // A salon with strands upright on `roots` and the container unsqueezed, so a finger d
    // units above a root is on the strand as drawn and d units from it as measured.
    HairSalon* openLone(SalonRootLists roots = {{{384, 600}}, {}}) {
        HairSalon* s = open(3, std::move(roots));
        if (!s) return nullptr;
        s->hairContainer->setScaleY(1);
        for (std::size_t i = 0; i < s->frontStrandPositions.size(); ++i) s->frontStrandSprites[i]->setRotation(0);
        for (std::size_t i = 0; i < s->backStrandPositions.size(); ++i) s->backStrandSprites[i]->setRotation(0);
        // Taken last and before any tool runs: a sprite added earlier than this would never show
        // up in extras.
        m_built = s->children();
        return s;
    }

    // What the tools added to the salon layer since it was built: falling pieces and sprays.
    std::vector<eng::Sprite*> extras(const HairSalon& s) const {
        std::vector<eng::Sprite*> found;
        // Keeps the layer's own child order, which tests below read as drawing order; children
        // that aren't sprites are skipped.
        for (eng::Node* kid : s.children())
            if (std::find(m_built.begin(), m_built.end(), kid) == m_built.end())
                if (auto* sprite = dynamic_cast<eng::Sprite*>(kid)) found.push_back(sprite);
        return found;
    }

private:
    std::vector<eng::Node*> m_built;
};

std::string pictureOf(const eng::Sprite* sprite) { return sprite->texture() ? sprite->texture()->fileName() : ""; }

// Each row sets up one strand, feeds the tool known random numbers and checks the strand and the
// falling piece. The cut length is r, the finger's height above the root over the picture height:
// at 50 above, length 1 becomes 50 / 160 = 0.3125 and the piece gets 1 - 0.3125 = 0.6875. Close to
// the root the tools part ways: the scissors leave the strand alone, the trimmer shrinks it to
// 0.04 and the razor can hide it.
TEST_F(SalonToolsTest, CuttingToolsByStrandState) {
    enum Tool { Scissor, Trimmer, Razor };
    struct Case {
        const char* name;
        Tool tool;
        float length, width;  // the strand before (times DesignScale)
        bool visible;
        float height;         // its picture height
        float fingerAbove;    // the finger, this far above the root
        // The numbers the tool must use up, no more and no fewer. In an ordinary cut the first
        // decides whether a piece falls (1 yes, 0 no) and the second is its angle; a shave draws
        // only the angle.
        std::initializer_list<std::uint32_t> draws;
        float lengthAfter, widthAfter;
        bool visibleAfter;
        int pieces;
        // On a shave this is the strand's length afterwards minus r, so it can be negative: 0.04 -
        // 0.0625 = -0.0225 for the trimmer. The razor keeps the length, hence 0.19 - 0.0625 =
        // 0.1275.
        float pieceScaleY;
    };
    // Finger 50 above: r = 50 / 160 = 0.3125; 10 above: r = 0.0625 (and the root on the
    // probe's edge).
    const Case cases[] = {
        {"scissor full, piece", Scissor, 1, 1, true, 160, 50, {1, 90}, 0.3125f, 1, true, 1, 0.6875f},
        {"scissor full, no piece", Scissor, 1, 1, true, 160, 50, {0}, 0.3125f, 1, true, 0, 0},
        {"scissor below the bound", Scissor, 0.19f, 1, true, 160, 10, {}, 0.19f, 1, true, 0, 0},
        {"scissor hidden", Scissor, 1, 1, false, 160, 50, {}, 1, 1, false, 0, 0},
        {"scissor zero height", Scissor, 1, 1, true, 0, 0, {}, 1, 1, true, 0, 0},
        {"trimmer full, piece", Trimmer, 1, 1, true, 160, 50, {1, 7}, 0.3125f, 1, true, 1, 0.6875f},
        {"trimmer below the bound shaves", Trimmer, 0.19f, 1, true, 160, 10, {5}, 0.04f, 0.04f, true, 1, 0.04f - 0.0625f},
        {"trimmer L = r by the root", Trimmer, 0.0625f, 1, true, 160, 10, {5}, 0.04f, 0.04f, true, 1, 0.04f - 0.0625f},
        {"trimmer shaved again", Trimmer, 0.04f, 0.04f, true, 160, 10, {5}, 0.04f, 0.04f, true, 1, 0.04f - 0.0625f},
        {"trimmer length 0 by the root", Trimmer, 0, 1, true, 160, 10, {5}, 0.04f, 0.04f, true, 1, 0.04f - 0.0625f},
        {"trimmer zero height", Trimmer, 1, 1, true, 0, 10, {}, 1, 1, true, 0, 0},
        {"razor full, piece", Razor, 1, 1, true, 160, 50, {1, 7}, 0.3125f, 1, true, 1, 0.6875f},
        {"razor below the bound hides", Razor, 0.19f, 1, true, 160, 10, {5}, 0.19f, 1, false, 1, 0.19f - 0.0625f},
        {"razor stub by the tripled probe", Razor, 0.04f, 0.04f, true, 160, 10, {5}, 0.04f, 0.04f, false, 1,
         0.04f - 0.0625f},
        {"razor front by the root only", Razor, 0.0625f, 1, true, 160, 10, {}, 0.0625f, 1, true, 0, 0},
        {"razor hidden", Razor, 1, 1, false, 160, 50, {}, 1, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HairSalon* s = openLone();
        ASSERT_NE(s, nullptr);
        // Gets past the half-second reset of the tools, yet stays short of the welcome voice at
        // one and a half.
        wait(0.6);
        eng::Sprite* strand = s->frontStrandSprites[0];
        strand->setScaleX(c.width);
        strand->setScaleY(c.length);
        strand->setVisible(c.visible);
        if (c.height != 160) strand->setContentSize({20, c.height});
        eng::queueRandom(c.draws);
        eng::resetRandomDrawCount();
        const eng::Vec2 p{384, 600 + c.fingerAbove};
        switch (c.tool) {
            case Scissor: s->SccisorMethod(p); break;
            case Trimmer: s->TrimmerMethod(p); break;
            case Razor: s->RazorMethod(p); break;
        }
        EXPECT_EQ(eng::randomDrawCount(), c.draws.size());
        // With a zero-height picture a plain division would be 0 / 0 in the scissor row, which
        // gives NaN, and 10 / 0 in the trimmer row; neither may reach the scale.
        EXPECT_FALSE(std::isnan(strand->scaleY()));
        EXPECT_FLOAT_EQ(strand->scaleY(), c.lengthAfter);
        EXPECT_FLOAT_EQ(strand->scaleX(), c.widthAfter);
        EXPECT_EQ(strand->isVisible(), c.visibleAfter);
        const auto pieces = extras(*s);
        ASSERT_EQ(static_cast<int>(pieces.size()), c.pieces);
        if (c.pieces) {
            eng::Sprite* piece = pieces.front();
            EXPECT_NEAR(piece->scaleY(), c.pieceScaleY, 1e-6);
            EXPECT_EQ(piece->position(), p);
            EXPECT_EQ(piece->zOrder(), strand->zOrder());
            EXPECT_EQ(pictureOf(piece), pictureOf(strand));
            EXPECT_EQ(piece->numberOfRunningActions(), 4);
            // The last queued number is the angle, so {1, 90} gives 90. Reading end() - 1 needs a
            // nonempty list, which holds for each row that expects a piece.
            const float angle = static_cast<float>(*(c.draws.end() - 1) % 360);
            // The piece takes itself off the layer when its sequence ends. The extra reference
            // keeps it alive for the reads after the wait, and the release below must balance it.
            piece->retain();
            wait(0.5);
            EXPECT_FLOAT_EQ(piece->rotation(), angle);
            EXPECT_FLOAT_EQ(piece->position().y, p.y - 100);
            EXPECT_EQ(piece->opacity(), 0);
            EXPECT_TRUE(extras(*s).empty());  // gone by its own sequence
            piece->release();
        }
        EXPECT_EQ(s->toolProbe->scale(), s->toolProbe->scaleY());
    }
}

TEST_F(SalonToolsTest, AFallingPieceCopiesTheStrandsTintPictureAndDepth) {
    HairSalon* s = openLone({{{384, 600}}, {{384, 600}}});
    ASSERT_NE(s, nullptr);
    wait(0.6);
    eng::Sprite* front = s->frontStrandSprites[0];
    front->setColor({10, 200, 30});
    front->setTexture("Curl_Hair_1.png");
    // Two numbers per strand: 1 makes a piece fall, 0 is its angle. Both pairs are equal, so it
    // doesn't matter which set is cut first.
    eng::queueRandom({1, 0, 1, 0});
    s->SccisorMethod({384, 650});
    const auto pieces = extras(*s);
    ASSERT_EQ(pieces.size(), 2u);
    // Drawn in depth order: the back strand's piece first.
    EXPECT_EQ(pieces[1]->color(), (eng::Color3{10, 200, 30}));
    EXPECT_EQ(pictureOf(pieces[1]), "Curl_Hair_1.png");
    EXPECT_EQ(pieces[1]->zOrder(), front->zOrder());
    EXPECT_EQ(pictureOf(pieces[0]), "Straight_Hair_1.png");
    // The back strand's piece falls behind the girl's container (z 1).
    const bool backPiece = std::any_of(pieces.begin(), pieces.end(), [](eng::Sprite* p) { return p->zOrder() == 0; });
    EXPECT_TRUE(backPiece);
}

TEST_F(SalonToolsTest, TheOilRegrowsShortStrandsItReachesAndShowsThem) {
    HairSalon* s = openLone();
    ASSERT_NE(s, nullptr);
    wait(0.6);
    eng::Sprite* strand = s->frontStrandSprites[0];
    // A stub is reached by its root in the probe: full width at once, then 0.1 a move.
    strand->setScale(0.04f);
    // Ten moves take 0.04 to 0.04 + 10 * 0.1 = 1.04. The tolerance allows for the rounding that
    // piles up over repeated float additions.
    for (int move = 1; move <= 10; ++move) s->HairOilMethod({384, 605});
    EXPECT_NEAR(strand->scaleY(), 1.04, 1e-5);
    EXPECT_EQ(strand->scaleX(), 1.0f);
    // At 1.04 the strand is no longer short, so an eleventh move adds nothing.
    s->HairOilMethod({384, 605});
    EXPECT_NEAR(strand->scaleY(), 1.04, 1e-5);

    struct Case {
        float length;
        bool visible;
        float lengthAfter;
        bool visibleAfter;
    };
    // The length is tested before the step, so 0.95 still gets the whole 0.1 and ends at 1.05,
    // while 1 stays put. Showing goes with growing: the hidden strand of length 1 stays hidden,
    // the one of length 0.5 comes back at 0.6.
    const Case cases[] = {{0.95f, true, 1.05f, true}, {1, true, 1, true}, {1, false, 1, false}, {0.5f, false, 0.6f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        strand->setScaleY(c.length);
        strand->setVisible(c.visible);
        s->HairOilMethod({384, 650});  // on the strand, root outside the probe
        EXPECT_FLOAT_EQ(strand->scaleY(), c.lengthAfter);
        EXPECT_EQ(strand->isVisible(), c.visibleAfter);
    }
    EXPECT_EQ(s->oilParticle->position(), eng::Vec2(384, 650));
    EXPECT_EQ(s->toolProbe->position(), eng::Vec2(384, 650));
}

TEST_F(SalonToolsTest, TheShowerHangsOneStrandPerSetRinsesTheOldestBubbleAndSometimesLeavesADrop) {
    // Three front strands and one back strand under the shower's probe at p + (-120, 51).
    HairSalon* s = openLone({{{264, 651}, {266, 651}, {268, 651}}, {{264, 655}}});
    ASSERT_NE(s, nullptr);
    wait(0.6);
    s->frontStrandSprites[0]->setRotation(180);    // already hanging: passed over
    s->frontStrandSprites[1]->setRotation(179.9f);  // turned
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* bubble = s->bubbleBatch->createSprite();
        bubble->setPosition({264, 651});
        s->bubbleBatch->addChild(bubble, 0, s->bubbleTag++);
    }
    // Front: a drop (1 mod 3), f = 0.5, two durations, g; back: no drop.
    eng::queueRandom({4, 0x80000000u, 0, 0, 0xFFFFFFFFu, 2});
    s->Shower_Method({384, 600});
    EXPECT_EQ(eng::queuedRandomCount(), 0u);
    EXPECT_EQ(s->showerHead->position(), eng::Vec2(1064, 569));
    EXPECT_EQ(s->showerParticle->position(), eng::Vec2(314, 745));
    EXPECT_EQ(s->toolProbe->position(), eng::Vec2(264, 651));
    EXPECT_FLOAT_EQ(s->toolProbe->scale(), 2);
    EXPECT_FLOAT_EQ(s->frontStrandSprites[1]->rotation(), 180);
    EXPECT_FLOAT_EQ(s->frontStrandSprites[2]->rotation(), 0);  // one a set
    EXPECT_FLOAT_EQ(s->backStrandSprites[0]->rotation(), 180);
    EXPECT_FLOAT_EQ(s->frontPreviousRotations[1], 180);
    ASSERT_EQ(s->bubbleBatch->children().size(), 2u);
    EXPECT_EQ(s->bubbleBatch->children().front()->tag(), 5001);  // the oldest went
    ASSERT_EQ(s->dropBatch->children().size(), 1u);
    const eng::Node* drop = s->dropBatch->children().front();
    EXPECT_EQ(drop->tag(), 2000);
    EXPECT_EQ(drop->position(), eng::Vec2(266, 651 - 0.5f * 160));
    EXPECT_EQ(s->dropTag, 2001);
    // The probe stays doubled until the stroke ends.
    choose(SalonTool::shower);
    drag({{600, 300}, {620, 300}});
    EXPECT_FLOAT_EQ(s->toolProbe->scale(), 1);
}

TEST_F(SalonToolsTest, TheTowelTurnsStrandsAlongTheTravelAndWipesEverythingUnderIt) {
    HairSalon* s = openLone();
    ASSERT_NE(s, nullptr);
    wait(0.6);
    eng::Sprite* strand = s->frontStrandSprites[0];
    struct Case {
        eng::Vec2 start;
        float rotation;
    };
    // The finger at (384, 650): the press below it, to its left, to its right.
    const Case cases[] = {{{384, 700}, 180}, {{364, 650}, 90}, {{404, 650}, -90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        strand->setRotation(0);
        s->SetPreviousRotation();
        s->strokeStartPoint = c.start;
        // The strand ends up pointing the way the finger went from strokeStartPoint: from y 700
        // down to 650 gives 180, from x 364 right to 384 gives 90, and from 404 left to 384 gives
        // -90.
        s->Towel_Method({384, 650});
        EXPECT_FLOAT_EQ(strand->rotation(), c.rotation);
        EXPECT_EQ(s->towelSprite->position(), eng::Vec2(384, 650));
    }
    // Bubbles and drops under the towel's picture go, also where no strand is.
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* bubble = s->bubbleBatch->createSprite();
        bubble->setPosition({600 + i * 10.0f, 300});
        s->bubbleBatch->addChild(bubble, 0, s->bubbleTag++);
        eng::Sprite* drop = s->dropBatch->createSprite();
        drop->setPosition({600 + i * 10.0f, 300});
        s->dropBatch->addChild(drop, 0, s->dropTag++);
    }
    // Outside the towel's picture, so it has to survive: the wipe goes by position and doesn't
    // empty the whole batch.
    eng::Sprite* far = s->bubbleBatch->createSprite();
    far->setPosition({100, 900});
    s->bubbleBatch->addChild(far, 0, s->bubbleTag++);
    s->Towel_Method({610, 300});
    ASSERT_EQ(s->bubbleBatch->children().size(), 1u);
    EXPECT_EQ(s->bubbleBatch->children().front(), far);
    EXPECT_TRUE(s->dropBatch->children().empty());
}

TEST_F(SalonToolsTest, TheShampooPutsOneBubbleOverTheFirstFrontStrandUnderTheFinger) {
    HairSalon* s = openLone({{{384, 600}, {386, 600}}, {{200, 600}}});
    ASSERT_NE(s, nullptr);
    wait(0.6);
    eng::queueRandom({0, 0xFFFFFFFFu});
    s->Shampoo_Method({384, 650});
    ASSERT_EQ(s->bubbleBatch->children().size(), 1u);
    eng::Node* bubble = s->bubbleBatch->children().front();
    EXPECT_EQ(bubble->tag(), 5000);
    // The bubble sits at the finger, 50 above the strand's root; the strand only decides whether
    // there is one.
    EXPECT_EQ(bubble->position(), eng::Vec2(384, 650));
    EXPECT_EQ(s->shampooHand->position(), eng::Vec2(384, 650));
    // At sixty frames a second, 18 frames cover the 0.3 s swell and the 36 that follow cover the
    // 0.6 s shrink.
    frames(18);  // 0.3 s: swelled to 0.9, then 0.6 s down to 0.7
    EXPECT_NEAR(bubble->scale(), 0.9f, 1e-4);
    frames(36);
    EXPECT_NEAR(bubble->scale(), 0.7f, 1e-4);
    // Back strands alone make none; a hidden or shaved front strand still does; the top edge none.
    s->Shampoo_Method({200, 650});
    EXPECT_EQ(s->bubbleBatch->children().size(), 1u);
    s->frontStrandSprites[0]->setVisible(false);
    s->frontStrandSprites[1]->setVisible(false);
    s->Shampoo_Method({384, 650});
    EXPECT_EQ(s->bubbleBatch->children().size(), 2u);
    s->Shampoo_Method({384, 1024});
    EXPECT_EQ(s->bubbleBatch->children().size(), 2u);
    // The tags go on counting after a page flip rinsed the hair, and a wiped bubble's pulse
    // goes with it.
    for (int i = 0; i < 10; ++i) s->Shampoo_Method({384, 650});
    // One bubble at first, one over the hidden strands and ten from the loop: 5000 + 12 = 5012.
    // The calls that made no bubble used no tag.
    ASSERT_EQ(s->bubbleTag, 5012);
    const std::size_t pulsing = eng::ActionManager::instance().size();
    tapOn(*s->nextButton);
    EXPECT_TRUE(s->bubbleBatch->children().empty());
    frames(1);
    // The twelve pulses must be gone, while the flip may have added two actions. Adding 12 on the
    // left avoids a subtraction that could wrap in an unsigned size.
    EXPECT_LE(eng::ActionManager::instance().size() + 12, pulsing + 2);  // the page flip's own two
    s->Shampoo_Method({384, 650});
    EXPECT_EQ(s->bubbleBatch->children().front()->tag(), 5012);
}

TEST_F(SalonToolsTest, StylersChangeOnlyThePictureAndStyleOfUsableStrandsUnderTheFinger) {
    struct Case {
        void (HairSalon::*tool)(eng::Vec2);
        const char* picture;
        int style;
    };
    const Case cases[] = {{&HairSalon::CurlMethod, "Curl_Hair_1.png", HairCurl},
                          {&HairSalon::SoftCurlMethod, "Soft_Curl_Hair_1.png", HairSoftCurl},
                          {&HairSalon::StraightMethod, "Straight_Hair_1.png", HairStraight}};
    // Front strand 0 stays usable; 1 gets hidden and 2 becomes a stub below. Their roots lie about
    // as close to the finger, yet neither may change.
    HairSalon* s = openLone({{{384, 600}, {386, 600}, {388, 600}}, {{384, 610}}});
    ASSERT_NE(s, nullptr);
    wait(0.6);
    eng::Sprite* strand = s->frontStrandSprites[0];
    strand->setScaleY(0.8f);
    strand->setColor({1, 2, 3});
    s->frontStrandSprites[1]->setVisible(false);
    s->frontStrandSprites[2]->setScale(0.04f);
    // Kept from before the tools run, since a new texture must not resize the strand.
    const eng::Size size = strand->contentSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // Starts each case from a picture that none of the three tools gives, so a tool that set
        // only the style would be caught.
        strand->setTexture("Straight_Hair_2.png");  // left on a flutter frame
        (s->*c.tool)({384, 640});
        EXPECT_EQ(pictureOf(strand), c.picture);
        EXPECT_EQ(s->strandStyles[0], c.style);
        // Both sets share one style array, with the first back strand at index 700.
        EXPECT_EQ(s->strandStyles[700], c.style);  // the back strand under the finger too
        EXPECT_EQ(strand->contentSize(), size);
        EXPECT_FLOAT_EQ(strand->scaleY(), 0.8f);
        EXPECT_EQ(strand->color(), (eng::Color3{1, 2, 3}));
        EXPECT_EQ(s->strandStyles[1], HairStraight);
        EXPECT_EQ(s->strandStyles[2], HairStraight);
        EXPECT_EQ(pictureOf(s->frontStrandSprites[1]), "Straight_Hair_1.png");
    }
}

TEST_F(SalonToolsTest, TheColourDyesEachUsableStrandUnderTheFingerWithASprayOfItsOwn) {
    writePicture("HairParticleImage.png", {30, 30});
    HairSalon* s = openLone({{{384, 600}, {386, 600}, {388, 600}, {390, 600}}, {{384, 610}}});
    ASSERT_NE(s, nullptr);
    wait(0.6);
    s->frontStrandSprites[3]->setVisible(false);
    s->selectedColour = {251, 81, 0};
    // The front roots are all within 4 units of the finger's x, so strand 3 is left out for being
    // hidden and not for its distance.
    s->ColorMethod({386, 640});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->frontStrandSprites[i]->color(), (eng::Color3{251, 81, 0})) << i;
    EXPECT_NE(s->frontStrandSprites[3]->color(), (eng::Color3{251, 81, 0}));
    const auto sprays = extras(*s);
    ASSERT_EQ(sprays.size(), 4u);  // three front strands and the back one
    std::vector<int> zs;
    for (eng::Sprite* spray : sprays) {
        EXPECT_EQ(pictureOf(spray), "HairParticleImage.png");
        EXPECT_EQ(spray->position(), eng::Vec2(386, 640));
        EXPECT_EQ(spray->color(), (eng::Color3{251, 81, 0}));
        zs.push_back(spray->zOrder());
    }
    EXPECT_EQ(std::count(zs.begin(), zs.end(), 1), 1);  // the back strand's: z 0 + 1
    // Children come in depth order, so the last spray belongs to the front set and lies one step
    // above its strand.
    EXPECT_EQ(zs.back(), s->frontStrandSprites[0]->zOrder() + 1);
    frames(9);
    EXPECT_TRUE(extras(*s).empty());
}

TEST_F(SalonToolsTest, EveryToolSoundsOnceAtTheFirstHandledMoveOfAStroke) {
    struct Case {
        SalonTool tool;
        const char* sound;
        bool loops;
    };
    // Names are compared letter for letter with what the audio received. Curl and soft curl share
    // a sound, and the razor's is the one that doesn't loop.
    const Case cases[] = {
        {SalonTool::shampoo, "shampoo.mp3", true},        {SalonTool::towel, "towel.mp3", true},
        {SalonTool::shower, "shower.mp3", true},          {SalonTool::comb, "comb.mp3", true},
        {SalonTool::dryer, "hair dryer.mp3", true},       {SalonTool::scissor, "hair cut.mp3", true},
        {SalonTool::trimmer, "hair trimmer.mp3", true},   {SalonTool::oil, "hair grow.mp3", true},
        {SalonTool::straightener, "hair straiighner.mp3", true}, {SalonTool::curl, "hair curl.mp3", true},
        {SalonTool::softCurl, "hair curl.mp3", true},     {SalonTool::colour, "spray.mp3", true},
        {SalonTool::razor, "razer.mp3", false},
    };
    HairSalon* s = openLone();
    ASSERT_NE(s, nullptr);
    wait(1.6);  // after the welcome voice
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        // The second round shows that lifting the finger ends the stroke for the sound too, so the
        // same tool is heard again.
        for (int round = 0; round < 2; ++round) {
            // The selection is written straight into the flags; clearing them first leaves exactly
            // one tool active for the stroke.
            std::fill(std::begin(s->toolSelected), std::end(s->toolSelected), false);
            s->toolSelected[SalonToolFlag(c.tool)] = true;
            // Known numbers for tools that draw during the stroke. Leftovers are cleared after it,
            // or the next tool would get them.
            eng::queueRandom({0, 0, 0, 0, 0, 0, 0, 0});
            audio().clearCalls();
            // The stroke stays well away from the strand rooted at (384, 600), so the sound can't
            // depend on touching hair.
            down({600, 300});
            move({620, 300});
            move({640, 300});
            move({660, 300});
            ASSERT_EQ(playedEffects(), std::vector<std::string>{c.sound});
            EXPECT_EQ(audio().calls().back().loop, c.loops);
            up({660, 300});
            eng::clearRandomQueue();
        }
    }
}

}  // namespace
}  // namespace lumesca::testing
// clang-format on
