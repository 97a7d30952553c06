#include "audio/SdlAudioDevice.hpp"

#include <SDL.h>

#include <string>

#include "base/Log.hpp"

namespace eng {

void SdlAudioDevice::fill(void* self, std::uint8_t* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(device.m_format.channels);
    device.m_source->mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / frameBytes);
}

bool SdlAudioDevice::open(AudioSource& source) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        eng::log("audio", std::string("no sound output: ") + SDL_GetError());
        return false;
    }
    m_source = &source;
    SDL_AudioSpec want{};
    want.freq = m_format.rate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(m_format.channels);
    want.samples = 512;  // about 12 ms at 44.1 kHz
    want.callback = &SdlAudioDevice::fill;
    want.userdata = this;
    SDL_AudioSpec got{};
    // No changes allowed: SDL converts the mix to what the output plays.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (m_device == 0) {
        eng::log("audio", std::string("no sound output: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_source = nullptr;
        return false;
    }
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlAudioDevice::close() {
    if (m_device == 0) return;
    SDL_CloseAudioDevice(m_device);  // waits for a callback under way
    m_device = 0;
    m_source = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::pause() {
    if (m_device) SDL_PauseAudioDevice(m_device, 1);
}

void SdlAudioDevice::resume() {
    if (m_device) SDL_PauseAudioDevice(m_device, 0);
}

}  // namespace eng
