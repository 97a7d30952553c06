#include <gtest/gtest.h>

#include <vector>

#include "AppFixture.hpp"
#include "app/Entry.hpp"
#include "audio/Audio.hpp"
#include "common/GlobalRegistry.hpp"
#include "common/Globals.hpp"
#include "director/Application.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "input/TouchDispatcher.hpp"
#include "platform/NotificationCenter.hpp"
#include "platform/RecordingJavaHost.hpp"
#include "platform/Runtime.hpp"
#include "scene/Layer.hpp"
#include "scene/Scene.hpp"
#include "storage/SettingsStore.hpp"
#include "support/TouchRecorder.hpp"

namespace lumesca::testing {
namespace {

using Kind = eng::AudioCall::Kind;

std::vector<Kind> kindsOf(const std::vector<eng::AudioCall>& calls) {
    std::vector<Kind> kinds;
    for (const auto& c : calls) kinds.push_back(c.kind);
    return kinds;
}

// Every number-valued global, as text, to compare before and after.
std::vector<std::string> snapshotGlobals() {
    // The pointers are untyped, so each entry's type tag decides the cast. The texts follow the
    // order of sharedGlobals(), which lets two snapshots be compared position by position.
    std::vector<std::string> out;
    for (const GlobalRef& g : sharedGlobals()) {
        switch (g.type) {
            case GlobalRef::Type::Int: out.push_back(std::to_string(*static_cast<int*>(g.ptr))); break;
            case GlobalRef::Type::Bool: out.push_back(*static_cast<bool*>(g.ptr) ? "true" : "false"); break;
            case GlobalRef::Type::Float: out.push_back(std::to_string(*static_cast<float*>(g.ptr))); break;
        }
    }
    return out;
}

class LifecycleTest : public AppFixture {
protected:
    // The 640x1136 launch sets isIphone5, which the second nativeInit test relies on. Launching
    // also starts the music, so the log is cleared to leave only the calls a test causes itself.
    void SetUp() override {
        AppFixture::SetUp();
        launch(640, 1136);
        eng::Audio::instance().clearCalls();
    }
};

TEST_F(LifecycleTest, BackgroundStopsFramesAndSilencesEverythingForegroundBringsSoundBack) {
    eng::Audio& audio = eng::Audio::instance();
    const eng::EffectId loop = audio.playEffect("shower.mp3", true);
    audio.clearCalls();
    eng::Director& director = eng::Director::instance();

    entry::pause();
    EXPECT_EQ(kindsOf(audio.takeCalls()), (std::vector<Kind>{Kind::PauseMusic, Kind::PauseAllEffects,
                                                             Kind::SetEffectsVolume, Kind::SetMusicVolume}));
    EXPECT_FALSE(director.isAnimating());
    EXPECT_TRUE(audio.isDevicePaused());
    EXPECT_EQ(audio.effectsVolume(), 0.0f);
    EXPECT_EQ(audio.musicVolume(), 0.0f);
    const auto framesBefore = director.frameCount();
    frames(5);
    EXPECT_EQ(director.frameCount(), framesBefore);

    entry::resume();
    EXPECT_EQ(kindsOf(audio.takeCalls()), (std::vector<Kind>{Kind::ResumeAllEffects, Kind::ResumeMusic,
                                                             Kind::SetEffectsVolume, Kind::SetMusicVolume}));
    EXPECT_TRUE(director.isAnimating());
    EXPECT_FALSE(audio.isDevicePaused());
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_FALSE(audio.isEffectPaused(loop));
    EXPECT_EQ(audio.effectsVolume(), 1.0f);
    EXPECT_EQ(audio.musicVolume(), 1.0f);
    frames(2);
    EXPECT_EQ(director.frameCount(), framesBefore + 2);
}

TEST_F(LifecycleTest, WithSoundOffForegroundRestartsFramesButKeepsTheSoundPausedAtZero) {
    for (const int off : {0, 2}) {  // any value but 1 means off
        SCOPED_TRACE(off);
        eng::Audio& audio = eng::Audio::instance();
        music = off;
        entry::pause();
        audio.clearCalls();
        entry::resume();
        EXPECT_TRUE(audio.calls().empty());
        EXPECT_TRUE(eng::Director::instance().isAnimating());
        EXPECT_FALSE(audio.isDevicePaused());  // the output goes on, with nothing to play
        EXPECT_TRUE(audio.isMusicPaused());
        EXPECT_EQ(audio.effectsVolume(), 0.0f);
        EXPECT_EQ(audio.musicVolume(), 0.0f);
    }
}

TEST_F(LifecycleTest, SecondNativeInitFollowsTheNewSurfaceAndChangesNothingElse) {
    eng::Director& director = eng::Director::instance();
    frames(3);
    eng::Scene* title = director.runningScene();
    const eng::Application* app = eng::Application::shared();
    // Both values are changed before the snapshot. Launch leaves music at 1, so start-up running a
    // second time and resetting it would show as a difference.
    music = 0;
    hair_var = 4;
    const auto globals = snapshotGlobals();
    int posts = 0;
    eng::NotificationCenter::instance().addObserver(this, "event_come_to_foreground", [&](eng::Ref*) { ++posts; });
    int flushes = 0;
    eng::SettingsStore::instance().setFlushObserver([&](bool) { ++flushes; });
    const auto storeBefore = eng::SettingsStore::instance().entries();

    // Width and height are swapped against the launch. The same size again could not show whether
    // the frame follows the new surface.
    entry::nativeInit(1136, 640);

    EXPECT_EQ(posts, 1);
    EXPECT_EQ(director.drawingStateRebuilds(), 4);
    // The frame follows the new surface, so touches land where the finger is...
    EXPECT_EQ(eng::View::shared().frameSize(), eng::Size(1136, 640));
    // The middle of the 1136x640 surface, (568, 320), must land in the middle of the 768x1024
    // design area, (384, 512). A mapping still using the old 640x1136 frame would miss it.
    const eng::Vec2 centre = director.viewToDesign({568, 320});
    EXPECT_FLOAT_EQ(centre.x, 384);
    EXPECT_FLOAT_EQ(centre.y, 512);
    // ...and nothing else moves: same application, scene, design size, globals, sound, store.
    EXPECT_EQ(eng::Application::shared(), app);
    EXPECT_EQ(director.runningScene(), title);
    EXPECT_FALSE(director.hasPendingScene());
    EXPECT_EQ(director.windowSize(), eng::Size(768, 1024));
    EXPECT_EQ(snapshotGlobals(), globals);
    EXPECT_TRUE(isIphone5);  // still the first surface's
    EXPECT_TRUE(eng::Audio::instance().calls().empty());
    EXPECT_EQ(flushes, 0);
    EXPECT_EQ(eng::SettingsStore::instance().entries(), storeBefore);
    EXPECT_TRUE(eng::RecordingJavaHost::calls().empty());
    // One more frame gives a scene change that had been put off the chance to show itself.
    frames(1);
    EXPECT_EQ(director.runningScene(), title);
}

TEST_F(LifecycleTest, RenderFrameStepsOneIntervalAndTheCalendarMovesWithTheFrames) {
    eng::Director& director = eng::Director::instance();
    const auto start = eng::Clock::time();
    const auto framesBefore = director.frameCount();
    const double elapsedBefore = director.elapsed();
    frames(60);
    EXPECT_EQ(director.frameCount(), framesBefore + 60);
    // Sixty steps of 1/60 add up to one second only within rounding, hence the tolerance. The
    // clock counts whole seconds and must have moved by exactly one.
    EXPECT_NEAR(director.elapsed() - elapsedBefore, 1.0, 1e-4);
    EXPECT_EQ(eng::Clock::time(), start + 1);
}

TEST_F(LifecycleTest, TouchesAndTheBackKeyReachTheSceneOnTheNextFrame) {
    eng::Director& director = eng::Director::instance();
    eng::Scene* title = director.runningScene();
    eng::testing::TouchRecorder* layer = eng::testing::TouchRecorder::create();
    layer->setBackKeyEnabled(true);
    title->addChild(layer);

    entry::touches(eng::TouchPhase::Began, {{7, {100, 200}}, {3, {10, 20}}});
    entry::backKey();
    // Nothing may be delivered inside the entry call itself; both inputs wait for the frame.
    EXPECT_TRUE(layer->heard.empty());
    EXPECT_EQ(layer->backKeys, 0);
    frames(1);
    // The ids are the host's own pointer ids in the order given, neither sorted nor renumbered
    // from zero.
    EXPECT_EQ(layer->ids(eng::TouchPhase::Began), (std::vector<int>{7, 3}));
    EXPECT_EQ(layer->heard.front().view, eng::Vec2(100, 200));
    EXPECT_EQ(layer->backKeys, 1);
    // The title takes the back key, asks the host for its main instance and stays.
    EXPECT_EQ(director.runningScene(), title);
    EXPECT_FALSE(director.hasPendingScene());
    const auto calls = eng::RecordingJavaHost::calls();
    // Stops the test here if the count is wrong, as calls[0] would be out of range on an empty
    // list.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "getInstance");
    // Lifts both fingers and runs the frame that delivers it, so the shared dispatcher ends with
    // no active touch.
    entry::touches(eng::TouchPhase::Ended, {{7, {100, 200}}, {3, {10, 20}}});
    frames(1);
    EXPECT_EQ(eng::TouchDispatcher::instance().activeTouchCount(), 0u);
}

}  // namespace
}  // namespace lumesca::testing
