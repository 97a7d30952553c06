#include "platform/FileWrite.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string_view>
#include <system_error>

namespace eng {
namespace {

constexpr int kNameAttempts = 16;
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempDigits = 16;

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
    static_assert(kTempDigits == 16, "the format below writes 16 digits");
    std::snprintf(text, sizeof text, ".tmp-%016llx", static_cast<unsigned long long>(n));
    return text;
}

// Whether `name` is one uniqueSuffix gives to a temporary of `target`: the target's name,
// ".tmp-" and 16 lower-case hex digits, exactly.
bool isTemporaryOf(std::string_view name, std::string_view target) {
    if (name.size() != target.size() + kTempMark.size() + kTempDigits) return false;
    if (name.substr(0, target.size()) != target || name.substr(target.size(), kTempMark.size()) != kTempMark)
        return false;
    for (const char c : name.substr(target.size() + kTempMark.size()))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// A write killed between creating its temporary and renaming it (phones kill apps during the
// share sheet) leaves that file for good, and a share picture is large. Before a file is
// written, such leftovers of earlier writes of it go. unlink takes a link itself, never what
// it leads to, and leaves a folder of that name alone. A folder that cannot be listed keeps
// its leftovers; the write goes ahead.
void removeStaleTemporaries(const std::filesystem::path& path) {
    const std::string target = path.filename().string();
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (isTemporaryOf(it->path().filename().string(), target)) ::unlink(it->path().c_str());
    }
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
    removeStaleTemporaries(path);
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
