// The audio tests' sounds: the committed MP3 fixtures (made by make_fixtures.sh), copied into
// a test's asset folder under the names the test plays, and decoded straight from the file for
// the PCM a mix is checked against. A null device that keeps every block it mixes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "audio/Audio.hpp"
#include "audio/Mp3Decoder.hpp"
#include "audio/NullAudioDevice.hpp"
#include "base/Time.hpp"

namespace eng::testing {

inline std::filesystem::path audioFixture(const std::string& name) {
    return std::filesystem::path(LUMESCA_AUDIO_FIXTURES) / name;
}

inline std::string fixtureBytes(const std::string& name) {
    std::ifstream in(audioFixture(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline Clip decodedFixture(const std::string& name) {
    std::string reason;
    auto decoder = Mp3Decoder::openFile(audioFixture(name), reason);
    EXPECT_TRUE(decoder) << name << ": " << reason;
    if (!decoder) return {};
    auto clip = decodeClip(*decoder, 64u << 20, reason);
    EXPECT_TRUE(clip) << name << ": " << reason;
    return clip ? std::move(*clip) : Clip{};
}

// An Audio on a null device whose every mixed frame lands in `mixed`.
struct HeardAudio {
    explicit HeardAudio(AudioFormat format = {}) {
        auto device = std::make_unique<NullAudioDevice>(
            format, [this](const float* s, std::size_t frames) {
                mixed.insert(mixed.end(), s, s + frames * static_cast<std::size_t>(this->format.channels));
            });
        this->format = format;
        null = device.get();
        audio = std::make_unique<Audio>(std::move(device));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) audio->advance(kFrameSeconds);
    }
    std::uint64_t now() const { return null->framesMixed(); }

    AudioFormat format;
    std::vector<float> mixed;  // interleaved
    NullAudioDevice* null = nullptr;
    std::unique_ptr<Audio> audio;
};

}  // namespace eng::testing
