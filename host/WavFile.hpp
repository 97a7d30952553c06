// WavFile: a WAV file written as sound comes, for `--audio-out`: 32-bit float samples,
// interleaved, with the sizes in its header filled in when it is closed. Until then the file
// on disk says it is empty, so a run cut short leaves a file that opens, not a broken one.
// Owns the open file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace lumesca::standin {

class WavFile {
public:
    // false when the file cannot be created.
    [[nodiscard]] bool open(const std::filesystem::path& path, int rate, int channels);
    void write(const float* samples, std::size_t frames);
    // Fills in the sizes and closes; false if any write failed.
    [[nodiscard]] bool close();
    bool isOpen() const { return m_out.is_open(); }

private:
    std::ofstream m_out;
    int m_rate = 0;
    int m_channels = 0;
    std::uint64_t m_frames = 0;
};

}  // namespace lumesca::standin
