// SdlAudioDevice: the mix played on the Linux machine's sound output through SDL2, for
// `lumesca-host --audio` (and the window). SDL's audio thread calls back for each buffer and
// the mixer fills it there; SDL converts to whatever the output takes. SDL_AUDIODRIVER picks
// the driver ("dummy" plays nowhere, in real time, with no sound card).
// Its own library target, eng_audio_sdl, beside the audio layer: only the host links it, so
// neither the engine's umbrella nor the phone's library carries SDL. Owns its SDL audio
// device and its share of SDL's audio subsystem; borrows its source.
#pragma once

#include <cstdint>

#include "audio/AudioDevice.hpp"

namespace eng {

class SdlAudioDevice final : public AudioDevice {
public:
    explicit SdlAudioDevice(AudioFormat format = {}) : m_format(format) {}
    ~SdlAudioDevice() override { close(); }
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    AudioFormat format() const override { return m_format; }
    // false, with one log line (`audio: no sound output: ...`), when SDL has no output.
    bool open(AudioSource& source) override;
    void close() override;
    void pause() override;
    void resume() override;
    void advance(double /*seconds*/) override {}  // SDL's own thread keeps the time

private:
    static void fill(void* self, std::uint8_t* stream, int bytes);

    AudioFormat m_format;
    AudioSource* m_source = nullptr;
    std::uint32_t m_device = 0;  // SDL_AudioDeviceID; 0 while closed
};

}  // namespace eng
