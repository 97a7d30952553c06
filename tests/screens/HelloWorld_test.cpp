#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ScreensFixture.hpp"
#include "audio/Audio.hpp"
#include "common/Globals.hpp"
#include "common/HostCalls.hpp"
#include "common/SettingsKeys.hpp"
#include "platform/RecordingJavaHost.hpp"
#include "render/Sprite.hpp"
#include "screens/HelloWorld.hpp"
#include "storage/SettingsStore.hpp"
#include "support/Watchdog.hpp"

namespace lumesca::testing {
namespace {

using Kind = eng::AudioCall::Kind;

constexpr eng::Vec2 kPlay{389, 201};
constexpr eng::Vec2 kSound{691, 159};
constexpr eng::Vec2 kPanel{385, 833};

// Lists the effects started since the last clearCalls, in order and with repeats, so a sound
// played twice appears twice.
std::vector<std::string> effectsPlayed() {
    std::vector<std::string> files;
    for (const eng::AudioCall& c : eng::Audio::instance().calls())
        if (c.kind == Kind::PlayEffect) files.push_back(c.file);
    return files;
}

class HelloWorldTest : public ScreensFixture {};

// A tap after so many frames, and whether the play button should take it.
struct GateCase {
    int framesBeforeTap;
    bool pressed;
};

TEST_F(HelloWorldTest, TouchesComeOnAtFourSecondsAndThePlayButtonLeadsOnOneSecondLater) {
    const GateCase cases[] = {
        {234, false},  // 3.9 s: the layer takes no touch at all
        {239, false},  // the last frame before the gate opens
        {240, true},   // 4.0 s
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.framesBeforeTap);
        relaunch();
        frames(c.framesBeforeTap);
        // Drops the title voice, which plays at half a second, so that the tap's own sound stands
        // alone.
        eng::Audio::instance().clearCalls();
        tap(kPlay);
        // In the 239 case this is the very frame that opens the gate. The tap came before it and
        // must not be let in late.
        frames(1);
        HelloWorld* title = screen<HelloWorld>();
        ASSERT_NE(title, nullptr);
        // Compared with the expected flag, one line covers both outcomes: scheduled after a press,
        // not scheduled without one.
        EXPECT_EQ(title->isScheduled(&HelloWorld::Play_Action), c.pressed);
        const std::vector<std::string> played = effectsPlayed();
        EXPECT_EQ(played == std::vector<std::string>{"PLAY BUTTON.mp3"}, c.pressed);
        if (!c.pressed) continue;
        EXPECT_FALSE(title->isTouchEnabled());
        // With the frame after the tap this makes 59, so the next one completes the second.
        frames(58);
        EXPECT_EQ(runningClass(), "HelloWorld");
        frames(1);  // 1.0 s after the press
        EXPECT_EQ(runningClass(), "Choose_Character");
    }
}

TEST_F(HelloWorldTest, AfterThePlayButtonFurtherTouchesAreIgnored) {
    launch();
    wait(4.0);
    tap(kPlay);
    frames(1);
    eng::Audio::instance().clearCalls();
    tap(kSound);
    tap(kPanel);
    frames(1);
    // The tap on the sound button would have turned this to 0 had it been taken.
    EXPECT_EQ(music, 1);
    EXPECT_TRUE(effectsPlayed().empty());
    ASSERT_TRUE(waitFor("Choose_Character"));
}

TEST_F(HelloWorldTest, ADamagedStarFileStillLetsThePlayButtonLeadOn) {
    // One particle living a femtosecond: the stars' pool is full at every birth due.
    std::ofstream(dataDir() / "Pink_Star_Particle.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><integer>1</integer>"
           "<key>particleLifespan</key><real>1e-15</real>"
           "<key>startParticleSize</key><real>20</real>"
           "</dict></plist>\n";
    // The damaged file must be written before the launch, as the title loads it while being built.
    launch();
    // 4.2 s, safely past the moment when touches come on.
    frames(252);
    {
        // An emitter that tries to catch up on endless births would hang the test instead of
        // failing it. The watchdog covers just the tap and the second after it.
        eng::testing::Watchdog watchdog("the play button with a damaged star file");
        tap(kPlay);
        frames(60);
    }
    EXPECT_EQ(runningClass(), "Choose_Character");
    int clamped = 0;
    for (const std::string& line : logLines())
        clamped += line == "particle: out-of-range values clamped in \"Pink_Star_Particle.plist\": particleLifespan";
    // The bad value must be reported, and exactly once, not on every frame or birth.
    EXPECT_EQ(clamped, 1);
}

TEST_F(HelloWorldTest, TitleVoiceAtHalfASecondAndAgainOverItselfOnEveryPanelTap) {
    launch();
    frames(29);
    EXPECT_TRUE(effectsPlayed().empty());
    frames(1);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"LUMESCA.mp3"});
    // Together with the first half second this reaches 4.0 s, when the panel starts to take taps.
    wait(3.5);
    eng::Audio::instance().clearCalls();
    tap(kPanel);
    tap(kPanel);
    frames(1);
    // Both taps arrive within one frame, and each plays its click and then the voice; the second
    // does not wait for the first voice to end.
    EXPECT_EQ(effectsPlayed(),
              (std::vector<std::string>{"other button.mp3", "LUMESCA.mp3", "other button.mp3", "LUMESCA.mp3"}));
}

TEST_F(HelloWorldTest, SoundButtonTogglesMusicAndTheClickOfTurningOnIsSilent) {
    launch();
    wait(4.0);
    HelloWorld* title = screen<HelloWorld>();
    ASSERT_NE(title, nullptr);
    eng::Audio& audio = eng::Audio::instance();

    tap(kSound);
    frames(1);
    EXPECT_EQ(music, 0);
    EXPECT_TRUE(audio.isMusicPaused());
    // Sound off means paused music and effects at volume 0. Effects are still started, which is
    // why the click below is recorded.
    EXPECT_EQ(audio.effectsVolume(), 0);
    EXPECT_EQ(title->titleSoundButton->texture()->fileName(), "Main_soundoff.png");

    audio.clearCalls();
    music = 7;  // any value but 1 counts as off and turns into 1
    tap(kSound);
    frames(1);
    EXPECT_EQ(music, 1);
    ASSERT_FALSE(audio.calls().empty());
    // The click has to come before the volume is raised: its record carries the volume of that
    // moment, 0. With the order reversed it would be heard.
    EXPECT_EQ(audio.calls().front().kind, Kind::PlayEffect);
    EXPECT_EQ(audio.calls().front().file, "other button.mp3");
    EXPECT_EQ(audio.calls().front().effectsVolume, 0);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicVolume(), 1);
    EXPECT_EQ(title->titleSoundButton->texture()->fileName(), "Main_soundon.png");

    // A title built with sound off shows it off from the start.
    music = 0;
    // The picture must follow the global when the screen is built, not just when the button is
    // tapped.
    eng::Director::instance().replaceScene(HelloWorld::scene());
    frames(1);
    EXPECT_EQ(screen<HelloWorld>()->titleSoundButton->texture()->fileName(), "Main_soundoff.png");
}

TEST_F(HelloWorldTest, BackKeyStopsEffectsAndAsksForTheHostsMainInstanceOnly) {
    launch();
    frames(1);
    eng::Audio::instance().clearCalls();
    eng::RecordingJavaHost::clearCalls();
    backKey();
    frames(1);
    ASSERT_FALSE(eng::Audio::instance().calls().empty());
    // Being first in the list shows that the effects are silenced before anything else is done to
    // the audio.
    EXPECT_EQ(eng::Audio::instance().calls().front().kind, Kind::StopAllEffects);
    const std::vector<eng::JavaCallRecord> calls = eng::RecordingJavaHost::calls();
    // Exactly one call: the instance is asked for, and no method is called on it afterwards.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].classPath, "com/quenvaro/glimmerpath");
    EXPECT_EQ(calls[0].method, "getInstance");
    EXPECT_EQ(calls[0].signature, "()Lcom/quenvaro/glimmerpath;");
    // A further second shows that the key does not lead to another screen.
    frames(60);
    EXPECT_EQ(runningClass(), "HelloWorld");
}

TEST_F(HelloWorldTest, MoreMethodAsksTheEnginesActivityForThePublishersStorePage) {
    launch();
    frames(1);
    eng::RecordingJavaHost::clearCalls();
    // Called directly, without a tap, so neither the touch gate nor a button position matters.
    screen<HelloWorld>()->more_method();
    const std::vector<eng::JavaCallRecord> calls = eng::RecordingJavaHost::calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].classPath, host::openURL.classPath);
    EXPECT_EQ(calls[0].method, "openURL");
    ASSERT_EQ(calls[0].args.size(), 1u);
    // rfind from position 0 returns 0 just when the text starts with the prefix. What follows it
    // is left open and printed on failure.
    EXPECT_EQ(calls[0].args[0].rfind("market://search?q=pub:", 0), 0u) << calls[0].args[0];
    EXPECT_EQ(runningClass(), "HelloWorld");
}

// One launch on the given date, and whether that launch should ask for a review.
struct Visit {
    const char* date;
    bool asks;
};
// The visits run in order on one settings file, so an earlier one decides what a later one sees.
struct ReviewCase {
    const char* name;
    const char* firstLaunch;
    std::vector<Visit> visits;
};

TEST_F(HelloWorldTest, ReviewIsAskedOnceAWeekOfTheYearLaterOrInALaterYear) {
    const ReviewCase cases[] = {
        // First launch on day 100: days 100..106 are too soon, day 107 asks, and never again.
        {"day test",
         "2026-04-11T10:00:00",
         {{"2026-04-17T23:59:00", false},
          {"2026-04-18T00:01:00", true},
          {"2026-05-30T10:00:00", false},
          {"2027-06-01T10:00:00", false}}},
        // First launch on day 362: any day of the next year asks, even day 0.
        {"year test", "2026-12-29T10:00:00", {{"2026-12-31T10:00:00", false}, {"2027-01-01T00:00:30", true}}},
        // A clock set back a year asks only when the day test holds.
        {"clock set back", "2026-04-11T10:00:00", {{"2025-04-12T10:00:00", false}, {"2025-06-01T10:00:00", true}}},
    };
    for (const ReviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh install: neither the settings file nor the copy a flush keeps beside it.
        std::filesystem::remove(dataDir() / eng::SettingsStore::kFileName);
        std::filesystem::remove(dataDir() / (std::string(eng::SettingsStore::kFileName) +
                                             std::string(eng::SettingsStore::kPreviousSuffix)));
        setDate(c.firstLaunch);
        relaunch();
        EXPECT_EQ(hostCalls("requestReview"), 0) << "on the first launch";
        for (const Visit& v : c.visits) {
            SCOPED_TRACE(v.date);
            setDate(v.date);
            relaunch();
            EXPECT_EQ(hostCalls("requestReview"), v.asks ? 1 : 0);
            // The title built again in the same process does not ask a second time.
            eng::Director::instance().replaceScene(HelloWorld::scene());
            frames(1);
            EXPECT_EQ(hostCalls("requestReview"), v.asks ? 1 : 0);
        }
        EXPECT_EQ(eng::SettingsStore::instance().getInt(keys::FirstMail), 1);
    }
}

TEST_F(HelloWorldTest, AStoredFirstDayBeyondAnyDayOfTheYearNeverAsksThatYear) {
    // Adding the week to such a day would overflow an int: the sanitizer build aborts on it,
    // and a plain build wraps round and asks at once.
    const struct {
        const char* name;
        void (*store)(eng::SettingsStore&);
    } cases[] = {
        {"the largest int", [](eng::SettingsStore& s) { s.setInt(keys::FirstDate, 2147483647); }},
        {"a float beyond int's range", [](eng::SettingsStore& s) { s.setFloat(keys::FirstDate, 3e9f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SettingsStore& store = eng::SettingsStore::instance();
        store.setBool(keys::LaunchTime, true);
        store.setInt(keys::FirstHour, 126);
        store.setInt(keys::FirstMail, 0);
        c.store(store);
        ASSERT_TRUE(store.flush());
        setDate("2026-12-31T22:00:00");
        relaunch();
        EXPECT_EQ(hostCalls("requestReview"), 0);
        setDate("2027-01-01T10:00:00");  // a later year still asks
        relaunch();
        EXPECT_EQ(hostCalls("requestReview"), 1);
    }
}

TEST_F(HelloWorldTest, AHostWithoutTheReviewMethodIsNotAskedAgain) {
    // Day 0 of the year; 1 March is day 59, well past the week, so the first visit below does ask.
    setDate("2026-01-01T10:00:00");
    launch();
    frames(1);
    setDate("2026-03-01T10:00:00");
    eng::RecordingJavaHost::setMethodMissing("com/quenvaro/glimmerpath.requestReview");
    // The first visit tries the call and fails; the second must not try again.
    for (int visit = 0; visit < 2; ++visit) {
        eng::Director::instance().replaceScene(HelloWorld::scene());
        frames(1);
    }
    const std::vector<eng::JavaCallRecord> calls = eng::RecordingJavaHost::calls();
    ASSERT_EQ(hostCalls("requestReview"), 1);
    // The attempt is recorded although the method was not found, and the mark is stored all the
    // same, so a failed call counts as asked.
    EXPECT_FALSE(calls.front().found);
    EXPECT_EQ(eng::SettingsStore::instance().getInt(keys::FirstMail), 1);
    EXPECT_EQ(runningClass(), "HelloWorld");
}

}  // namespace
}  // namespace lumesca::testing
