#include "platform/FileWrite.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

namespace eng {
namespace {

constexpr int kNameAttempts = 16;

// A suffix that another writer in this process, another process or a planted file is
// unlikely to have taken; a clash only costs another attempt.
std::string uniqueSuffix() {
    static std::atomic<std::uint64_t> counter{0};
    static const std::uint64_t seed = [] {
        std::random_device rd;
        return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    }();
    const std::uint64_t n =
        seed ^ (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull) ^ static_cast<std::uint64_t>(::getpid());
    char text[24];
    std::snprintf(text, sizeof text, ".tmp-%016llx", static_cast<unsigned long long>(n));
    return text;
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rename is only durable once the folder's entry is on the storage too. A folder that
// cannot be synced (some file systems refuse) leaves the write as good as the system makes it.
void syncFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    static_cast<void>(::fsync(fd));
    ::close(fd);
}

bool fail(std::string* whyNot, int error) {
    if (whyNot) *whyNot = std::strerror(error);
    return false;
}

}  // namespace

bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes, std::string* whyNot) {
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temp = path;
        temp += uniqueSuffix();
        // Exclusive and never through a link: whatever already has the name is left alone.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return fail(whyNot, errno);
    }
    if (fd < 0) return fail(whyNot, EEXIST);

    // fsync before the rename: otherwise a power cut can leave the new name on empty data.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return fail(whyNot, error);
    }
    syncFolder(path);
    return true;
}

}  // namespace eng
