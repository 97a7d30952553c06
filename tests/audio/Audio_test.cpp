/*
 * Exercises the audio engine without a sound device: effect ids, volumes, pausing, the music
 * position and the log of calls. Music time moves only through advance(), so positions can be
 * checked to the fraction of a second. Most tests share a fixture that points the asset folder at
 * a scratch directory with three stub files, which separates found files from missing ones. The
 * pause and stop tests use an engine of their own, as their results do not depend on the files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "audio/Audio.hpp"
#include "platform/FileSystem.hpp"
#include "support/LogCapture.hpp"
#include "support/ScratchDir.hpp"

namespace eng {
namespace {

using Kind = AudioCall::Kind;

class AudioTest : public ::testing::Test {
protected:
    // The stubs hold only a few bytes, enough for a file to be found and opened. The asset
    // directory is global state, so TearDown sets it back to "assets" for the tests that follow.
    void SetUp() override {
        setAssetDirectory(m_dir.path());
        for (const char* name : {"music.mp3", "Sparkle.mp3", "voice.mp3"}) std::ofstream(m_dir.path() / name) << "ID3";
        m_audio.reset();
    }
    void TearDown() override { setAssetDirectory("assets"); }

    testing::ScratchDir m_dir;
    testing::LogCapture m_log;
    Audio m_audio;
};

TEST_F(AudioTest, EffectIdsStartAtOneAndAreNeverReused) {
    std::set<EffectId> ids;
    // Mixes loops (every third) with one-shots, single stops and one stop of everything, since
    // freeing an effect is when an id might be handed out again.
    for (int i = 0; i < 20; ++i) {
        const EffectId id = m_audio.playEffect("Sparkle.mp3", i % 3 == 0);
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " given twice";
        if (i % 2 == 0) m_audio.stopEffect(id);
        if (i == 10) m_audio.stopAllEffects();
    }
    // The set is sorted, so its first element is the smallest id given.
    EXPECT_EQ(*ids.begin(), 1u);
    m_audio.reset();
    EXPECT_EQ(m_audio.playEffect("Sparkle.mp3"), 1u);  // a fresh start counts again
}

TEST_F(AudioTest, EffectsVolumeReachesEffectsAlreadyPlayingAndIsClamped) {
    const EffectId loop = m_audio.playEffect("Sparkle.mp3", true);
    const EffectId once = m_audio.playEffect("voice.mp3");
    EXPECT_EQ(m_audio.effectVolume(loop), 1.0f);
    EXPECT_FALSE(m_audio.isEffectPlaying(once));  // headless one-shots have no length
    m_audio.setEffectsVolume(0.25f);
    EXPECT_EQ(m_audio.effectVolume(loop), 0.25f);
    // Volumes are held to the range 0 to 1: 3 becomes 1 and -1 becomes 0. The loop started before
    // these calls and must follow each change.
    m_audio.setEffectsVolume(3.0f);
    EXPECT_EQ(m_audio.effectsVolume(), 1.0f);
    m_audio.setEffectsVolume(-1.0f);
    EXPECT_EQ(m_audio.effectVolume(loop), 0.0f);
    m_audio.setMusicVolume(7.0f);
    EXPECT_EQ(m_audio.musicVolume(), 1.0f);

    m_audio.pauseAllEffects();
    EXPECT_TRUE(m_audio.isEffectPaused(loop));
    m_audio.resumeAllEffects();
    EXPECT_FALSE(m_audio.isEffectPaused(loop));
    m_audio.stopEffect(loop);
    // A stopped effect has no volume at all, which is different from a volume of 0.
    EXPECT_FALSE(m_audio.effectVolume(loop).has_value());
}

TEST_F(AudioTest, MusicResumesWhereItPausedAndResumeWithoutPauseDoesNothing) {
    m_audio.playMusic("music.mp3");
    EXPECT_TRUE(m_audio.isMusicPlaying());
    // Sixty steps of 1/60 bring the position to one second, within rounding. The resume that
    // follows must not move it back to 0.
    for (int i = 0; i < 60; ++i) m_audio.advance(1.0 / 60);
    m_audio.resumeMusic();  // not paused: no change, no restart
    EXPECT_TRUE(m_audio.isMusicPlaying());
    EXPECT_NEAR(m_audio.musicPosition(), 1.0, 1e-9);

    m_audio.pauseMusic();
    EXPECT_TRUE(m_audio.isMusicPaused());
    EXPECT_FALSE(m_audio.isMusicPlaying());
    for (int i = 0; i < 120; ++i) m_audio.advance(1.0 / 60);
    EXPECT_NEAR(m_audio.musicPosition(), 1.0, 1e-9);  // held while paused
    m_audio.resumeMusic();
    // Half a second on top of the held 1.0 gives 1.5; the two seconds advanced during the pause
    // are not made up.
    m_audio.advance(0.5);
    EXPECT_NEAR(m_audio.musicPosition(), 1.5, 1e-9);

    m_audio.playMusic("music.mp3");  // playing again starts over
    EXPECT_EQ(m_audio.musicPosition(), 0.0);
    m_audio.stopMusic();
    EXPECT_FALSE(m_audio.isMusicPlaying());
    EXPECT_FALSE(m_audio.isMusicPaused());
    m_audio.resumeMusic();  // nothing to resume
    EXPECT_FALSE(m_audio.isMusicPlaying());
}

TEST_F(AudioTest, EveryCallIsRecordedInOrderWithTheVolumesInForce) {
    m_audio.playMusic("music.mp3");
    m_audio.setMusicVolume(0.5f);
    const EffectId id = m_audio.playEffect("Sparkle.mp3", true);
    m_audio.pauseMusic();
    m_audio.pauseAllEffects();
    m_audio.setEffectsVolume(0);
    m_audio.stopEffect(id);
    // The last two numbers in a row are the effects volume and the music volume after the call:
    // the row for setEffectsVolume(0) already shows 0. Calls that name no file count as found, and
    // those that concern no single effect carry id 0.
    const std::vector<AudioCall> expected = {
        {Kind::PlayMusic, "music.mp3", true, 0, true, 1.0f, 1.0f},
        {Kind::SetMusicVolume, "", false, 0, true, 1.0f, 0.5f},
        {Kind::PlayEffect, "Sparkle.mp3", true, id, true, 1.0f, 0.5f},
        {Kind::PauseMusic, "", false, 0, true, 1.0f, 0.5f},
        {Kind::PauseAllEffects, "", false, 0, true, 1.0f, 0.5f},
        {Kind::SetEffectsVolume, "", false, 0, true, 0.0f, 0.5f},
        {Kind::StopEffect, "", false, id, true, 0.0f, 0.5f},
    };
    EXPECT_EQ(m_audio.takeCalls(), expected);
    EXPECT_TRUE(m_audio.calls().empty());
}

TEST_F(AudioTest, AMissingFilePlaysSilentlyWithOneLinePerPlay) {
    const EffectId a = m_audio.playEffect("gone.mp3");
    const EffectId b = m_audio.playEffect("gone.mp3", true);
    m_audio.playMusic("gone_music.mp3");
    EXPECT_EQ(m_log.count("audio: cannot open \"gone.mp3\""), 2);
    EXPECT_EQ(m_log.count("audio: cannot open \"gone_music.mp3\""), 1);
    // Three plays and three lines in all, so a missing file is not reported a second time by
    // another layer.
    EXPECT_EQ(m_log.lines().size(), 3u);
    // A play without its file still uses up an id, and the looping one still counts as playing, so
    // callers need no special case for a missing sound.
    EXPECT_EQ(b, a + 1);
    EXPECT_TRUE(m_audio.isEffectPlaying(b));
    EXPECT_TRUE(m_audio.isMusicPlaying());
    ASSERT_EQ(m_audio.calls().size(), 3u);
    for (const auto& call : m_audio.calls()) EXPECT_FALSE(call.found);

    // A name that could leave the asset folder is refused by the file system, one line.
    m_log.clear();
    m_audio.playEffect("../x.mp3");
    // The refusal is the only line; no "cannot open" message may follow it.
    EXPECT_EQ(m_log.lines().size(), 1u);
    EXPECT_EQ(m_log.count("filesystem: refusing"), 1);
}

TEST(AudioPause, OneEffectPausesAndResumesAloneAndAnIdNotPlayingChangesNothing) {
    Audio audio;
    const EffectId a = audio.playEffect("shampoo.mp3", true);
    const EffectId b = audio.playEffect("towel.mp3", true);
    const EffectId once = audio.playEffect("tap.mp3");
    audio.pauseEffect(a);
    EXPECT_TRUE(audio.isEffectPaused(a));
    EXPECT_FALSE(audio.isEffectPaused(b));
    audio.pauseEffect(a);  // again: still paused
    audio.resumeEffect(a);
    EXPECT_FALSE(audio.isEffectPaused(a));
    EXPECT_TRUE(audio.isEffectPlaying(a));
    audio.resumeEffect(b);  // not paused: nothing to do
    EXPECT_FALSE(audio.isEffectPaused(b));
    // Three ids that are not playing: 0, which is never given out, the one-shot that has already
    // ended, and one not handed out yet.
    for (const EffectId id : {EffectId{0}, once, b + 50}) {
        audio.pauseEffect(id);
        audio.resumeEffect(id);
        EXPECT_FALSE(audio.isEffectPlaying(id));
    }
    // Only the two loops remain. Pausing or resuming the other ids must neither add an effect nor
    // remove one.
    EXPECT_EQ(audio.activeEffectCount(), 2u);
    audio.stopEffect(a);
    audio.resumeEffect(a);  // a stopped effect does not come back
    EXPECT_FALSE(audio.isEffectPlaying(a));
    const auto& calls = audio.calls();
    // The three plays fill entries 0 to 2 and the two pauses 3 and 4, so the first resume is entry
    // 5. The repeated pause is logged although it changes nothing.
    EXPECT_EQ(calls[3].kind, AudioCall::Kind::PauseEffect);
    EXPECT_EQ(calls[3].id, a);
    EXPECT_EQ(calls[5].kind, AudioCall::Kind::ResumeEffect);
    EXPECT_STREQ(toString(AudioCall::Kind::PauseEffect), "pauseEffect");
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A scene stops the voice it started last even when that was never, or long ago.
TEST(AudioStop, StoppingIdZeroAnUnknownIdOrAnEndedEffectLeavesTheOthersPlaying) {
    Audio audio;
    const EffectId loop = audio.playEffect("rain.mp3", true);
    const EffectId once = audio.playEffect("click.mp3");
    audio.stopEffect(0);
    audio.stopEffect(once);  // a one-shot is over as soon as it is played
    audio.stopEffect(once);  // and stopping it again changes nothing either
    audio.stopEffect(loop + 100);
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    EXPECT_EQ(audio.activeEffectCount(), 1u);
    const EffectId next = audio.playEffect("click.mp3");
    // The ended one-shot's id is not given again: the loop had 1, the one-shot 2, and this play
    // gets 3.
    EXPECT_GT(next, once);
    EXPECT_NE(next, 0u);
}

// The shipped game never reads the call log: hours of play must not make it grow.
TEST_F(AudioTest, TheCallLogKeepsTheLatestCallsAndStaysBounded) {
    constexpr unsigned kPlays = 10 * Audio::kCallLimit;
    for (unsigned i = 0; i < kPlays; ++i) {
        m_audio.playEffect("Sparkle.mp3");
        // Checked after each play, because a log trimmed only now and then could pass the limit in
        // between and be short again at the end.
        ASSERT_LE(m_audio.calls().size(), Audio::kCallLimit);
    }
    const std::vector<AudioCall>& kept = m_audio.calls();
    // Allows old entries to be dropped in blocks, as long as at least half the limit is left.
    ASSERT_GE(kept.size(), Audio::kCallLimit / 2);
    // The latest ones, in order, with nothing missing between them.
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].id, kPlays - kept.size() + 1 + i);
}

}  // namespace
}  // namespace eng
