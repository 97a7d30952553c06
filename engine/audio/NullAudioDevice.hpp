// NullAudioDevice: the device that plays nothing and hears everything. It has no clock of its
// own: as the engine's frames step it pulls the mix in fixed blocks of 10 ms, as many as the
// time stepped covers, on the engine thread. The same steps give the same samples, so tests
// can check them, and a sink given at construction gets every block (the host writes them to
// a WAV file). The default device of the facade. Owns its block buffer; borrows its source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "audio/AudioDevice.hpp"

namespace eng {

class NullAudioDevice final : public AudioDevice {
public:
    // Each block as it is mixed: `frames` frames of format().channels floats.
    using Sink = std::function<void(const float* samples, std::size_t frames)>;

    explicit NullAudioDevice(AudioFormat format = {}, Sink sink = {});

    AudioFormat format() const override { return m_format; }
    bool open(AudioSource& source) override;
    void close() override { m_source = nullptr; }
    void pause() override { m_paused = true; }
    void resume() override { m_paused = false; }
    void advance(double seconds) override;

    bool isPaused() const { return m_paused; }
    std::size_t blockFrames() const { return m_block.size() / static_cast<std::size_t>(m_format.channels); }
    std::uint64_t framesMixed() const { return m_blocks * blockFrames(); }

private:
    AudioFormat m_format;
    Sink m_sink;
    AudioSource* m_source = nullptr;
    std::vector<float> m_block;
    double m_seconds = 0;       // stepped while open and playing
    std::uint64_t m_blocks = 0;  // pulled so far
    bool m_paused = false;
};

}  // namespace eng
