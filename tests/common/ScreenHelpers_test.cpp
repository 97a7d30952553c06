/*
 * Checks the small helpers that screens share: slot mapping, the music flag, the button pulse, the
 * tall-screen layout and the touch point. Several of them read shared globals such as music and
 * isIphone5, so the fixture restores the load values and resets the audio around each test. Audio
 * is judged both by the recorded order of calls and by the state they leave, and timed effects by
 * stepping a known number of frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/Audio.hpp"
#include "common/GirlId.hpp"
#include "common/GlobalRegistry.hpp"
#include "common/Globals.hpp"
#include "common/MusicFlag.hpp"
#include "common/PressPulse.hpp"
#include "common/TallScreenFit.hpp"
#include "common/TouchPoint.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "render/Sprite.hpp"
#include "scene/Layer.hpp"
#include "support/EngineFixture.hpp"
#include "support/TouchRecorder.hpp"

namespace lumesca {
namespace {

using Kind = eng::AudioCall::Kind;

class ScreenHelpersTest : public eng::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        restoreLoadValues();
        eng::Audio::instance().reset();
    }
    void TearDown() override {
        restoreLoadValues();
        eng::Audio::instance().reset();
        EngineFixture::TearDown();
    }
};

TEST(SlotToGirlIdTest, MapsEachSlotToItsGirlAndLeavesOtherValues) {
    // Slots 1 to 6 go through the mapping, where 3 and 4 happen to stay the same. The values 0, 7
    // and -1 lie outside it and come back unchanged.
    const std::vector<std::pair<int, int>> table = {{1, 6}, {2, 5}, {3, 3}, {4, 4},  {5, 1},
                                                    {6, 2}, {0, 0}, {7, 7}, {-1, -1}};
    for (const auto& [slot, girl] : table) EXPECT_EQ(SlotToGirlId(slot), girl) << slot;
    EXPECT_EQ(SlotToGirlId(5), static_cast<int>(GirlId::India));
    EXPECT_EQ(SlotToGirlId(1), static_cast<int>(GirlId::US));
}

TEST_F(ScreenHelpersTest, MusicFlagOneResumesAtFullVolumeAnyOtherValuePausesAtZero) {
    eng::Audio& audio = eng::Audio::instance();
    // The values 2 and -1 show that the flag is compared with 1, not merely tested for being
    // non-zero.
    for (const int value : {0, 2, -1}) {
        SCOPED_TRACE(value);
        audio.playMusic("music.mp3");
        const eng::EffectId loop = audio.playEffect("loop.mp3", true);
        // Drops the calls made by the two play requests, so that the list holds only what
        // ApplyMusicFlag does.
        audio.clearCalls();
        music = value;
        EXPECT_FALSE(ApplyMusicFlag());
        std::vector<Kind> kinds;
        for (const auto& c : audio.calls()) kinds.push_back(c.kind);
        EXPECT_EQ(kinds, (std::vector<Kind>{Kind::PauseAllEffects, Kind::PauseMusic, Kind::SetEffectsVolume,
                                            Kind::SetMusicVolume}));
        EXPECT_TRUE(audio.isMusicPaused());
        EXPECT_TRUE(audio.isEffectPaused(loop));
        EXPECT_EQ(audio.effectsVolume(), 0.0f);
        EXPECT_EQ(audio.musicVolume(), 0.0f);

        audio.clearCalls();
        music = 1;
        EXPECT_TRUE(ApplyMusicFlag());
        kinds.clear();
        for (const auto& c : audio.calls()) kinds.push_back(c.kind);
        EXPECT_EQ(kinds, (std::vector<Kind>{Kind::ResumeAllEffects, Kind::ResumeMusic, Kind::SetEffectsVolume,
                                            Kind::SetMusicVolume}));
        EXPECT_TRUE(audio.isMusicPlaying());
        EXPECT_FALSE(audio.isEffectPaused(loop));
        EXPECT_EQ(audio.effectsVolume(), 1.0f);
        EXPECT_EQ(audio.musicVolume(), 1.0f);
        // Ends this round's loop, so that the next round's pause and resume apply to its own loop
        // alone.
        audio.stopEffect(loop);
    }
}

TEST_F(ScreenHelpersTest, PressPulseGoesUpForATenthOfASecondAndBackForAnother) {
    eng::Scene* scene = runScene();
    for (const double peak : {1.1, 1.05}) {
        SCOPED_TRACE(peak);
        eng::Sprite* button = eng::Sprite::create();
        scene->addChild(button);
        PressPulse(button, Pulse{0.1f, peak, 1.0, false});
        // A frame is a sixtieth of a second, so three frames are 0.05 s, halfway up the rise of
        // 0.1 s. Three more reach the peak and the next six bring the button back to 1.
        frames(3);
        EXPECT_GT(button->scale(), 1.0f);
        EXPECT_LT(button->scale(), static_cast<float>(peak));
        frames(3);
        EXPECT_FLOAT_EQ(button->scale(), static_cast<float>(peak));
        frames(6);
        EXPECT_FLOAT_EQ(button->scale(), 1.0f);
        // The pulse must end by itself, with no action left running on the button.
        EXPECT_EQ(button->numberOfRunningActions(), 0);
    }
}

TEST_F(ScreenHelpersTest, TallScreenUsesTheTallBackgroundSqueezesTheLayerAndShiftsBothBack) {
    struct Case {
        bool tall;
        const char* file;
        float scaleX, scaleY, layerScaleY, shift;
    };
    // The tall background sits inside the squeezed layer, so its height scale of 2.25 ends up as
    // 2.25 * 0.8 = 1.8 on the screen.
    const std::vector<Case> cases = {
        {false, "Main_bg.png", 1, 1, 1, 0},
        {true, "Main_bg5.png", 2.4f, 2.25f, 0.8f, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        isIphone5 = c.tall;
        eng::Layer* screen = eng::Layer::create();
        eng::Sprite* background = TallScreenBackground(screen);
        screen->addChild(background);
        // The file name is read through this pointer, so a missing texture has to stop the test
        // here.
        ASSERT_NE(background->texture(), nullptr);
        EXPECT_EQ(background->texture()->fileName(), c.file);
        EXPECT_EQ(background->position(), eng::Vec2(384, 512));
        EXPECT_FLOAT_EQ(background->scaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(background->scaleY(), c.scaleY);
        EXPECT_FLOAT_EQ(screen->scaleY(), c.layerScaleY);
        EXPECT_FLOAT_EQ(screen->scaleX(), 1);

        TallScreenShift(screen, background, 35);
        EXPECT_EQ(screen->position(), eng::Vec2(0, c.shift));
        // The background moves down by as much as the layer moved up: 512 - 35 = 477 on a tall
        // screen, and still 512 on the others.
        EXPECT_EQ(background->position(), eng::Vec2(384, 512 - c.shift));
    }
    // The other tall flag shifts too, but never picks the tall picture.
    isIphone5 = false;
    isIphone6 = true;
    eng::Layer* screen = eng::Layer::create();
    eng::Sprite* background = TallScreenBackground(screen);
    EXPECT_EQ(background->texture()->fileName(), "Main_bg.png");
    TallScreenShift(screen, background, 40);
    EXPECT_EQ(screen->position(), eng::Vec2(0, 40));
    EXPECT_EQ(background->position(), eng::Vec2(384, 472));
}

// A tall front screen: 640x1136 pixels stretched onto 768x1024, the layer squeezed to 0.8
// and raised by 35 units. The point must go view -> drawing -> the layer's own space.
TEST_F(ScreenHelpersTest, TouchPointIsTheFirstTouchInTheLayersOwnSpace) {
    eng::View::shared().setFrameSize({640, 1136});
    eng::Scene* scene = runScene();
    eng::testing::TouchRecorder* layer = eng::testing::TouchRecorder::create();
    layer->setScaleY(0.8f);
    layer->setPosition(0, 35);
    eng::Vec2 touchPoint;
    // Called while frames() runs, so the point is up to date as soon as the step returns.
    layer->onTouches = [&](eng::TouchPhase, const eng::TouchSet& t) { RefreshTouchPoint(touchPoint, *layer, t); };
    scene->addChild(layer);

    // The first touch is at the middle of the 640x1136 surface, which is (384, 512) in design
    // units. The second one, at a corner, must have no effect.
    eng::Director::instance().queueTouches(eng::TouchPhase::Began, {{4, {320, 568}}, {9, {0, 0}}});
    frames(1);
    // Design (384, 512); the layer pivots about its centre (384, 512): y = 512 - 35 / 0.8.
    EXPECT_FLOAT_EQ(touchPoint.x, 384);
    EXPECT_FLOAT_EQ(touchPoint.y, 468.25f);

    eng::Director::instance().queueTouches(eng::TouchPhase::Moved, {{4, {0, 1136}}});
    frames(1);
    EXPECT_FLOAT_EQ(touchPoint.x, 0);
    // The bottom edge of the view is design y 0. That is 512 + 35 below the raised centre, so
    // dividing by the squeeze of 0.8 gives 512 - 683.75 = -171.75.
    EXPECT_FLOAT_EQ(touchPoint.y, 512 - (35 + 512) / 0.8f);

    // Id 9 is listed first although id 4 went down first. Its x of 640 is the right edge, which is
    // 768 in design units.
    eng::Director::instance().queueTouches(eng::TouchPhase::Ended, {{9, {640, 0}}, {4, {0, 1136}}});
    frames(1);
    EXPECT_FLOAT_EQ(touchPoint.x, 768);  // the set's first touch is now id 9
}

}  // namespace
}  // namespace lumesca
