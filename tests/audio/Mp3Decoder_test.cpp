// Files that are not good MP3s, as a damaged phone or a hostile one could hold them: each
// plays silently with one log line saying why, as an effect and as the music, and nothing
// crashes or reads out of bounds (the suite runs under the sanitizers too).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "AudioFixtures.hpp"
#include "platform/FileSystem.hpp"
#include "support/LogCapture.hpp"
#include "support/ScratchDir.hpp"

namespace eng {
namespace {

// The tone with its header's frame count (in the LAME/Xing frame at its start) made huge: a
// few kilobytes that claim hours of sound.
std::string withHugeDeclaredLength(std::string bytes) {
    std::size_t at = bytes.find("Info");
    if (at == std::string::npos) at = bytes.find("Xing");
    EXPECT_NE(at, std::string::npos);
    const unsigned char frames[4] = {0x7F, 0xFF, 0xFF, 0xFF};
    std::memcpy(&bytes[at + 8], frames, 4);  // after the tag's name and its flags
    return bytes;
}

// An ID3 tag that says it runs on for 256 MB.
std::string withHugeTag(const std::string& bytes) {
    return std::string("ID3\x04\x00\x00\x7F\x7F\x7F\x7F", 10) + bytes;
}

struct BadFile {
    const char* name;
    std::string bytes;
    const char* reason;  // in the log line
};

std::vector<BadFile> badFiles() {
    const std::string tone = testing::fixtureBytes("tone.mp3");
    return {
        {"cut short", tone.substr(0, tone.size() * 2 / 3), "is cut short"},
        {"cut inside its first frame", tone.substr(0, 30), "holds no sound"},
        {"empty", "", "is not an MP3 file"},
        {"a picture", std::string("\x89PNG\r\n\x1a\n", 8) + tone, "is not an MP3 file"},
        {"text", "this is not a sound at all, just words", "is not an MP3 file"},
        {"a tag and nothing else", "ID3", "holds no sound"},
        {"a huge declared length", withHugeDeclaredLength(tone), "samples its header counts"},
        {"a tag declaring 256 MB", withHugeTag(tone), "holds no sound"},
        {"sync bits and noise", std::string("\xFF\xFB") + std::string(3000, '\x5A'), "audio: \""},
    };
}

class BadMp3 : public ::testing::Test {
protected:
    void SetUp() override { setAssetDirectory(m_dir.path()); }
    void TearDown() override { setAssetDirectory("assets"); }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(m_dir.path() / name, std::ios::binary) << bytes;
    }

    testing::ScratchDir m_dir;
    testing::LogCapture m_log;
};

TEST_F(BadMp3, EachIsSilentWithOneLineAsAnEffectAndAsTheMusic) {
    for (const BadFile& bad : badFiles()) {
        SCOPED_TRACE(bad.name);
        write("bad.mp3", bad.bytes);
        testing::HeardAudio h;
        const EffectId once = h.audio->playEffect("bad.mp3");
        EXPECT_FALSE(h.audio->isEffectPlaying(once));  // no sound, no length
        h.audio->playEffect("bad.mp3");  // known bad now: no second line, no second try
        h.frames(20);
        ASSERT_EQ(m_log.lines().size(), 1u);
        EXPECT_NE(m_log.lines()[0].find("audio: \"bad.mp3\" "), std::string::npos) << m_log.lines()[0];
        EXPECT_NE(m_log.lines()[0].find(bad.reason), std::string::npos) << m_log.lines()[0];
        m_log.clear();

        h.audio->playMusic("bad.mp3");
        h.frames(20);
        EXPECT_TRUE(h.audio->isMusicPlaying());  // as the game sees it, silently
        EXPECT_EQ(m_log.lines().size(), 1u);
        m_log.clear();
        for (const float s : h.mixed) ASSERT_EQ(s, 0.0f);
    }
}

// The cap is kept from the header: a clip that would pass it is refused before decoding,
// with the size it would have taken.
TEST_F(BadMp3, AClipOverTheCapIsRefusedFromItsHeader) {
    std::filesystem::copy_file(testing::audioFixture("tone.mp3"), m_dir.path() / "tone.mp3");
    testing::HeardAudio h;
    h.audio->clips().setLimit(20000);  // the tone takes 22,050 bytes decoded
    h.audio->playEffect("tone.mp3");
    ASSERT_EQ(m_log.lines().size(), 1u);
    EXPECT_EQ(m_log.lines()[0], "audio: \"tone.mp3\" would take 22050 bytes decoded, more than the 20000 allowed");
    EXPECT_EQ(h.audio->clips().bytes(), 0u);
}

// Files far larger than any sound of the game are refused from their size, unread: 9 MiB
// as an effect, 65 MiB as the music (holes, so the test writes nothing).
TEST_F(BadMp3, FilesPastTheirSizeCapAreRefusedFromTheirSize) {
    std::filesystem::copy_file(testing::audioFixture("tone.mp3"), m_dir.path() / "big.mp3");
    std::filesystem::resize_file(m_dir.path() / "big.mp3", std::uintmax_t{9} << 20);
    std::filesystem::copy_file(testing::audioFixture("tone.mp3"), m_dir.path() / "long.mp3");
    std::filesystem::resize_file(m_dir.path() / "long.mp3", std::uintmax_t{65} << 20);
    testing::HeardAudio h;
    EXPECT_FALSE(h.audio->isEffectPlaying(h.audio->playEffect("big.mp3")));
    h.audio->playMusic("long.mp3");
    h.frames(10);
    EXPECT_EQ(m_log.lines(), (std::vector<std::string>{"audio: \"big.mp3\" is refused: over 8 MiB",
                                                       "audio: \"long.mp3\" is refused: over 64 MiB"}));
    for (const float s : h.mixed) ASSERT_EQ(s, 0.0f);
}

TEST(Mp3Decoding, TheFixturesDecodeToTheirRatesChannelsAndLengths) {
    struct Case {
        const char* file;
        int rate;
        int channels;
        double seconds;
    };
    for (const Case c : {Case{"tone.mp3", 44100, 1, 0.25}, Case{"click.mp3", 44100, 1, 0.03},
                         Case{"stereo22k.mp3", 22050, 2, 0.3}}) {
        const Clip clip = testing::decodedFixture(c.file);
        EXPECT_EQ(clip.rate, c.rate) << c.file;
        EXPECT_EQ(clip.channels, c.channels) << c.file;
        // The encoder's delay and padding may add up to two frames of 1152 samples.
        EXPECT_NEAR(static_cast<double>(clip.frames()), c.seconds * c.rate, 2304.0) << c.file;
        int peak = 0;
        for (const std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 5000) << c.file;  // a sound, not silence
    }
}

}  // namespace
}  // namespace eng
