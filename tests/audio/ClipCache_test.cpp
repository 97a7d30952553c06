#include <gtest/gtest.h>

#include "AudioFixtures.hpp"
#include "audio/ClipCache.hpp"
#include "platform/FileSystem.hpp"
#include "support/LogCapture.hpp"
#include "support/ScratchDir.hpp"

namespace eng {
namespace {

class ClipCaching : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"tone.mp3", "click.mp3", "stereo22k.mp3"})
            std::filesystem::copy_file(testing::audioFixture(name), m_dir.path() / name);
    }
    std::filesystem::path at(const char* name) const { return m_dir.path() / name; }

    testing::ScratchDir m_dir;
    testing::LogCapture m_log;
};

TEST_F(ClipCaching, AClipIsDecodedOnceAndTheOnePlayedLongestAgoGoesFirst) {
    ClipCache cache;
    const auto tone = cache.clip("tone.mp3", at("tone.mp3"));
    ASSERT_TRUE(tone);
    EXPECT_EQ(cache.clip("tone.mp3", at("tone.mp3")), tone);  // the same clip, not decoded again
    const auto click = cache.clip("click.mp3", at("click.mp3"));
    const auto stereo = cache.clip("stereo22k.mp3", at("stereo22k.mp3"));
    EXPECT_EQ(cache.bytes(), tone->bytes() + click->bytes() + stereo->bytes());

    // Room for the tone and one more: the tone played again is kept, the click goes.
    cache.clip("tone.mp3", at("tone.mp3"));
    cache.setLimit(tone->bytes() + stereo->bytes());
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.clip("tone.mp3", at("tone.mp3")), tone);
    const auto again = cache.clip("click.mp3", at("click.mp3"));  // decoded anew, the stereo clip goes
    ASSERT_TRUE(again);
    EXPECT_NE(again, click);
    EXPECT_LE(cache.bytes(), cache.limit());
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.clip("tone.mp3", at("tone.mp3")), tone);
    EXPECT_TRUE(m_log.lines().empty());
}

// A clip let go by the cache while a voice plays it plays to its end.
TEST_F(ClipCaching, AVoiceKeepsPlayingTheClipTheCacheLetGo) {
    setAssetDirectory(m_dir.path());
    testing::HeardAudio h;
    const Clip tone = testing::decodedFixture("tone.mp3");
    h.audio->clips().setLimit(tone.bytes());
    h.audio->playEffect("tone.mp3");
    h.frames(2);
    h.audio->playEffect("click.mp3");  // the tone leaves the cache
    EXPECT_EQ(h.audio->clips().size(), 1u);
    h.frames(18);
    for (std::size_t f = 3000; f < tone.frames(); f += 331)  // after the click
        ASSERT_NEAR(h.mixed[f * 2], tone.samples[f] / 32768.0f, 1e-5f) << f;
    setAssetDirectory("assets");
}

}  // namespace
}  // namespace eng
