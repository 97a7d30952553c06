#include "platform/FileSystem.hpp"

#include "base/Log.hpp"

#include <cstdlib>
#include <mutex>
#include <set>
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

// A NUL shows as "\0": the raw byte would cut the line short in any C-string consumer.
std::string inQuotes(std::string_view name) {
    std::string s = "\"";
    for (const char c : name) {
        if (c == '\0')
            s += "\\0";
        else
            s += c;
    }
    s += "\"";
    return s;
}

// Names already refused for leading out of the folder: a sound played on every tap or a
// picture asked for after each cache flush is reported once, not each time.
std::set<std::string, std::less<>> g_leadingOut;

// Whether `full`, with every link in it followed, still lies in `folder` (also resolved, so a
// folder that is itself reached through a link is fine). A path that cannot be resolved (a
// loop of links, a folder we may not look into) counts as outside.
bool staysInside(const std::filesystem::path& folder, const std::filesystem::path& full) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return false;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(full, ec);
    if (ec) return false;
    if (base.filename().empty()) base = base.parent_path();  // "dir/" ends in an empty part
    auto b = base.begin();
    for (auto r = resolved.begin(); b != base.end(); ++b, ++r) {
        if (r == resolved.end() || *r != *b) return false;
    }
    return true;
}

}  // namespace

void setAssetDirectory(const std::filesystem::path& directory) {
    std::lock_guard lock(g_mutex);
    g_assets = directory;
    g_leadingOut.clear();
}

std::filesystem::path assetDirectory() {
    std::lock_guard lock(g_mutex);
    return g_assets;
}

std::optional<std::filesystem::path> fullPathForAsset(std::string_view name) {
    const std::filesystem::path relative(name);
    // A NUL would end the name early for the system's calls, so what is opened is not what
    // was checked.
    bool refused = name.empty() || name.find('\0') != std::string_view::npos || relative.has_root_name() ||
                   relative.has_root_directory();
    for (const auto& part : relative) {
        if (part == "..") refused = true;
    }
    if (refused) {
        log("filesystem", "refusing asset name " + inQuotes(name));
        return std::nullopt;
    }
    const std::filesystem::path folder = assetDirectory();
    std::filesystem::path full = folder / relative;
    if (!staysInside(folder, full)) {
        bool first = false;
        {
            std::lock_guard lock(g_mutex);
            first = g_leadingOut.emplace(name).second;
        }
        if (first) log("filesystem", "refusing asset " + inQuotes(name) + ": it leads outside the asset folder");
        return std::nullopt;
    }
    return full;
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
    // A NUL would end the name early for the system's calls, as for an asset name.
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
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
