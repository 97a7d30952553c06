#include "audio/NullAudioDevice.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace eng {

NullAudioDevice::NullAudioDevice(AudioFormat format, Sink sink) : m_format(format), m_sink(std::move(sink)) {
    assert(format.rate > 0 && (format.channels == 1 || format.channels == 2) && "audio: a format no device plays");
    const std::size_t frames = static_cast<std::size_t>(std::max(1, format.rate / 100));
    m_block.resize(frames * static_cast<std::size_t>(format.channels));
}

bool NullAudioDevice::open(AudioSource& source) {
    m_source = &source;
    return true;
}

void NullAudioDevice::advance(double seconds) {
    if (!m_source || m_paused) return;
    m_seconds += seconds;
    // A hair over the exact product counts as the whole block: a frame's length in float
    // (1/60 s) is a trifle long, never short, and the blocks due must not depend on it.
    const double blocks = std::floor(m_seconds * m_format.rate / static_cast<double>(blockFrames()) + 1e-6);
    while (static_cast<double>(m_blocks) < blocks) {
        m_source->prepare();
        m_source->mix(m_block.data(), blockFrames());
        ++m_blocks;
        if (m_sink) m_sink(m_block.data(), blockFrames());
    }
}

}  // namespace eng
