// The mixer on a device thread of its own: SDL's dummy driver pulls the mix in real time, as
// a sound card would, while this thread plays and stops effects. Nothing here is timed: the
// test only waits, with a generous deadline, for the audio thread to hand back the voices.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "AudioFixtures.hpp"
#include "audio/SdlAudioDevice.hpp"
#include "platform/FileSystem.hpp"
#include "support/LogCapture.hpp"
#include "support/ScratchDir.hpp"

namespace eng {
namespace {

TEST(SdlAudioDevice, TheAudioThreadPlaysEffectsToTheirEndAndHandsThemBack) {
    testing::ScratchDir dir;
    testing::LogCapture log;
    std::filesystem::copy_file(testing::audioFixture("click.mp3"), dir.path() / "click.mp3");
    std::filesystem::copy_file(testing::audioFixture("tone.mp3"), dir.path() / "tone.mp3");
    setAssetDirectory(dir.path());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        Audio audio(std::make_unique<SdlAudioDevice>());
        ASSERT_TRUE(log.lines().empty()) << log.lines().front();
        audio.playMusic("tone.mp3");
        const EffectId loop = audio.playEffect("tone.mp3", true);
        std::vector<EffectId> clicks;
        for (int i = 0; i < 50; ++i) clicks.push_back(audio.playEffect("click.mp3"));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        const auto anyPlaying = [&] {
            for (const EffectId id : clicks)
                if (audio.isEffectPlaying(id)) return true;
            return false;
        };
        while (anyPlaying() && std::chrono::steady_clock::now() < deadline) audio.advance(0);
        EXPECT_FALSE(anyPlaying()) << "the clicks never ended";
        EXPECT_TRUE(audio.isEffectPlaying(loop));
        audio.pauseDevice();
        audio.stopAllEffects();
        audio.resumeDevice();
        // Closing with voices and music still in the mixer lets them all go (the sanitizers
        // would see a leak or a late touch).
        audio.playEffect("tone.mp3", true);
    }
    unsetenv("SDL_AUDIODRIVER");
    setAssetDirectory("assets");
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace eng
