// Any bytes as the settings file: loaded without a crash, and whatever the store accepted
// is written back and read again to the very same file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "FuzzScratch.hpp"
#include "base/Log.hpp"
#include "platform/FileRead.hpp"
#include "storage/SettingsStore.hpp"

namespace {

std::filesystem::path g_folder;

void writeFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    // Each input flushes there twice.
    g_folder = lumesca::fuzz::scratchFolder("settings");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
    std::filesystem::create_directories(g_folder);
    const std::filesystem::path file = g_folder / std::string(eng::SettingsStore::kFileName);
    writeFile(file, data, size);

    eng::SettingsStore store;
    store.open(g_folder);
    static_cast<void>(store.entries());
    if (!store.flush()) std::abort();
    const std::optional<std::string> first = eng::readWholeFile(file, eng::SettingsStore::kMaxFileBytes);
    store.open(g_folder);
    if (!store.flush()) std::abort();
    const std::optional<std::string> second = eng::readWholeFile(file, eng::SettingsStore::kMaxFileBytes);
    if (!first || first != second) std::abort();
    return 0;
}
