// MusicFeed: the music, streamed. The engine thread decodes the track a little at a time,
// resamples it to the output's rate and channels and keeps a ring of about half a second
// topped up; the mixer reads that ring on the audio thread. A looping track starts over at
// its end, seamlessly. A failure while decoding (a damaged or cut-short file) ends the feed:
// silence from there on, and the reason is told once, through fill()'s return.
// Made and destroyed on the engine thread; the mixer borrows it while it plays. Owns its
// decoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioDevice.hpp"
#include "audio/Mp3Decoder.hpp"
#include "audio/SpscRing.hpp"

namespace eng {

class MusicFeed {
public:
    // A track's MP3 file, in bytes: over an hour at the usual rates. A larger one is refused
    // from its size before it is opened, since opening reads it through once.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

    MusicFeed(std::unique_ptr<Mp3Decoder> decoder, bool loop, AudioFormat output);
    MusicFeed(const MusicFeed&) = delete;
    MusicFeed& operator=(const MusicFeed&) = delete;

    // Engine thread: decodes until the ring is full or the track is over. The reason the
    // track stopped early, the one time it does; nullopt otherwise.
    std::optional<std::string> fill();
    bool isOver() const { return m_over; }

    // Audio thread: up to `frames` output frames into `out`, unscaled; fewer when the ring
    // runs dry.
    std::size_t read(float* out, std::size_t frames);

    MusicFeed* next = nullptr;  // the mixer's list of feeds to hand back

private:
    bool decodeMore();

    std::unique_ptr<Mp3Decoder> m_decoder;
    bool m_loop;
    AudioFormat m_output;
    std::uint64_t m_step;  // input frames per output frame, 32.32 fixed point
    std::vector<std::int16_t> m_input;  // decoded frames, interleaved
    std::size_t m_inputFrames = 0;      // of them, valid
    std::uint64_t m_position = 0;       // into m_input, 32.32 fixed point
    bool m_decodedThisPass = false;     // a loop that decodes nothing at all must not spin
    bool m_over = false;
    bool m_told = false;
    SpscRing<float> m_ring;
};

}  // namespace eng
