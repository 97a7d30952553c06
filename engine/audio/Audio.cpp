#include "audio/Audio.hpp"

#include "audio/Mp3Decoder.hpp"
#include "audio/NullAudioDevice.hpp"
#include "audio/Resampling.hpp"
#include "base/Log.hpp"
#include "platform/FileRead.hpp"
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

Audio::Audio() : Audio(std::make_unique<NullAudioDevice>()) {}

Audio::Audio(std::unique_ptr<AudioDevice> device) { openDevice(std::move(device)); }

Audio::~Audio() {
    m_device->close();
    m_mixer->shutDown([](Voice* v) { delete v; }, [](MusicFeed*) {});
}

bool Audio::openDevice(std::unique_ptr<AudioDevice> device) {
    m_mixer = std::make_unique<Mixer>(device->format());
    m_device = std::move(device);
    if (m_device->open(m_source)) return true;
    m_device = std::make_unique<NullAudioDevice>();
    m_mixer = std::make_unique<Mixer>(m_device->format());
    static_cast<void>(m_device->open(m_source));  // the null device always opens
    return false;
}

bool Audio::setDevice(std::unique_ptr<AudioDevice> device) {
    m_device->close();
    // Nothing mixes now: whatever the old mixer holds comes back here, to be let go.
    m_mixer->shutDown([](Voice* v) { delete v; }, [](MusicFeed*) {});
    m_feeds.clear();
    m_feed = nullptr;
    for (auto it = m_effects.begin(); it != m_effects.end();)
        it = it->second.sounding ? m_effects.erase(it) : std::next(it);
    const bool opened = openDevice(std::move(device));
    if (m_devicePaused) m_device->pause();
    send({MixerCommand::Kind::EffectsVolume, 0, m_effectsVolume});
    send({MixerCommand::Kind::MusicVolume, 0, m_musicVolume});
    startMusicFeed();
    if (m_music && m_music->paused) send({MixerCommand::Kind::PauseMusic});
    return opened;
}

void Audio::pauseDevice() {
    m_device->pause();
    m_devicePaused = true;
}

void Audio::resumeDevice() {
    m_device->resume();
    m_devicePaused = false;
}

void Audio::Source::mix(float* out, std::size_t frames) { m_audio.m_mixer->mix(out, frames); }

void Audio::Source::prepare() { m_audio.prepare(); }

void Audio::send(const MixerCommand& command) { m_mixer->send(command); }

void Audio::prepare() {
    m_mixer->collect(
        [this](Voice* v) {
            // A voice that ended by itself takes its effect with it; a stopped one is gone already.
            if (const auto it = m_effects.find(v->id); it != m_effects.end() && it->second.sounding) m_effects.erase(it);
            delete v;
        },
        [this](MusicFeed* f) {
            std::erase_if(m_feeds, [f](const std::unique_ptr<MusicFeed>& mine) { return mine.get() == f; });
        });
    if (m_feed)
        if (const auto reason = m_feed->fill()) eng::log("audio", "\"" + m_music->file + "\" " + *reason);
}

void Audio::startMusicFeed() {
    m_feed = nullptr;
    std::unique_ptr<Mp3Decoder> decoder;
    std::string reason;
    if (m_music && m_music->path) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(*m_music->path, ec);
        if (!ec && size > MusicFeed::kMaxFileBytes)
            reason = "is refused: over " + byteSizeText(MusicFeed::kMaxFileBytes);
        else
            decoder = Mp3Decoder::openFile(*m_music->path, reason);
        if (!decoder) eng::log("audio", "\"" + m_music->file + "\" " + reason);
    }
    if (!decoder) {
        send({MixerCommand::Kind::StopMusic});
        return;
    }
    m_feeds.push_back(std::make_unique<MusicFeed>(std::move(decoder), m_music->loop, m_mixer->format()));
    m_feed = m_feeds.back().get();
    if (const auto failed = m_feed->fill()) eng::log("audio", "\"" + m_music->file + "\" " + *failed);
    send({MixerCommand::Kind::PlayMusic, 0, 0, nullptr, m_feed});
}

std::optional<std::filesystem::path> Audio::locate(std::string_view file) const {
    if (!fullPathForAsset(file)) return std::nullopt;  // refused names are logged by the file system
    if (auto path = existingAssetPath(file)) return path;
    eng::log("audio", "cannot open \"" + std::string(file) + "\"");
    return std::nullopt;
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
    const auto path = locate(file);
    const EffectId id = m_nextId++;
    assert(id != 0 && "audio: effect ids ran out");
    std::shared_ptr<const Clip> clip = path ? m_clips.clip(file, *path) : nullptr;
    if (clip) {
        const Mixer& mixer = *m_mixer;
        auto* voice = new Voice{id, clip, loop, resampling::step(clip->rate, mixer.format().rate)};
        m_effects.emplace(id, Effect{std::string(file), loop, false, true});
        send({MixerCommand::Kind::Play, id, 0, voice});
    } else if (loop) {
        m_effects.emplace(id, Effect{std::string(file), loop, false, false});
    }
    record(AudioCall::Kind::PlayEffect, file, loop, id, path.has_value());
    return id;
}

void Audio::stopEffect(EffectId id) {
    if (const auto it = m_effects.find(id); it != m_effects.end()) {
        if (it->second.sounding) send({MixerCommand::Kind::Stop, id});
        m_effects.erase(it);
    }
    record(AudioCall::Kind::StopEffect, {}, false, id);
}

void Audio::stopAllEffects() {
    m_effects.clear();
    send({MixerCommand::Kind::StopAll});
    record(AudioCall::Kind::StopAllEffects);
}

void Audio::pauseAllEffects() {
    for (auto& [id, e] : m_effects) e.paused = true;
    send({MixerCommand::Kind::PauseAll});
    record(AudioCall::Kind::PauseAllEffects);
}

void Audio::resumeAllEffects() {
    for (auto& [id, e] : m_effects) e.paused = false;
    send({MixerCommand::Kind::ResumeAll});
    record(AudioCall::Kind::ResumeAllEffects);
}

void Audio::pauseEffect(EffectId id) {
    if (auto it = m_effects.find(id); it != m_effects.end()) {
        it->second.paused = true;
        if (it->second.sounding) send({MixerCommand::Kind::Pause, id});
    }
    record(AudioCall::Kind::PauseEffect, {}, false, id);
}

void Audio::resumeEffect(EffectId id) {
    if (auto it = m_effects.find(id); it != m_effects.end()) {
        it->second.paused = false;
        if (it->second.sounding) send({MixerCommand::Kind::Resume, id});
    }
    record(AudioCall::Kind::ResumeEffect, {}, false, id);
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    send({MixerCommand::Kind::EffectsVolume, 0, m_effectsVolume});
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
    auto path = locate(file);
    const bool found = path.has_value();
    m_music = Music{std::string(file), loop, false, 0.0, std::move(path)};
    startMusicFeed();
    record(AudioCall::Kind::PlayMusic, file, loop, 0, found);
}

void Audio::stopMusic() {
    m_music.reset();
    m_feed = nullptr;
    send({MixerCommand::Kind::StopMusic});
    record(AudioCall::Kind::StopMusic);
}

void Audio::pauseMusic() {
    if (m_music) {
        m_music->paused = true;
        send({MixerCommand::Kind::PauseMusic});
    }
    record(AudioCall::Kind::PauseMusic);
}

void Audio::resumeMusic() {
    if (m_music) {
        m_music->paused = false;  // a no-op unless paused: position is kept either way
        send({MixerCommand::Kind::ResumeMusic});
    }
    record(AudioCall::Kind::ResumeMusic);
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    send({MixerCommand::Kind::MusicVolume, 0, m_musicVolume});
    record(AudioCall::Kind::SetMusicVolume);
}

void Audio::advance(double seconds) {
    assert(seconds >= 0 && "audio: time does not run backwards");
    if (m_music && !m_music->paused) m_music->position += seconds;
    m_device->advance(seconds);
    prepare();
}

// Only the log is emptied; playing state, volumes and the id counter carry on, unlike in reset().
std::vector<AudioCall> Audio::takeCalls() { return std::exchange(m_calls, {}); }

void Audio::reset() {
    resumeDevice();
    send({MixerCommand::Kind::Clear});
    m_feed = nullptr;
    m_clips.clear();
    m_effects.clear();
    m_music.reset();
    m_nextId = 1;
    m_effectsVolume = 1;
    m_musicVolume = 1;
    m_calls.clear();
}

}  // namespace eng
