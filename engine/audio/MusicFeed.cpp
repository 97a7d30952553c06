#include "audio/MusicFeed.hpp"

#include "audio/Resampling.hpp"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

namespace eng {
namespace {

constexpr std::size_t kInputFrames = 4096;   // decoded at a time
constexpr std::size_t kBatchFrames = 512;    // resampled at a time, before one write to the ring
constexpr double kAheadSeconds = 0.5;        // what the ring holds: many engine frames' worth

}  // namespace

MusicFeed::MusicFeed(std::unique_ptr<Mp3Decoder> decoder, bool loop, AudioFormat output)
    : m_decoder(std::move(decoder)),
      m_loop(loop),
      m_output(output),
      m_step(resampling::step(m_decoder->rate(), output.rate)),
      m_input(kInputFrames * static_cast<std::size_t>(m_decoder->channels())),
      m_ring(static_cast<std::size_t>(output.rate * kAheadSeconds) * static_cast<std::size_t>(output.channels)) {}

bool MusicFeed::decodeMore() {
    // Keep the frame being played (and what follows it) at the front, then decode behind it.
    const std::size_t channels = static_cast<std::size_t>(m_decoder->channels());
    const std::size_t from = std::min<std::size_t>(static_cast<std::size_t>(m_position >> 32), m_inputFrames);
    std::memmove(m_input.data(), m_input.data() + from * channels, (m_inputFrames - from) * channels * sizeof(std::int16_t));
    m_inputFrames -= from;
    m_position -= static_cast<std::uint64_t>(from) << 32;
    while (m_inputFrames < kInputFrames) {
        const std::size_t got =
            m_decoder->read(m_input.data() + m_inputFrames * channels, kInputFrames - m_inputFrames);
        m_inputFrames += got;
        if (got > 0) m_decodedThisPass = true;
        if (!m_decoder->atEnd()) continue;
        if (m_decoder->failed() || !m_loop || !m_decodedThisPass || !m_decoder->rewind()) return false;
        m_decodedThisPass = false;
    }
    return true;
}

std::optional<std::string> MusicFeed::fill() {
    const std::size_t in = static_cast<std::size_t>(m_decoder->channels());
    const std::size_t out = static_cast<std::size_t>(m_output.channels);
    float batch[kBatchFrames * 2];
    bool inputOver = false;
    while (!m_over) {
        const std::size_t room = std::min(kBatchFrames, m_ring.space() / out);
        if (room == 0) break;
        std::size_t n = 0;
        while (n < room) {
            const std::size_t at = static_cast<std::size_t>(m_position >> 32);
            if (at + 1 >= m_inputFrames) {
                if (inputOver || !decodeMore()) {
                    if (inputOver) break;
                    inputOver = true;
                }
                continue;
            }
            const std::int16_t* a = &m_input[at * in];
            const resampling::Frame f =
                in == 2 ? resampling::between<2>(a, a + 2, m_position) : resampling::between<1>(a, a + 1, m_position);
            if (out == 2) {
                batch[n * 2] = f.left;
                batch[n * 2 + 1] = f.right;
            } else {
                batch[n] = (f.left + f.right) * 0.5f;
            }
            ++n;
            m_position += m_step;
        }
        m_ring.write(batch, n * out);
        if (n < room) m_over = inputOver;
        if (n < room) break;
    }
    if (m_over && m_decoder->failed() && !m_told) {
        m_told = true;
        return m_decoder->failure();
    }
    if (m_over && !m_decodedThisPass && m_loop && !m_told && !m_decoder->failed()) {
        m_told = true;
        return std::string("holds no sound");
    }
    return std::nullopt;
}

std::size_t MusicFeed::read(float* out, std::size_t frames) {
    const std::size_t channels = static_cast<std::size_t>(m_output.channels);
    return m_ring.read(out, frames * channels) / channels;
}

}  // namespace eng
