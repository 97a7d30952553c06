// What the mixer makes of the game's calls, heard on the null device: each case plays the
// fixtures, steps frames, and the PCM mixed must be the decoded clips laid where they were
// played, at the volume in force, summed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "AudioFixtures.hpp"
#include "platform/FileSystem.hpp"
#include "support/LogCapture.hpp"
#include "support/ScratchDir.hpp"

namespace eng {
namespace {

using testing::HeardAudio;

struct Clips {
    Clip tone = testing::decodedFixture("tone.mp3");    // 0.25 s, 44.1 kHz mono
    Clip click = testing::decodedFixture("click.mp3");  // 0.03 s, 44.1 kHz mono
    Clip stereo = testing::decodedFixture("stereo22k.mp3");
};

// The mix a case should give: stereo at 44.1 kHz, as long as what was mixed.
struct Expected {
    std::vector<float> samples;

    explicit Expected(std::size_t frames) : samples(frames * 2, 0.0f) {}
    std::size_t frames() const { return samples.size() / 2; }
    // `clip` from its frame `from` on, laid at output frame `at` for `count` frames (to its
    // end, or with `loop` to the end of the mix), mono on both channels.
    Expected& lay(const Clip& clip, std::uint64_t at, float gain, std::size_t from = 0,
                  std::size_t count = std::numeric_limits<std::size_t>::max(), bool loop = false) {
        const std::size_t n = clip.frames();
        for (std::size_t i = 0; i < count && at + i < frames(); ++i) {
            std::size_t f = from + i;
            if (f >= n && !loop) break;
            f %= n;
            const std::size_t c = static_cast<std::size_t>(clip.channels);
            const float l = clip.samples[f * c] / 32768.0f;
            const float r = clip.samples[f * c + c - 1] / 32768.0f;
            samples[(at + i) * 2] += l * gain;
            samples[(at + i) * 2 + 1] += r * gain;
        }
        return *this;
    }
};

class Mixing : public ::testing::Test {
protected:
    void SetUp() override {
        setAssetDirectory(m_dir.path());
        for (const char* name : {"tone.mp3", "click.mp3", "stereo22k.mp3"})
            std::filesystem::copy_file(testing::audioFixture(name), m_dir.path() / name);
    }
    void TearDown() override { setAssetDirectory("assets"); }

    static void expectHeard(const HeardAudio& h, const Expected& e, const char* name) {
        ASSERT_EQ(h.mixed.size(), e.samples.size()) << name;
        int shown = 0;
        for (std::size_t i = 0; i < e.samples.size() && shown < 5; ++i)
            // A few steps of 16-bit PCM: a looping track decoded again after a seek differs
            // from its first pass in the last bit here and there.
            if (std::fabs(h.mixed[i] - e.samples[i]) > 1e-4f) {
                ADD_FAILURE() << name << ": frame " << i / 2 << " channel " << i % 2 << " is " << h.mixed[i]
                              << ", not " << e.samples[i];
                ++shown;
            }
    }

    testing::ScratchDir m_dir;
    testing::LogCapture m_log;
    Clips m_clips;
};

struct MixCase {
    const char* name;
    // Plays and steps on `h`; returns what should have been heard.
    std::function<Expected(HeardAudio& h, const Clips& c)> run;
};

const MixCase kMixCases[] = {
    {"one effect, over at its end",
     [](HeardAudio& h, const Clips& c) {
         const EffectId id = h.audio->playEffect("tone.mp3");
         h.frames(10);
         EXPECT_TRUE(h.audio->isEffectPlaying(id));  // 0.17 s into 0.25 s
         h.frames(10);
         EXPECT_FALSE(h.audio->isEffectPlaying(id));
         EXPECT_EQ(h.audio->activeEffectCount(), 0u);
         return Expected(h.now()).lay(c.tone, 0, 1.0f);
     }},
    {"two overlapping effects add up",
     [](HeardAudio& h, const Clips& c) {
         h.audio->playEffect("tone.mp3");
         h.frames(5);
         const auto at = h.now();
         h.audio->playEffect("click.mp3");
         h.frames(15);
         return Expected(h.now()).lay(c.tone, 0, 1.0f).lay(c.click, at, 1.0f);
     }},
    {"a looping effect starts over until stopped",
     [](HeardAudio& h, const Clips& c) {
         const EffectId id = h.audio->playEffect("click.mp3", true);
         h.frames(12);  // 0.2 s: the click six times and more
         EXPECT_TRUE(h.audio->isEffectPlaying(id));
         const auto stop = h.now();
         h.audio->stopEffect(id);
         h.frames(3);
         return Expected(h.now()).lay(c.click, 0, 1.0f, 0, stop, true);
     }},
    {"music under an effect, each at its own volume",
     [](HeardAudio& h, const Clips& c) {
         h.audio->setMusicVolume(0.5f);
         h.audio->setEffectsVolume(0.25f);
         h.audio->playMusic("tone.mp3");
         h.frames(3);
         const auto at = h.now();
         h.audio->playEffect("click.mp3");
         h.frames(30);  // the track loops twice over
         return Expected(h.now()).lay(c.tone, 0, 0.5f, 0, SIZE_MAX, true).lay(c.click, at, 0.25f);
     }},
    {"volume 0 is silent but takes the clip's time; 1 is the clip itself",
     [](HeardAudio& h, const Clips& c) {
         h.audio->setEffectsVolume(0);
         const EffectId quiet = h.audio->playEffect("tone.mp3");
         h.frames(6);
         EXPECT_TRUE(h.audio->isEffectPlaying(quiet));
         const auto loud = h.now();
         h.audio->setEffectsVolume(1);  // reaches the tone already playing
         h.frames(14);
         EXPECT_FALSE(h.audio->isEffectPlaying(quiet));
         return Expected(h.now()).lay(c.tone, loud, 1.0f, loud);
     }},
    {"one effect paused holds its place while the other plays on",
     [](HeardAudio& h, const Clips& c) {
         const EffectId tone = h.audio->playEffect("tone.mp3");
         h.audio->playEffect("click.mp3", true);
         h.frames(4);
         const auto paused = h.now();
         h.audio->pauseEffect(tone);
         h.frames(6);
         EXPECT_TRUE(h.audio->isEffectPaused(tone));
         const auto resumed = h.now();
         h.audio->resumeEffect(tone);
         h.frames(16);
         return Expected(h.now())
             .lay(c.click, 0, 1.0f, 0, SIZE_MAX, true)
             .lay(c.tone, 0, 1.0f, 0, paused)
             .lay(c.tone, resumed, 1.0f, paused);
     }},
    {"pause all holds every effect, resume all lets them go on; the music goes on",
     [](HeardAudio& h, const Clips& c) {
         h.audio->playMusic("click.mp3");
         h.audio->playEffect("tone.mp3");
         h.frames(4);
         const auto paused = h.now();
         h.audio->pauseAllEffects();
         h.frames(5);
         const auto resumed = h.now();
         h.audio->resumeAllEffects();
         h.frames(16);
         return Expected(h.now())
             .lay(c.click, 0, 1.0f, 0, SIZE_MAX, true)
             .lay(c.tone, 0, 1.0f, 0, paused)
             .lay(c.tone, resumed, 1.0f, paused);
     }},
    {"stop by id silences that one; an unknown id and id 0 change nothing",
     [](HeardAudio& h, const Clips& c) {
         const EffectId tone = h.audio->playEffect("tone.mp3");
         h.audio->playEffect("click.mp3", true);
         h.frames(3);
         for (const EffectId other : {EffectId{0}, EffectId{999}}) {
             h.audio->stopEffect(other);
             h.audio->pauseEffect(other);
             h.audio->resumeEffect(other);
         }
         h.frames(2);
         const auto stopped = h.now();
         h.audio->stopEffect(tone);
         h.frames(10);
         return Expected(h.now()).lay(c.click, 0, 1.0f, 0, SIZE_MAX, true).lay(c.tone, 0, 1.0f, 0, stopped);
     }},
    {"paused music holds its place; stopped, it is silent",
     [](HeardAudio& h, const Clips& c) {
         h.audio->playMusic("tone.mp3");
         h.frames(3);
         const auto paused = h.now();
         h.audio->pauseMusic();
         h.frames(4);
         const auto resumed = h.now();
         h.audio->resumeMusic();
         h.frames(5);
         const auto stopped = h.now();
         h.audio->stopMusic();
         h.frames(3);
         return Expected(h.now())
             .lay(c.tone, 0, 1.0f, 0, paused)
             .lay(c.tone, resumed, 1.0f, paused, stopped - resumed);
     }},
};

TEST_F(Mixing, EachCaseHearsTheDecodedClipsAtTheirVolumes) {
    for (const MixCase& mixCase : kMixCases) {
        HeardAudio h;
        const Expected expected = mixCase.run(h, m_clips);
        expectHeard(h, expected, mixCase.name);
    }
    EXPECT_TRUE(m_log.lines().empty()) << m_log.lines().front();
}

TEST_F(Mixing, TheNullDevicePullsWholeBlocksAsFramesStepAndNotWhilePaused) {
    HeardAudio h;
    h.frames(3);  // 3 x 735 frames: five blocks of 441
    EXPECT_EQ(h.now(), 5u * 441);
    h.frames(57);
    EXPECT_EQ(h.now(), 44100u);  // one second
    h.audio->pauseDevice();
    h.frames(30);
    EXPECT_EQ(h.now(), 44100u);
    h.audio->resumeDevice();
    h.frames(60);
    EXPECT_EQ(h.now(), 88200u);
    EXPECT_EQ(h.mixed.size(), 88200u * 2);
}

// The 22,050 Hz stereo clip on a 44,100 Hz output: twice as many frames, passing through
// each of its own frames on the even ones, left and right kept apart.
TEST_F(Mixing, AClipAtHalfTheRateIsResampledToTheOutput) {
    HeardAudio h;
    const EffectId id = h.audio->playEffect("stereo22k.mp3");
    h.frames(40);
    EXPECT_FALSE(h.audio->isEffectPlaying(id));
    const Clip& s = m_clips.stereo;
    ASSERT_EQ(s.channels, 2);
    std::size_t last = 0;
    for (std::size_t f = 0; f < h.mixed.size() / 2; ++f)
        if (h.mixed[f * 2] != 0.0f || h.mixed[f * 2 + 1] != 0.0f) last = f;
    EXPECT_NEAR(static_cast<double>(last), 2.0 * static_cast<double>(s.frames()), 2.0);
    for (std::size_t k = 0; k < s.frames(); k += 97) {
        EXPECT_NEAR(h.mixed[4 * k], s.samples[2 * k] / 32768.0f, 1e-6f) << k;
        EXPECT_NEAR(h.mixed[4 * k + 1], s.samples[2 * k + 1] / 32768.0f, 1e-6f) << k;
    }
    bool channelsDiffer = false;
    for (std::size_t i = 0; i + 1 < h.mixed.size(); i += 2) channelsDiffer |= h.mixed[i] != h.mixed[i + 1];
    EXPECT_TRUE(channelsDiffer);
}

// Without the files, nothing decodes and nothing is heard: the calls behave as they always
// have (a one-shot is over at once, a loop plays until stopped), so the game's own tests
// and the host's golden scripts see the same state.
TEST_F(Mixing, MissingFilesAreSilentAndKeepTheStateTheyAlwaysHad) {
    HeardAudio h;
    const EffectId once = h.audio->playEffect("gone.mp3");
    const EffectId loop = h.audio->playEffect("gone.mp3", true);
    h.audio->playMusic("gone music.mp3");
    EXPECT_FALSE(h.audio->isEffectPlaying(once));
    h.frames(30);
    EXPECT_TRUE(h.audio->isEffectPlaying(loop));
    EXPECT_TRUE(h.audio->isMusicPlaying());
    for (const float s : h.mixed) ASSERT_EQ(s, 0.0f);
    EXPECT_EQ(m_log.lines().size(), 3u);
}

// Loud voices together are clipped to full scale, never wrapped or spread past it.
TEST_F(Mixing, ASumPastFullScaleIsClipped) {
    HeardAudio h;
    for (int i = 0; i < 8; ++i) h.audio->playEffect("click.mp3");
    h.frames(3);
    float peak = 0;
    for (const float s : h.mixed) peak = std::max(peak, std::fabs(s));
    EXPECT_EQ(peak, 1.0f);
}

}  // namespace
}  // namespace eng
