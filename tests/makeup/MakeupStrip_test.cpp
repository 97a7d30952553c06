// The category strip, opening a category and the eyes that follow the finger, driven by
// touches through the director's queue. Frames are 1/60 s; each touch event takes one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MakeupFixture.hpp"
#include "audio/Audio.hpp"
#include "common/Globals.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Runtime.hpp"
#include "render/Sprite.hpp"
#include "ui/ScrollView.hpp"
#include "widgets/MenuTouchDown.hpp"

namespace lumesca::testing {
namespace {

using eng::TouchPhase;
using eng::Vec2;

// Drives the scene with touch events where the previous suite looked at what construction leaves
// behind, so results depend on frames passing between the events.
class MakeupStripTest : public MakeupFixture {
protected:
    static int particles(const MakeupScene* scene, const std::string& plist) {
        int n = 0;
        for (const eng::Node* child : scene->children())
            if (const auto* p = dynamic_cast<const eng::ParticleSystem*>(child); p && p->plistFile() == plist) ++n;
        return n;
    }
    // Counts visible lists over the whole category range. A girl need not have a list for every
    // category, so a null entry is skipped before its visibility is read.
    static int visibleLists(const MakeupScene* scene) {
        int n = 0;
        for (int c = 1; c <= kMaxCategory; ++c)
            if (scene->listOf(c) && scene->listOf(c)->isVisible()) ++n;
        return n;
    }
};

TEST_F(MakeupStripTest, ATapOnAnIconOpensItsCategoryOnceWithBurstClickPromptHopAndFlyIn) {
    for (int id : kBuiltGirls) {
        SCOPED_TRACE(::testing::Message() << "girl " << id);
        MakeupScene* scene = settled(id);
        ASSERT_NE(scene, nullptr);
        eng::Sprite* hairIcon = scene->categoryIcons[0];
        tapAt(hairIcon->position());
        EXPECT_EQ(scene->openCategory, 1);
        EXPECT_EQ(scene->tappedCategory, 0);
        EXPECT_EQ(scene->dragState, StripDrag::Released);
        EXPECT_EQ(scene->stripLayer->position(), (Vec2{0, 0}));
        ASSERT_NE(scene->iconTapParticle, nullptr);
        EXPECT_EQ(scene->iconTapParticle->plistFile(), "toolComplete.plist");
        // Where the icon stood at the tap, before its hop began.
        const IconDef& hair = scene->content().icons[0];
        EXPECT_EQ(scene->iconTapParticle->position(), (Vec2{hair.x, hair.y}));
        EXPECT_EQ(scene->iconTapParticle->zOrder(), 200);
        // The strip's click, then the opening's own.
        EXPECT_EQ(played("tap button.mp3"), 2);
        EXPECT_EQ(played("select a beautiful hair style .mp3") + played("let's make a nice hair style .mp3"), 1);
        EXPECT_TRUE(scene->thumbPanelBackground->isVisible());
        EXPECT_TRUE(scene->listOf(1)->isVisible());
        EXPECT_TRUE(scene->listOf(1)->isTouchEnabled());
        EXPECT_EQ(visibleLists(scene), 1);
        EXPECT_EQ(hairIcon->numberOfRunningActions(), 1);
        EXPECT_GT(scene->makeupBackground->numberOfRunningActions(), 0);
        EXPECT_EQ(scene->menuAt(1, 0)->position().y, -1300);
        wait(1.5);
        EXPECT_EQ(scene->menuAt(1, 8)->position().y, 50 + 130 * 8);
        // The open category's icon again: nothing at all.
        eng::Audio::instance().clearCalls();
        const eng::ParticleSystem* burst = scene->iconTapParticle;
        tapAt(hairIcon->position());
        EXPECT_TRUE(playedEffects().empty());
        EXPECT_EQ(scene->iconTapParticle, burst);
    }
}

TEST_F(MakeupStripTest, ATapBetweenIconsForgetsTheOpenCategorySoItsIconOpensItAgainWithoutASecondPrompt) {
    MakeupScene* scene = settled(2);
    tapAt(scene->categoryIcons[1]->position());  // eye colour
    EXPECT_EQ(played("choose a nice eye color lence .mp3"), 1);
    tapAt({384, 30});
    EXPECT_EQ(scene->openCategory, 0);
    eng::Audio::instance().clearCalls();
    tapAt(scene->categoryIcons[1]->position());
    EXPECT_EQ(scene->openCategory, 2);
    EXPECT_EQ(played("tap button.mp3"), 2);
    EXPECT_EQ(played("choose a nice eye color lence .mp3"), 0);
    EXPECT_TRUE(scene->listOf(2)->isVisible());
}

TEST_F(MakeupStripTest, ADragOf150UnitsTurnsThePageAnd149SnapsBack) {
    struct Case {
        float from, to;
        int page;
    };
    const Case cases[] = {{400, 251, 1}, {400, 250, 2}, {300, 100, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        MakeupScene* scene = settled(1);
        drag({{c.from, 100}, {c.to, 100}});
        EXPECT_EQ(scene->stripPage, c.page);
        EXPECT_EQ(scene->dragState, StripDrag::AtRest);
        frames(12);  // the 0.2 s snap
        EXPECT_EQ(scene->stripLayer->position(), (Vec2{-768.0f * static_cast<float>(c.page - 1), 0}));
    }
    // A rightward drag on page 1 always snaps back.
    MakeupScene* scene = settled(3);
    drag({{100, 100}, {400, 100}});
    EXPECT_EQ(scene->stripPage, 1);
    frames(12);
    EXPECT_EQ(scene->stripLayer->position(), (Vec2{0, 0}));
}

TEST_F(MakeupStripTest, ASwipeDuringTheEntrySlideLeavesTheStripOnThePageItCountsAndATapOpensWhatIsDrawn) {
    // The icon drawn under a point of the screen, wherever its page and the strip stand now.
    const auto drawnAt = [](const MakeupScene* scene, Vec2 point) -> int {
        for (std::size_t n = 0; n < scene->content().icons.size(); ++n) {
            const eng::Sprite* icon = scene->categoryIcons[n];
            const eng::Rect box = icon->boundingBox();
            const Vec2 low = icon->parent()->convertToWorldSpace(box.origin);
            if (eng::Rect(low.x, low.y, box.size.width, box.size.height).containsPoint(point)) return int(n);
        }
        return -1;
    };
    // Dubai's hair icon rests here on page 1, her lipstick on page 2.
    const Vec2 hairAtRest{214, 105};
    const int swipeFrames[] = {10, 70};  // into the 1.0 s slide, and after it
    for (int at : swipeFrames) {
        SCOPED_TRACE(::testing::Message() << "swipe at frame " << at);
        MakeupScene* scene = open(3);
        frames(at - 1);
        drag({{600, 100}, {300, 100}});
        wait(1.0);
        EXPECT_EQ(scene->stripPage, 2);
        EXPECT_EQ(scene->stripLayer->position(), (Vec2{-768, 0}));
        EXPECT_EQ(scene->stripLayer->numberOfRunningActions(), 0);

        const int drawn = drawnAt(scene, hairAtRest);
        ASSERT_GE(drawn, 0);
        const IconDef& icon = scene->content().icons[std::size_t(drawn)];
        EXPECT_EQ(icon.page, 2);
        eng::Audio::instance().clearCalls();
        tapAt(hairAtRest);
        EXPECT_EQ(scene->openCategory, scene->categoryOf(icon.item));
        EXPECT_EQ(scene->openCategory, 3);
        EXPECT_EQ(played("time to pick a nice color lips stick .mp3"), 1);
        EXPECT_TRUE(scene->listOf(3)->isVisible());
    }
}

TEST_F(MakeupStripTest, TheLastPageIsFourAndThePreviousPageComesBackByARightwardDrag) {
    MakeupScene* scene = settled(3);
    for (int i = 0; i < 4; ++i) {
        drag({{600, 100}, {300, 100}});
        frames(12);
    }
    EXPECT_EQ(scene->stripPage, 4);
    EXPECT_EQ(scene->stripLayer->position(), (Vec2{-2304, 0}));
    // Dubai's fourth page: the necklace opens with its burst at its own icon.
    tapAt(scene->categoryIcons[6]->position());
    EXPECT_EQ(scene->openCategory, 9);
    EXPECT_EQ(scene->iconTapParticle->position(), (Vec2{214, 160}));
    EXPECT_TRUE(scene->listOf(9)->isVisible());
    // Its earring, on the right, bursts where page 1's right icon stands.
    tapAt(scene->categoryIcons[7]->position());
    EXPECT_EQ(scene->openCategory, 8);
    EXPECT_EQ(scene->iconTapParticle->position(), scene->categoryIcons[1]->position());
    drag({{300, 100}, {460, 100}});
    frames(12);
    EXPECT_EQ(scene->stripPage, 3);
    EXPECT_EQ(scene->stripLayer->position(), (Vec2{-1536, 0}));
}

TEST_F(MakeupStripTest, APressCountsOnTheStripOnlyInsideItsRectangle) {
    MakeupScene* scene = settled(1);
    for (float y : {0.0f, 250.0f}) {
        touch(TouchPhase::Began, {300, y});
        EXPECT_EQ(scene->dragState, StripDrag::Following) << y;
        touch(TouchPhase::Ended, {300, y});
    }
    touch(TouchPhase::Began, {300, 250.5f});
    EXPECT_NE(scene->dragState, StripDrag::Following);
    touch(TouchPhase::Ended, {300, 250.5f});
}

TEST_F(MakeupStripTest, TheEyesFollowAMovingFingerOutsideTheStripAndPanelAndJumpBack) {
    MakeupScene* scene = settled(3);  // Dubai: lift 20, factor 0.0165
    const Vec2 left = scene->eyeBase[0];
    const Vec2 right = scene->eyeBase[1];
    EXPECT_EQ(scene->eyeFollowCentre(), (Vec2{384, 532}));
    touch(TouchPhase::Began, {584, 732});
    EXPECT_EQ(scene->leftEye->position(), left);  // a press alone does not move them
    touch(TouchPhase::Moved, {584, 732});
    EXPECT_NEAR(scene->leftEye->position().x, left.x + 3.3f, 1e-3);
    EXPECT_NEAR(scene->rightEye->position().y, right.y + 3.3f, 1e-3);
    const Vec2 offset = scene->leftEye->position();
    touch(TouchPhase::Moved, {384, 60});  // over the strip picture
    EXPECT_EQ(scene->leftEye->position(), offset);
    touch(TouchPhase::Moved, {700, 602});  // over the hidden panel picture
    EXPECT_EQ(scene->leftEye->position(), offset);
    touch(TouchPhase::Ended, {700, 602});
    EXPECT_EQ(scene->leftEye->position(), left);
    EXPECT_EQ(scene->rightEye->position(), right);
    // The gaze centre itself leaves them at rest; a cancel sends them back too.
    drag({{100, 900}, scene->eyeFollowCentre()});
    EXPECT_EQ(scene->leftEye->position(), left);
    touch(TouchPhase::Began, {100, 900});
    touch(TouchPhase::Moved, {100, 900});
    EXPECT_NE(scene->leftEye->position(), left);
    touch(TouchPhase::Cancelled, {100, 900});
    EXPECT_EQ(scene->leftEye->position(), left);
}

TEST_F(MakeupStripTest, EachGirlLooksFromHerOwnGazeCentre) {
    // Paired by index with kBuiltGirls. The lift is added to the screen's middle at 512, so the
    // centres stand at 532, 552 and 532.
    const float lifts[] = {20, 40, 20};
    for (int i = 0; i < 3; ++i) {
        MakeupScene* scene = open(kBuiltGirls[i]);
        EXPECT_EQ(scene->eyeFollowCentre(), (Vec2{384, 512 + lifts[i]})) << kBuiltGirls[i];
    }
}

TEST_F(MakeupStripTest, OpeningACategoryStopsTheVoiceAndAPromptPlaysOncePerVisit) {
    MakeupScene* scene = open(1);
    const unsigned intro = scene->voiceId;
    wait(1.6);
    drag({{600, 100}, {300, 100}});
    frames(12);
    drag({{600, 100}, {300, 100}});
    frames(12);
    ASSERT_EQ(scene->stripPage, 3);
    eng::Audio::instance().clearCalls();
    tapAt(scene->categoryIcons[5]->position());  // India's eyeliner: no prompt of its own
    const auto& calls = eng::Audio::instance().calls();
    const auto stop = std::find_if(calls.begin(), calls.end(),
                                   [](const eng::AudioCall& c) { return c.kind == eng::AudioCall::Kind::StopEffect; });
    ASSERT_NE(stop, calls.end());
    EXPECT_EQ(stop->id, intro);
    EXPECT_EQ(played("tap button.mp3"), 2);
    EXPECT_EQ(playedEffects().size(), 2u);
    EXPECT_TRUE(scene->promptPlayed[6]);
    tapAt(scene->categoryIcons[4]->position());  // eyelash
    EXPECT_EQ(played("let me put a nice eye lashes .mp3"), 1);
    tapAt(scene->categoryIcons[5]->position());
    tapAt(scene->categoryIcons[4]->position());
    EXPECT_EQ(played("let me put a nice eye lashes .mp3"), 1);
    // A new visit hears it again.
    scene = settled(1);
    for (int i = 0; i < 2; ++i) {
        drag({{600, 100}, {300, 100}});
        frames(12);
    }
    tapAt(scene->categoryIcons[4]->position());
    EXPECT_EQ(played("let me put a nice eye lashes .mp3"), 1);
}

TEST_F(MakeupStripTest, TheHairPromptIsEitherClipAsTheRandomBitFalls) {
    int first = 0, second = 0;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        eng::seedRandom(seed);
        MakeupScene* scene = settled(3);
        tapAt(scene->categoryIcons[0]->position());
        first += played("select a beautiful hair style .mp3");
        second += played("let's make a nice hair style .mp3");
    }
    EXPECT_EQ(first + second, 16);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
}

}  // namespace
}  // namespace lumesca::testing
