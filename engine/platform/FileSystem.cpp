#include "platform/FileSystem.hpp"

#include "base/Log.hpp"

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

namespace eng {
namespace {

std::mutex g_mutex;
std::filesystem::path g_assets = "assets";
std::filesystem::path g_writable;  // empty: the per-user default

std::filesystem::path defaultWritableDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "lumesca";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "lumesca";
    // No home at all (a bare service account): keep the data beside the process.
    return std::filesystem::path("lumesca-data");
}

std::string inQuotes(std::string_view name) {
    std::string s = "\"";
    s.append(name).append("\"");
    return s;
}

}  // namespace

void setAssetDirectory(const std::filesystem::path& directory) {
    std::lock_guard lock(g_mutex);
    g_assets = directory;
}

std::filesystem::path assetDirectory() {
    std::lock_guard lock(g_mutex);
    return g_assets;
}

std::optional<std::filesystem::path> fullPathForAsset(std::string_view name) {
    const std::filesystem::path relative(name);
    bool refused = name.empty() || relative.has_root_name() || relative.has_root_directory();
    for (const auto& part : relative) {
        if (part == "..") refused = true;
    }
    if (refused) {
        log("filesystem", "refusing asset name " + inQuotes(name));
        return std::nullopt;
    }
    return assetDirectory() / relative;
}

std::optional<std::filesystem::path> existingAssetPath(std::string_view name) {
    auto path = fullPathForAsset(name);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    return path;
}

void setWritableDirectory(const std::filesystem::path& directory) {
    std::lock_guard lock(g_mutex);
    g_writable = directory;
}

std::filesystem::path writableDirectory() {
    std::lock_guard lock(g_mutex);
    return g_writable.empty() ? defaultWritableDirectory() : g_writable;
}

std::optional<std::filesystem::path> writablePath(std::string_view fileName) {
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of("/\\") != std::string_view::npos) {
        log("filesystem", "refusing writable file name " + inQuotes(fileName));
        return std::nullopt;
    }
    const std::filesystem::path directory = writableDirectory();
    std::error_code ec;
    if (!std::filesystem::is_directory(directory, ec)) {
        std::filesystem::create_directories(directory, ec);
        if (ec) log("filesystem", "cannot create " + inQuotes(directory.string()) + ": " + ec.message());
    }
    return directory / std::string(fileName);
}

}  // namespace eng
