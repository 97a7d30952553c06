// Any bytes through the MP3 decoder, as an effect (decoded whole, under a cap) and as looping
// music (streamed, resampled, started over at its end): no crash, no hang, nothing decoded
// past the cap, and only formats the mixer can play.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "audio/Mp3Decoder.hpp"
#include "audio/MusicFeed.hpp"
#include "base/Log.hpp"

namespace {

constexpr std::size_t kCap = 1u << 20;  // bytes of decoded PCM

void check(const eng::Mp3Decoder& d) {
    if (d.rate() < 8000 || d.rate() > 48000 || (d.channels() != 1 && d.channels() != 2)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    std::string reason;
    if (auto decoder = eng::Mp3Decoder::openBytes(bytes, reason)) {
        check(*decoder);
        const auto clip = eng::decodeClip(*decoder, kCap, reason);
        if (clip && (clip->bytes() > kCap || clip->samples.empty() || clip->rate != decoder->rate())) std::abort();
    }
    if (auto decoder = eng::Mp3Decoder::openBytes(bytes, reason)) {
        check(*decoder);
        eng::MusicFeed music(std::move(decoder), true, eng::AudioFormat{});
        float out[2048];
        // Several rings' worth: a short stream loops many times over.
        for (int i = 0; i < 4 && !music.isOver(); ++i) {
            static_cast<void>(music.fill());
            while (music.read(out, 1024) > 0) {
            }
        }
    }
    return 0;
}
