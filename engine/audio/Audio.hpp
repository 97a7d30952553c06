// The game's sound: short effects, any number at once, and one background music track,
// decoded from MP3 and mixed into a device (audio/AudioDevice.hpp). The facade keeps the state
// the game sees (which effects are playing or paused, the music, the two volumes) and
// records every call, in order, in a log that tests and the host stand-in read and clear.
// Nobody reads that log in the shipped game, so it is bounded: past kCallLimit records the
// oldest half is forgotten. The facade owns that state, its mixer, its device and the cache
// of decoded effects; files are named, never held.
//
// Effects: `playEffect` returns an id, counting from 1, that is never given out again (0 is
// never an id). An effect is decoded the first time it plays and kept (audio/ClipCache.hpp);
// it is playing until its clip has been mixed to its end, or, looping, until it is stopped.
// An effect with no sound (its file missing or bad) has no length: a one-shot is over as
// soon as it is played (recorded, never "playing"); a looping one is "playing", silently,
// until it is stopped. The effects volume applies to every effect, including those already
// playing.
// Music: `playMusic` starts a track from its beginning, replacing any other, streamed from
// its file as it plays. `pauseMusic` holds it at its position, `resumeMusic` continues from
// there; resuming music that is not paused does nothing (the call is still recorded).
// `advance` moves the music position on. Volumes are clamped to [0, 1]; both start at 1.
//
// Time: `advance` (the director calls it each step) lets the device have it: the null
// device, the default, mixes as many 10 ms blocks as the step covers, so what is heard, and
// when an effect is over, follow the frames and nothing else. `pauseDevice` and
// `resumeDevice` hold and restart the output itself, for the app going to the background;
// they are not game calls and are not recorded.
//
// Files are looked for in the asset folder (platform/FileSystem.hpp). A file that is not
// there plays silently: it still gets its id, its state and its log record (found = false),
// and each such play logs one line, `audio: cannot open "x.mp3"`. A file that is there but
// cannot be played (not an MP3, damaged, cut short, an unplayable format, too big to decode)
// is silent too, with one line saying why: for an effect the first time only, for the music
// at each play.
// Engine-thread only; the mixer runs on the device's thread (audio/Mixer.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioDevice.hpp"
#include "audio/ClipCache.hpp"
#include "audio/Mixer.hpp"

namespace eng {

using EffectId = unsigned;

struct AudioCall {
    enum class Kind {
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PauseAllEffects,
        ResumeAllEffects,
        PauseEffect,
        ResumeEffect,
        SetEffectsVolume,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        SetMusicVolume,
    };
    Kind kind;
    std::string file;         // play calls only
    bool loop = false;        // play calls only
    EffectId id = 0;          // the effect played or stopped; 0 for the others
    bool found = true;        // play calls: the file is in the asset folder
    float effectsVolume = 1;  // in force after the call, [0, 1]
    float musicVolume = 1;    // in force after the call, [0, 1]
    bool operator==(const AudioCall&) const = default;
};

const char* toString(AudioCall::Kind kind);

class Audio {
public:
    static Audio& instance();

    // On the null device, 44.1 kHz stereo.
    Audio();
    explicit Audio(std::unique_ptr<AudioDevice> device);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Plays on `device` from now on; the old one is closed first. Meant for start-up: what
    // the old device was playing is cut off (the facade's state stays, the music starts over
    // on the new device). false (logged by the device) when it cannot open: the null device
    // then takes its place.
    bool setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *m_device; }
    void pauseDevice();
    void resumeDevice();
    bool isDevicePaused() const { return m_devicePaused; }
    // The decoded effects kept.
    ClipCache& clips() { return m_clips; }

    EffectId playEffect(std::string_view file, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // One effect held and let go again; an id that is not playing (over, stopped, never given,
    // 0) changes nothing. Recorded either way, as a stop is.
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void setEffectsVolume(float volume);
    float effectsVolume() const { return m_effectsVolume; }
    bool isEffectPlaying(EffectId id) const;  // playing or paused, not stopped
    bool isEffectPaused(EffectId id) const;
    // The volume the effect plays at now; nullopt once it is over.
    std::optional<float> effectVolume(EffectId id) const;
    std::size_t activeEffectCount() const { return m_effects.size(); }

    void playMusic(std::string_view file, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);
    float musicVolume() const { return m_musicVolume; }
    bool isMusicPlaying() const { return m_music.has_value() && !m_music->paused; }
    bool isMusicPaused() const { return m_music.has_value() && m_music->paused; }
    // The track playing or paused; empty when none.
    std::string musicFile() const { return m_music ? m_music->file : std::string(); }
    // Seconds into the track (not wrapped at its end: headless tracks have no length).
    double musicPosition() const { return m_music ? m_music->position : 0.0; }

    // Moves playing music on by `seconds` (>= 0) and lets the device mix what that time
    // covers; the director calls this each step.
    void advance(double seconds);

    static constexpr std::size_t kCallLimit = 1024;
    // The calls so far, oldest first: every one since the log was last taken or cleared, as
    // long as there were no more than kCallLimit; else at least the latest kCallLimit / 2.
    const std::vector<AudioCall>& calls() const { return m_calls; }
    // Returns the calls so far and forgets them.
    std::vector<AudioCall> takeCalls();
    void clearCalls() { m_calls.clear(); }
    // Back to a fresh start: nothing playing, volumes 1, ids from 1, no calls recorded, no
    // clips kept. The device stays, playing.
    void reset();

private:
    struct Effect {
        std::string file;
        bool loop = false;
        bool paused = false;
        bool sounding = false;  // has a voice in the mixer, which says when it is over
    };
    // What the device pulls from: the mixer, and the engine thread's side of it.
    class Source final : public AudioSource {
    public:
        explicit Source(Audio& audio) : m_audio(audio) {}
        void mix(float* out, std::size_t frames) override;
        void prepare() override;

    private:
        Audio& m_audio;
    };
    struct Music {
        std::string file;
        bool loop = true;
        bool paused = false;
        double position = 0;  // seconds
        std::optional<std::filesystem::path> path;  // where it was found
    };

    std::optional<std::filesystem::path> locate(std::string_view file) const;
    void send(const MixerCommand& command);
    void startMusicFeed();
    bool openDevice(std::unique_ptr<AudioDevice> device);
    void prepare();
    void record(AudioCall::Kind kind, std::string_view file = {}, bool loop = false, EffectId id = 0,
                bool found = true);

    std::map<EffectId, Effect> m_effects;  // looping effects until stopped
    std::optional<Music> m_music;
    EffectId m_nextId = 1;
    float m_effectsVolume = 1;
    float m_musicVolume = 1;
    std::vector<AudioCall> m_calls;

    ClipCache m_clips;
    std::unique_ptr<Mixer> m_mixer;
    std::vector<std::unique_ptr<MusicFeed>> m_feeds;  // handed to the mixer, not yet back
    MusicFeed* m_feed = nullptr;                       // the one being filled, if any
    Source m_source{*this};
    std::unique_ptr<AudioDevice> m_device;
    bool m_devicePaused = false;
};

}  // namespace eng
