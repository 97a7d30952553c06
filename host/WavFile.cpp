#include "host/WavFile.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace lumesca::standin {

namespace {

constexpr std::uint16_t kFloatFormat = 3;  // WAVE_FORMAT_IEEE_FLOAT
constexpr std::size_t kHeaderBytes = 58;   // RIFF, fmt (18 bytes), fact, data headers

void put16(unsigned char* at, std::uint32_t v) {
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
}

void put32(unsigned char* at, std::uint32_t v) {
    put16(at, v);
    put16(at + 2, v >> 16);
}

std::array<unsigned char, kHeaderBytes> header(int rate, int channels, std::uint64_t frames) {
    // A file past 4 GiB cannot say its size: it says the most it can.
    const std::uint64_t bytes = frames * static_cast<std::uint64_t>(channels) * 4;
    const auto data = static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, 0xFFFFFFFFu - kHeaderBytes));
    std::array<unsigned char, kHeaderBytes> h{};
    unsigned char* p = h.data();
    std::copy_n("RIFF", 4, p);
    put32(p + 4, static_cast<std::uint32_t>(kHeaderBytes - 8) + data);
    std::copy_n("WAVEfmt ", 8, p + 8);
    put32(p + 16, 18);
    put16(p + 20, kFloatFormat);
    put16(p + 22, static_cast<std::uint32_t>(channels));
    put32(p + 24, static_cast<std::uint32_t>(rate));
    put32(p + 28, static_cast<std::uint32_t>(rate * channels * 4));
    put16(p + 32, static_cast<std::uint32_t>(channels * 4));
    put16(p + 34, 32);
    put16(p + 36, 0);
    std::copy_n("fact", 4, p + 38);
    put32(p + 42, 4);
    put32(p + 46, static_cast<std::uint32_t>(std::min<std::uint64_t>(frames, 0xFFFFFFFFu)));
    std::copy_n("data", 4, p + 50);
    put32(p + 54, data);
    return h;
}

}  // namespace

bool WavFile::open(const std::filesystem::path& path, int rate, int channels) {
    m_out.open(path, std::ios::binary | std::ios::trunc);
    if (!m_out) return false;
    m_channels = channels;
    m_frames = 0;
    const auto h = header(rate, channels, 0);
    m_out.write(reinterpret_cast<const char*>(h.data()), static_cast<std::streamsize>(h.size()));
    m_rate = rate;
    return static_cast<bool>(m_out);
}

void WavFile::write(const float* samples, std::size_t frames) {
    if (!m_out.is_open()) return;
    // Little-endian floats, whatever the machine's order.
    unsigned char bytes[4096];
    const std::size_t count = frames * static_cast<std::size_t>(m_channels);
    for (std::size_t done = 0; done < count;) {
        const std::size_t n = std::min(count - done, sizeof bytes / 4);
        for (std::size_t i = 0; i < n; ++i) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &samples[done + i], 4);
            put32(bytes + i * 4, bits);
        }
        m_out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(n * 4));
        done += n;
    }
    m_frames += frames;
}

bool WavFile::close() {
    if (!m_out.is_open()) return false;
    const auto h = header(m_rate, m_channels, m_frames);
    m_out.seekp(0);
    m_out.write(reinterpret_cast<const char*>(h.data()), static_cast<std::streamsize>(h.size()));
    const bool ok = static_cast<bool>(m_out);
    m_out.close();
    return ok && !m_out.fail();
}

}  // namespace lumesca::standin
