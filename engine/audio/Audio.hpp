// The game's sound: short effects, any number at once, and one background music track.
// Headless there is no mixer: the facade keeps the state a mixer would have (which effects
// are playing or paused, the music, the two volumes) and records every call, in order, in a
// log that tests and the host stand-in read and clear. Nobody reads that log in the shipped
// game, so it is bounded: past kCallLimit records the oldest half is forgotten. The facade
// owns that state; files are named, never held.
//
// Effects: `playEffect` returns an id, counting from 1, that is never given out again (0 is
// never an id). Headless a clip has no length, so a one-shot effect is over as soon as it
// is played (recorded, never "playing"); a looping one plays until it is stopped. The
// effects volume applies to every effect, including those already playing.
// Music: `playMusic` starts a track from its beginning, replacing any other. `pauseMusic`
// holds it at its position, `resumeMusic` continues from there; resuming music that is not
// paused does nothing (the call is still recorded). `advance` moves the music position on.
// Volumes are clamped to [0, 1]; both start at 1.
//
// Files are looked for in the asset folder (platform/FileSystem.hpp). A file that is not
// there plays silently: it still gets its id, its state and its log record (found = false),
// and each such play logs one line, `audio: cannot open "x.mp3"`.
// Engine-thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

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

    // Moves playing music on by `seconds` (>= 0); the director calls this each step.
    void advance(double seconds);

    static constexpr std::size_t kCallLimit = 1024;
    // The calls so far, oldest first: every one since the log was last taken or cleared, as
    // long as there were no more than kCallLimit; else at least the latest kCallLimit / 2.
    const std::vector<AudioCall>& calls() const { return m_calls; }
    // Returns the calls so far and forgets them.
    std::vector<AudioCall> takeCalls();
    void clearCalls() { m_calls.clear(); }
    // Back to a fresh start: nothing playing, volumes 1, ids from 1, no calls recorded.
    void reset();

private:
    struct Effect {
        std::string file;
        bool loop = false;
        bool paused = false;
    };
    struct Music {
        std::string file;
        bool loop = true;
        bool paused = false;
        double position = 0;  // seconds
    };

    bool locate(std::string_view file) const;
    void record(AudioCall::Kind kind, std::string_view file = {}, bool loop = false, EffectId id = 0,
                bool found = true);

    std::map<EffectId, Effect> m_effects;  // looping effects until stopped
    std::optional<Music> m_music;
    EffectId m_nextId = 1;
    float m_effectsVolume = 1;
    float m_musicVolume = 1;
    std::vector<AudioCall> m_calls;
};

}  // namespace eng
