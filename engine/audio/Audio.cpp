/*
 * Keeps looping effects and one music track as plain state and appends a record of each command to
 * a bounded log. Commands change the state first and call record() last, because record() stamps
 * the current volumes and a record must show those in force after the call. Play calls ask
 * locate() about the file beforehand, but the answer only goes into the record and does not stop
 * playback. Queries and advance() leave the log alone.
 */
#include "audio/Audio.hpp"

#include "base/Log.hpp"
#include "platform/FileSystem.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

namespace eng {
namespace {
// NaN counts as silence rather than spreading into every later record.
float clampVolume(float v) { return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; }
}  // namespace

const char* toString(AudioCall::Kind kind) {
    switch (kind) {
        case AudioCall::Kind::PlayEffect: return "playEffect";
        case AudioCall::Kind::StopEffect: return "stopEffect";
        case AudioCall::Kind::StopAllEffects: return "stopAllEffects";
        case AudioCall::Kind::PauseAllEffects: return "pauseAllEffects";
        case AudioCall::Kind::ResumeAllEffects: return "resumeAllEffects";
        case AudioCall::Kind::PauseEffect: return "pauseEffect";
        case AudioCall::Kind::ResumeEffect: return "resumeEffect";
        case AudioCall::Kind::SetEffectsVolume: return "setEffectsVolume";
        case AudioCall::Kind::PlayMusic: return "playMusic";
        case AudioCall::Kind::StopMusic: return "stopMusic";
        case AudioCall::Kind::PauseMusic: return "pauseMusic";
        case AudioCall::Kind::ResumeMusic: return "resumeMusic";
        case AudioCall::Kind::SetMusicVolume: return "setMusicVolume";
    }
    // Reached only by a value outside the enumeration; having no default case lets compilers warn
    // when a new kind lacks a name.
    return "?";
}

Audio& Audio::instance() {
    // Never destroyed, like every engine singleton (see base/Ref.hpp).
    static Audio& audio = *new Audio();
    return audio;
}

bool Audio::locate(std::string_view file) const {
    if (!fullPathForAsset(file)) return false;  // refused names are logged by the file system
    if (existingAssetPath(file)) return true;
    eng::log("audio", "cannot open \"" + std::string(file) + "\"");
    return false;
}

// Trimming comes before the append: with 1024 records held, the next call drops the oldest 512 and
// leaves 513, so the log never grows past kCallLimit.
void Audio::record(AudioCall::Kind kind, std::string_view file, bool loop, EffectId id, bool found) {
    // Half at a time, so a game that plays for hours pays one move per kCallLimit / 2 calls.
    if (m_calls.size() >= kCallLimit)
        m_calls.erase(m_calls.begin(), m_calls.begin() + static_cast<std::ptrdiff_t>(kCallLimit / 2));
    m_calls.push_back({kind, std::string(file), loop, id, found, m_effectsVolume, m_musicVolume});
}

EffectId Audio::playEffect(std::string_view file, bool loop) {
    const bool found = locate(file);
    const EffectId id = m_nextId++;
    // Ids start at 1, so 0 can come up only after the unsigned counter has wrapped round.
    assert(id != 0 && "audio: effect ids ran out");
    // A one-shot leaves no entry, so later stop, pause or resume calls on its id find nothing and
    // are merely recorded.
    if (loop) m_effects.emplace(id, Effect{std::string(file), loop, false});
    record(AudioCall::Kind::PlayEffect, file, loop, id, found);
    return id;
}

void Audio::stopEffect(EffectId id) {
    m_effects.erase(id);
    record(AudioCall::Kind::StopEffect, {}, false, id);
}

void Audio::stopAllEffects() {
    m_effects.clear();
    record(AudioCall::Kind::StopAllEffects);
}

void Audio::pauseAllEffects() {
    // Marks only the loops present now; one started afterwards begins unpaused.
    for (auto& [id, e] : m_effects) e.paused = true;
    record(AudioCall::Kind::PauseAllEffects);
}

void Audio::resumeAllEffects() {
    // Also lets go effects held singly by pauseEffect(), since both kinds of pause share one flag.
    for (auto& [id, e] : m_effects) e.paused = false;
    record(AudioCall::Kind::ResumeAllEffects);
}

void Audio::pauseEffect(EffectId id) {
    if (auto it = m_effects.find(id); it != m_effects.end()) it->second.paused = true;
    record(AudioCall::Kind::PauseEffect, {}, false, id);
}

void Audio::resumeEffect(EffectId id) {
    if (auto it = m_effects.find(id); it != m_effects.end()) it->second.paused = false;
    record(AudioCall::Kind::ResumeEffect, {}, false, id);
}

void Audio::setEffectsVolume(float volume) {
    // Clamped before recording, so 1.5 is stored and logged as 1, and -0.2 or NaN as 0.
    m_effectsVolume = clampVolume(volume);
    record(AudioCall::Kind::SetEffectsVolume);
}

bool Audio::isEffectPlaying(EffectId id) const { return m_effects.contains(id); }

bool Audio::isEffectPaused(EffectId id) const {
    const auto it = m_effects.find(id);
    return it != m_effects.end() && it->second.paused;
}

std::optional<float> Audio::effectVolume(EffectId id) const {
    if (!m_effects.contains(id)) return std::nullopt;
    return m_effectsVolume;  // one volume for all effects, so a change reaches playing ones
}

void Audio::playMusic(std::string_view file, bool loop) {
    const bool found = locate(file);
    // Replaces the whole track state, so playing the same file again restarts it at 0 and drops a
    // pause.
    m_music = Music{std::string(file), loop, false, 0.0};
    record(AudioCall::Kind::PlayMusic, file, loop, 0, found);
}

void Audio::stopMusic() {
    m_music.reset();
    record(AudioCall::Kind::StopMusic);
}

void Audio::pauseMusic() {
    if (m_music) m_music->paused = true;
    record(AudioCall::Kind::PauseMusic);
}

void Audio::resumeMusic() {
    if (m_music) m_music->paused = false;  // a no-op unless paused: position is kept either way
    record(AudioCall::Kind::ResumeMusic);
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    record(AudioCall::Kind::SetMusicVolume);
}

void Audio::advance(double seconds) {
    assert(seconds >= 0 && "audio: time does not run backwards");
    // A paused track ignores passing time, which is what lets resumeMusic() clear the flag and
    // carry on from the held position.
    if (m_music && !m_music->paused) m_music->position += seconds;
}

// Only the log is emptied; playing state, volumes and the id counter carry on, unlike in reset().
std::vector<AudioCall> Audio::takeCalls() { return std::exchange(m_calls, {}); }

// Ids restart at 1, so an id kept from before the reset may name a different effect afterwards.
void Audio::reset() {
    m_effects.clear();
    m_music.reset();
    m_nextId = 1;
    m_effectsVolume = 1;
    m_musicVolume = 1;
    m_calls.clear();
}

}  // namespace eng
