#include "audio/Mixer.hpp"

#include "audio/Resampling.hpp"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace eng {
namespace {

constexpr std::size_t kChunkFrames = 256;

// Adds the voice at `gain` into `frames` frames of `out`; false once it has played its last
// frame (a looping voice never ends).
template <int In, int Out>
bool mixVoice(Voice& v, float* out, std::size_t frames, float gain) {
    const Clip& clip = *v.clip;
    const std::size_t length = clip.frames();
    const std::int16_t* s = clip.samples.data();
    const std::uint64_t end = static_cast<std::uint64_t>(length) << 32;
    for (std::size_t i = 0; i < frames; ++i) {
        if (v.position >= end) {
            if (!v.loop) return false;
            v.position %= end;
        }
        const std::size_t at = static_cast<std::size_t>(v.position >> 32);
        const std::size_t next = at + 1 < length ? at + 1 : (v.loop ? 0 : at);
        // At the clip's own rate the fraction is 0 and the frame is the clip's.
        const resampling::Frame f = resampling::between<In>(s + at * In, s + next * In, v.position);
        if constexpr (Out == 2) {
            out[i * 2] += f.left * gain;
            out[i * 2 + 1] += f.right * gain;
        } else {
            out[i] += (f.left + f.right) * 0.5f * gain;
        }
        v.position += v.step;
    }
    return v.loop || v.position < end;
}

template <int Out>
bool mixVoiceInto(Voice& v, float* out, std::size_t frames, float gain) {
    return v.clip->channels == 2 ? mixVoice<2, Out>(v, out, frames, gain) : mixVoice<1, Out>(v, out, frames, gain);
}

}  // namespace

Mixer::Mixer(AudioFormat format) : m_format(format), m_scratch(kChunkFrames * static_cast<std::size_t>(format.channels)) {
    assert(format.rate > 0 && (format.channels == 1 || format.channels == 2) && "mixer: a format no device plays");
}

// ---- engine thread

void Mixer::flushBacklog() {
    while (!m_backlog.empty() && m_commands.push(m_backlog.front())) m_backlog.pop_front();
}

void Mixer::send(const MixerCommand& command) {
    flushBacklog();
    if (!m_backlog.empty() || !m_commands.push(command)) m_backlog.push_back(command);
}

void Mixer::collect(const std::function<void(Voice*)>& voice, const std::function<void(MusicFeed*)>& feed) {
    flushBacklog();
    Retired r;
    while (m_retired.pop(r)) {
        if (r.voice) voice(r.voice);
        if (r.feed) feed(r.feed);
    }
}

void Mixer::shutDown(const std::function<void(Voice*)>& voice, const std::function<void(MusicFeed*)>& feed) {
    // No other thread is here now: the audio thread's side is ours to run.
    for (;;) {
        flushBacklog();
        MixerCommand c;
        bool any = false;
        while (m_commands.pop(c)) {
            apply(c);
            any = true;
        }
        if (!any && m_backlog.empty()) break;
    }
    apply({MixerCommand::Kind::Clear});
    while (m_waitingVoices || m_waitingFeeds) {
        flushRetired();
        collect(voice, feed);
    }
    collect(voice, feed);
}

// ---- audio thread

void Mixer::retire(Voice* v) {
    if (m_retired.push({v, nullptr})) return;
    v->next = m_waitingVoices;
    m_waitingVoices = v;
}

void Mixer::retire(MusicFeed* f) {
    if (m_retired.push({nullptr, f})) return;
    f->next = m_waitingFeeds;
    m_waitingFeeds = f;
}

void Mixer::flushRetired() {
    while (m_waitingVoices && m_retired.push({m_waitingVoices, nullptr})) m_waitingVoices = m_waitingVoices->next;
    while (m_waitingFeeds && m_retired.push({nullptr, m_waitingFeeds})) m_waitingFeeds = m_waitingFeeds->next;
}

void Mixer::retireAllVoices() {
    while (m_voices) {
        Voice* v = m_voices;
        m_voices = v->next;
        retire(v);
    }
}

void Mixer::apply(const MixerCommand& c) {
    using Kind = MixerCommand::Kind;
    switch (c.kind) {
        case Kind::Play:
            c.voice->next = m_voices;
            m_voices = c.voice;
            return;
        case Kind::Stop:
            for (Voice** link = &m_voices; *link; link = &(*link)->next) {
                if ((*link)->id != c.id) continue;
                Voice* v = *link;
                *link = v->next;
                retire(v);
                return;
            }
            return;
        case Kind::StopAll: retireAllVoices(); return;
        case Kind::Pause:
        case Kind::Resume:
            for (Voice* v = m_voices; v; v = v->next)
                if (v->id == c.id) v->paused = c.kind == Kind::Pause;
            return;
        case Kind::PauseAll:
        case Kind::ResumeAll:
            for (Voice* v = m_voices; v; v = v->next) v->paused = c.kind == Kind::PauseAll;
            return;
        case Kind::EffectsVolume: m_effectsVolume = c.value; return;
        case Kind::MusicVolume: m_musicVolume = c.value; return;
        case Kind::PlayMusic:
            if (m_music) retire(m_music);
            m_music = c.feed;
            m_musicPaused = false;
            return;
        case Kind::StopMusic:
            if (m_music) retire(m_music);
            m_music = nullptr;
            return;
        case Kind::PauseMusic: m_musicPaused = true; return;
        case Kind::ResumeMusic: m_musicPaused = false; return;
        case Kind::Clear:
            retireAllVoices();
            if (m_music) retire(m_music);
            m_music = nullptr;
            m_musicPaused = false;
            m_effectsVolume = 1;
            m_musicVolume = 1;
            return;
    }
}

void Mixer::mixChunk(float* out, std::size_t frames) {
    const std::size_t channels = static_cast<std::size_t>(m_format.channels);
    std::fill(out, out + frames * channels, 0.0f);
    if (m_music && !m_musicPaused) {
        const std::size_t got = m_music->read(m_scratch.data(), frames);
        for (std::size_t i = 0; i < got * channels; ++i) out[i] += m_scratch[i] * m_musicVolume;
    }
    for (Voice** link = &m_voices; *link;) {
        Voice* v = *link;
        const bool going = v->paused || (channels == 2 ? mixVoiceInto<2>(*v, out, frames, m_effectsVolume)
                                                       : mixVoiceInto<1>(*v, out, frames, m_effectsVolume));
        if (going) {
            link = &v->next;
        } else {
            *link = v->next;
            retire(v);
        }
    }
    for (std::size_t i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::mix(float* out, std::size_t frames) {
    flushRetired();
    MixerCommand c;
    while (m_commands.pop(c)) apply(c);
    const std::size_t channels = static_cast<std::size_t>(m_format.channels);
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = std::min(kChunkFrames, frames - done);
        mixChunk(out + done * channels, n);
        done += n;
    }
}

}  // namespace eng
