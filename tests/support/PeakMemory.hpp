// PeakMemory: how far a piece of work raises the resident memory of the process, measured in a
// child process (forked for the call), so the peaks of earlier tests cannot hide a new one.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>

namespace eng::testing {

// Kibibytes by which `work` raised the high-water mark of resident memory; -1 when the child
// did not finish normally (it crashed, or could not be started).
inline std::int64_t peakGrowthKiB(const std::function<void()>& work) {
    int channel[2];
    if (::pipe(channel) != 0) return -1;
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::close(channel[0]);
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        work();
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        const std::int64_t growth = std::int64_t{after.ru_maxrss} - before.ru_maxrss;
        const bool sent = ::write(channel[1], &growth, sizeof growth) == static_cast<ssize_t>(sizeof growth);
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::int64_t growth = -1;
    const bool got = ::read(channel[0], &growth, sizeof growth) == static_cast<ssize_t>(sizeof growth);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return got && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? growth : -1;
}

}  // namespace eng::testing
