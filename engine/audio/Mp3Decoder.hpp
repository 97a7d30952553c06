// Mp3Decoder: one MP3 stream read through libmpg123 into 16-bit PCM at the stream's own rate
// and channel count. It reads a file as it goes (the music) or bytes held by the caller (the
// fuzz target); `decodeClip` turns a whole stream into a Clip (the effects).
//
// Whatever is wrong with a file is found here and told as a short reason ("is not an MP3
// file", "is cut short", ...) that the caller logs with the file's name: a stream that does
// not start with an ID3 tag or an MPEG frame, a format no phone plays (only 1 or 2 channels
// at 8 to 48 kHz are taken), an error while decoding, a last frame that the file ends inside,
// or fewer frames than the encoder counted in the file's header (found when it is opened). Nothing here throws, logs or prints: libmpg123 is kept quiet.
// The decoder owns its libmpg123 handle and, for a file, the open file; bytes are borrowed.
// One thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "audio/Clip.hpp"

struct mpg123_handle_struct;  // libmpg123's handle, kept out of this header

namespace eng {

class Mp3Decoder {
public:
    // nullptr, with the reason, when the stream cannot be opened or its first frame is bad.
    static std::unique_ptr<Mp3Decoder> openFile(const std::filesystem::path& path, std::string& reason);
    // `bytes` must outlive the decoder.
    static std::unique_ptr<Mp3Decoder> openBytes(std::span<const unsigned char> bytes, std::string& reason);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    int rate() const { return m_rate; }          // Hz, 8000 to 48000
    int channels() const { return m_channels; }  // 1 or 2
    // Frames the whole stream holds, counted over its frames when it was opened; nullopt if
    // it could not be.
    std::optional<std::uint64_t> length() const { return m_length; }
    // Frames as the header tells (or as libmpg123 guesses from the file's size), before
    // anything was counted: what a cap is checked against.
    std::optional<std::uint64_t> declaredLength() const { return m_declared; }

    // Decodes up to `maxFrames` frames into `out` (interleaved, room for maxFrames *
    // channels()). Fewer only at the end of the stream or on a failure; 0 once there.
    std::size_t read(std::int16_t* out, std::size_t maxFrames);
    bool atEnd() const { return m_ended; }
    // Set once decoding failed; the frames read before it are still good PCM.
    bool failed() const { return !m_failure.empty(); }
    const std::string& failure() const { return m_failure; }
    // Back to the first frame, for a loop. false (and failed()) if the stream cannot seek.
    bool rewind();

    struct Source;

private:
    Mp3Decoder() = default;
    static std::unique_ptr<Mp3Decoder> open(std::unique_ptr<Source> source, std::string& reason);
    void fail(std::string reason);
    bool endsInsideAFrame();
    bool hasLengthFrame();

    std::unique_ptr<Source> m_source;
    ::mpg123_handle_struct* m_handle = nullptr;
    int m_rate = 0;
    int m_channels = 0;
    std::optional<std::uint64_t> m_length;
    bool m_counted = false;  // m_declared is the encoder's count, not a guess
    std::optional<std::uint64_t> m_declared;
    bool m_ended = false;
    std::string m_failure;
};

// The whole stream as one clip. nullopt, with the reason, when the decoder fails, when the
// stream holds no sound at all, or when the clip would take more than `maxBytes`: that is
// refused from the header before anything is decoded, and again while decoding, should the
// header have said less than the stream holds.
std::optional<Clip> decodeClip(Mp3Decoder& decoder, std::size_t maxBytes, std::string& reason);

}  // namespace eng
