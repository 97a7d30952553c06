#include "audio/Mp3Decoder.hpp"

#include <mpg123.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

namespace eng {

// Where libmpg123 reads from: a file or borrowed bytes, behind its reader callbacks.
struct Mp3Decoder::Source {
    std::FILE* file = nullptr;
    std::span<const unsigned char> bytes;
    std::size_t at = 0;  // in bytes

    ~Source() {
        if (file) std::fclose(file);
    }

    ssize_t read(void* out, std::size_t count) {
        if (file) {
            const std::size_t n = std::fread(out, 1, count, file);
            if (n < count && std::ferror(file)) return -1;
            return static_cast<ssize_t>(n);
        }
        const std::size_t n = at < bytes.size() ? std::min(count, bytes.size() - at) : 0;
        if (n > 0) std::memcpy(out, bytes.data() + at, n);
        at += n;
        return static_cast<ssize_t>(n);
    }
    off_t seek(off_t offset, int whence) {
        if (file) {
            if (fseeko(file, offset, whence) != 0) return -1;
            return ftello(file);
        }
        off_t base = 0;
        if (whence == SEEK_CUR) base = static_cast<off_t>(at);
        if (whence == SEEK_END) base = static_cast<off_t>(bytes.size());
        // Past the end is allowed, as in a file: reads there find nothing.
        if (offset < -base || offset > std::numeric_limits<off_t>::max() - base) return -1;
        at = static_cast<std::size_t>(base + offset);
        return static_cast<off_t>(at);
    }
    // Up to `count` bytes from `offset`, the read position kept.
    std::size_t peek(off_t offset, unsigned char* out, std::size_t count) {
        const off_t here = seek(0, SEEK_CUR);
        if (here < 0 || seek(offset, SEEK_SET) != offset) return 0;
        const ssize_t n = read(out, count);
        seek(here, SEEK_SET);
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    off_t size() {
        const off_t here = seek(0, SEEK_CUR);
        const off_t end = seek(0, SEEK_END);
        seek(here, SEEK_SET);
        return end;
    }
};

namespace {

constexpr long kLowestRate = 8000;
constexpr long kHighestRate = 48000;

ssize_t readCallback(void* handle, void* out, std::size_t count) {
    return static_cast<Mp3Decoder::Source*>(handle)->read(out, count);
}

off_t seekCallback(void* handle, off_t offset, int whence) {
    return static_cast<Mp3Decoder::Source*>(handle)->seek(offset, whence);
}

// An MP3 file starts with its ID3 tag or with the sync bits of its first MPEG frame. Anything
// else is some other kind of file, which libmpg123 would otherwise search for a frame that
// happens to look right.
bool isFrameSync(const unsigned char* head, std::size_t n) { return n >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0; }

bool looksLikeMp3(const unsigned char* head, std::size_t n) {
    return (n >= 3 && std::memcmp(head, "ID3", 3) == 0) || isFrameSync(head, n);
}

// The longest MPEG audio frame, in samples: what an encoder's padding can add or take.
constexpr std::uint64_t kFrameSamples = 1152;

}  // namespace

std::unique_ptr<Mp3Decoder> Mp3Decoder::openFile(const std::filesystem::path& path, std::string& reason) {
    auto source = std::make_unique<Source>();
    source->file = std::fopen(path.c_str(), "rb");
    if (!source->file) {
        reason = "cannot be read";
        return nullptr;
    }
    return open(std::move(source), reason);
}

std::unique_ptr<Mp3Decoder> Mp3Decoder::openBytes(std::span<const unsigned char> bytes, std::string& reason) {
    auto source = std::make_unique<Source>();
    source->bytes = bytes;
    return open(std::move(source), reason);
}

std::unique_ptr<Mp3Decoder> Mp3Decoder::open(std::unique_ptr<Source> source, std::string& reason) {
    unsigned char head[4] = {};
    const ssize_t got = source->read(head, sizeof head);
    if (got < 0 || source->seek(0, SEEK_SET) != 0) {
        reason = "cannot be read";
        return nullptr;
    }
    if (!looksLikeMp3(head, static_cast<std::size_t>(got))) {
        reason = "is not an MP3 file";
        return nullptr;
    }

    std::unique_ptr<Mp3Decoder> d(new Mp3Decoder());
    d->m_source = std::move(source);
    int error = MPG123_OK;
    d->m_handle = mpg123_new(nullptr, &error);
    if (!d->m_handle) {
        reason = std::string("cannot be decoded (") + mpg123_plain_strerror(error) + ")";
        return nullptr;
    }
    mpg123_handle* h = d->m_handle;
    // Quiet, at the file's own rate (the mixer resamples), tags skipped rather than read
    // into memory, and one format for the whole stream.
    mpg123_param(h, MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2 | MPG123_NO_FRANKENSTEIN, 0);
    mpg123_format_none(h);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i)
        if (rates[i] >= kLowestRate && rates[i] <= kHighestRate)
            mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_replace_reader_handle(h, readCallback, seekCallback, nullptr) != MPG123_OK ||
        mpg123_open_handle(h, d->m_source.get()) != MPG123_OK) {
        reason = std::string("cannot be decoded (") + mpg123_strerror(h) + ")";
        return nullptr;
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    const int format = mpg123_getformat(h, &rate, &channels, &encoding);
    if (format == MPG123_DONE) {
        reason = "holds no sound";
        return nullptr;
    }
    if (format != MPG123_OK) {
        reason = std::string("is damaged (") + mpg123_strerror(h) + ")";
        return nullptr;
    }
    if (rate < kLowestRate || rate > kHighestRate || (channels != 1 && channels != 2) ||
        encoding != MPG123_ENC_SIGNED_16) {
        reason = "has a format that cannot be played (" + std::to_string(rate) + " Hz, " + std::to_string(channels) +
                 " channels)";
        return nullptr;
    }
    d->m_rate = static_cast<int>(rate);
    d->m_channels = channels;
    d->m_counted = d->hasLengthFrame();
    const off_t declared = mpg123_length(h);
    if (declared >= 0) d->m_declared = static_cast<std::uint64_t>(declared);
    // One pass over the frames (parsed, not decoded) gives the true length, and shows a
    // file cut short before a note of it is played.
    if (mpg123_scan(h) != MPG123_OK) {
        reason = std::string("is damaged (") + mpg123_strerror(h) + ")";
        return nullptr;
    }
    const off_t length = mpg123_length(h);
    if (length >= 0) d->m_length = static_cast<std::uint64_t>(length);
    if (d->m_counted && d->m_declared && d->m_length && *d->m_length + kFrameSamples < *d->m_declared) {
        reason = "is cut short (" + std::to_string(*d->m_length) + " of the " + std::to_string(*d->m_declared) +
                 " samples its header counts)";
        return nullptr;
    }
    return d;
}

Mp3Decoder::~Mp3Decoder() {
    if (m_handle) {
        mpg123_close(m_handle);
        mpg123_delete(m_handle);
    }
}

void Mp3Decoder::fail(std::string reason) {
    if (m_failure.empty()) m_failure = std::move(reason);
    m_ended = true;
}

std::size_t Mp3Decoder::read(std::int16_t* out, std::size_t maxFrames) {
    const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(m_channels);
    std::size_t frames = 0;
    while (!m_ended && frames < maxFrames) {
        std::size_t done = 0;
        auto* at = reinterpret_cast<unsigned char*>(out + frames * static_cast<std::size_t>(m_channels));
        const int result = mpg123_read(m_handle, at, (maxFrames - frames) * frameBytes, &done);
        frames += done / frameBytes;
        if (result == MPG123_DONE) {
            m_ended = true;
            if (endsInsideAFrame()) fail("is cut short");
        } else if (result == MPG123_NEW_FORMAT) {
            fail("is damaged (its format changes partway)");
        } else if (result != MPG123_OK) {
            fail(std::string("is damaged (") + mpg123_strerror(m_handle) + ")");
        } else if (done == 0) {
            fail("is damaged (decoding stalled)");
        }
    }
    return frames;
}

bool Mp3Decoder::hasLengthFrame() {
    // The encoder's count of frames is in a frame of its own ("Xing" or "Info") right after
    // the ID3 tag, if any; a length without it is only libmpg123's guess from the file size.
    unsigned char head[10] = {};
    off_t first = 0;
    if (m_source->peek(0, head, sizeof head) == sizeof head && std::memcmp(head, "ID3", 3) == 0) {
        first = 10 + ((head[6] & 0x7F) << 21 | (head[7] & 0x7F) << 14 | (head[8] & 0x7F) << 7 | (head[9] & 0x7F));
        if (head[5] & 0x10) first += 10;  // a footer
    }
    unsigned char frame[64] = {};
    const std::size_t n = m_source->peek(first, frame, sizeof frame);
    if (!isFrameSync(frame, n)) return false;
    for (std::size_t i = 4; i + 4 <= n; ++i)
        if (std::memcmp(frame + i, "Xing", 4) == 0 || std::memcmp(frame + i, "Info", 4) == 0) return true;
    return false;
}

bool Mp3Decoder::endsInsideAFrame() {
    // libmpg123 ends quietly at a frame the file stops in the middle of. What follows the
    // last whole frame tells: nothing, or a tag, in a whole file; the start of one more
    // frame in a file cut short.
    mpg123_frameinfo info{};
    const off_t last = mpg123_framepos(m_handle);
    if (last < 0 || mpg123_info(m_handle, &info) != MPG123_OK || info.framesize <= 0) return false;
    const off_t end = last + info.framesize;
    if (end >= m_source->size()) return false;
    unsigned char head[2] = {};
    return isFrameSync(head, m_source->peek(end, head, sizeof head));
}

bool Mp3Decoder::rewind() {
    if (failed()) return false;
    if (mpg123_seek(m_handle, 0, SEEK_SET) < 0) {
        fail(std::string("cannot loop (") + mpg123_strerror(m_handle) + ")");
        return false;
    }
    m_ended = false;
    return true;
}

std::optional<Clip> decodeClip(Mp3Decoder& decoder, std::size_t maxBytes, std::string& reason) {
    const std::size_t channels = static_cast<std::size_t>(decoder.channels());
    const std::size_t maxFrames = maxBytes / (channels * sizeof(std::int16_t));
    if (const auto length = decoder.declaredLength(); length && *length > maxFrames) {
        reason = "would take " + std::to_string(*length * channels * sizeof(std::int16_t)) +
                 " bytes decoded, more than the " + std::to_string(maxBytes) + " allowed";
        return std::nullopt;
    }
    Clip clip;
    clip.rate = decoder.rate();
    clip.channels = decoder.channels();
    // The header's length is only a hint: grow in steps, never past the cap.
    std::size_t reserve = decoder.length() ? static_cast<std::size_t>(*decoder.length()) : 0;
    clip.samples.reserve(std::min(reserve, maxFrames) * channels);
    constexpr std::size_t kStep = 4096;  // frames
    while (!decoder.atEnd()) {
        // One frame past the cap is room enough to see that the stream goes past it.
        const std::size_t have = clip.frames();
        const std::size_t want = std::min(kStep, maxFrames + 1 - have);
        clip.samples.resize((have + want) * channels);
        const std::size_t got = decoder.read(clip.samples.data() + have * channels, want);
        clip.samples.resize((have + got) * channels);
        if (clip.frames() > maxFrames) {
            reason = "decodes to more than the " + std::to_string(maxBytes) + " bytes allowed";
            return std::nullopt;
        }
    }
    if (decoder.failed()) {
        reason = decoder.failure();
        return std::nullopt;
    }
    if (clip.samples.empty()) {
        reason = "holds no sound";
        return std::nullopt;
    }
    clip.samples.shrink_to_fit();
    return clip;
}

}  // namespace eng
