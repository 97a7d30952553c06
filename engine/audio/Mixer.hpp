// Mixer: every effect and the music summed into the output's format, in float. Any number of
// voices at once, each at the effects volume, resampled (linearly) when its clip's rate is
// not the output's; the music at the music volume; a voice that is paused holds its place;
// the sum is clipped to [-1, 1].
//
// Two threads meet here, and never wait for each other. The engine thread sends commands
// (send) and takes back the voices and feeds the mixer is done with (collect); the device's
// audio thread runs mix(), which applies the commands sent so far, in order, then mixes. They
// pass through lock-free rings of fixed size: mix() holds no lock and allocates nothing, and
// voices and feeds are made and destroyed on the engine thread only. Should the audio thread
// fall behind (a device paused with the app), commands wait in a backlog on the engine side
// and go in order as room comes.
// The mixer borrows the voices and feeds sent to it until it hands them back.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

#include "audio/AudioDevice.hpp"
#include "audio/MusicFeed.hpp"
#include "audio/SpscRing.hpp"
#include "audio/Voice.hpp"

namespace eng {

struct MixerCommand {
    enum class Kind {
        Play,           // voice
        Stop,           // id; an id not playing changes nothing
        StopAll,
        Pause,          // id
        Resume,         // id
        PauseAll,
        ResumeAll,
        EffectsVolume,  // value, [0, 1]
        MusicVolume,    // value, [0, 1]
        PlayMusic,      // feed, replacing the music playing
        StopMusic,
        PauseMusic,
        ResumeMusic,
        Clear,          // everything stopped, volumes back to 1
    };
    Kind kind = Kind::Clear;
    unsigned id = 0;
    float value = 0;
    Voice* voice = nullptr;
    MusicFeed* feed = nullptr;
};

class Mixer {
public:
    explicit Mixer(AudioFormat format);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    AudioFormat format() const { return m_format; }

    // ---- engine thread
    void send(const MixerCommand& command);
    // Hands back, once each, every voice that ended or was stopped and every feed replaced or
    // stopped since the last call.
    void collect(const std::function<void(Voice*)>& voice, const std::function<void(MusicFeed*)>& feed);
    // With no device running mix() any more: applies what is still queued, stops everything
    // and hands it all back.
    void shutDown(const std::function<void(Voice*)>& voice, const std::function<void(MusicFeed*)>& feed);

    // ---- audio thread
    void mix(float* out, std::size_t frames);

private:
    struct Retired {
        Voice* voice = nullptr;
        MusicFeed* feed = nullptr;
    };
    void flushBacklog();
    void apply(const MixerCommand& command);
    void retire(Voice* voice);
    void retire(MusicFeed* feed);
    void retireAllVoices();
    void flushRetired();
    void mixChunk(float* out, std::size_t frames);

    const AudioFormat m_format;
    SpscRing<MixerCommand> m_commands{1024};
    std::deque<MixerCommand> m_backlog;  // engine thread
    SpscRing<Retired> m_retired{1024};

    // The audio thread's.
    Voice* m_voices = nullptr;  // playing or paused
    Voice* m_waitingVoices = nullptr;  // retired while the ring back was full
    MusicFeed* m_waitingFeeds = nullptr;
    MusicFeed* m_music = nullptr;
    bool m_musicPaused = false;
    float m_effectsVolume = 1;
    float m_musicVolume = 1;
    std::vector<float> m_scratch;  // one chunk of music, sized once
};

}  // namespace eng
