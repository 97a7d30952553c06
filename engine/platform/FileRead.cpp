#include "platform/FileRead.hpp"

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <system_error>

namespace eng {

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                         ReadFailure* failure) {
    if (failure) *failure = ReadFailure::unreadable;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    // stdio rather than a stream: a failing read reports an error instead of throwing.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    // The size of the file that was opened, not of whatever the name leads to by now.
    struct stat info {};
    if (::fstat(::fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > maxBytes) {
        if (failure) *failure = ReadFailure::tooLarge;
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char chunk[1 << 14];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        if (n > maxBytes - bytes.size()) {
            if (failure) *failure = ReadFailure::tooLarge;
            return std::nullopt;
        }
        bytes.append(chunk, n);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

std::string byteSizeText(std::uintmax_t bytes) {
    constexpr std::uintmax_t kKiB = 1024;
    constexpr std::uintmax_t kMiB = kKiB * kKiB;
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace eng
