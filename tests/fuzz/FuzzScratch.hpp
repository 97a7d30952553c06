// The scratch folder of one fuzzer process: named after the fuzzer and the process, so that
// parallel runs never share one, and removed with everything in it when the process exits.
// Memory-backed when there is one: the inputs write files, and each flush of them syncs.
#pragma once

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace lumesca::fuzz {

// Call once, from LLVMFuzzerInitialize; the folder itself is not created here.
inline std::filesystem::path scratchFolder(const std::string& fuzzer) {
    static std::filesystem::path folder;
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    folder = base / ("lumesca-" + fuzzer + "-fuzz-" + std::to_string(::getpid()));
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return folder;
}

}  // namespace lumesca::fuzz
