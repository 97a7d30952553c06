// Where files live. Two folders matter: the asset folder, read-only, where every picture,
// particle file and sound is found by its bare name; and the writable folder, where the
// settings store and the saved share picture go. The host or a test sets both; by default
// assets are looked for in "assets" under the current directory, and the writable folder is
// the per-user data folder ($XDG_DATA_HOME/lumesca, else ~/.local/share/lumesca), created
// the first time a writable path is asked for.
//
// Names handed in come from game tables and the host; a name that could reach outside its
// folder (an absolute path, a ".." component, a NUL byte, and for the writable folder any
// separator) is refused with one log line rather than followed. An asset name is also
// resolved, links and all: one that leads out of the asset folder through a link is refused,
// logged once per name. Nothing here opens files.
// Safe on any thread: the host's callbacks flush settings from their own thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

void setAssetDirectory(const std::filesystem::path& directory);
std::filesystem::path assetDirectory();
// The asset's path under the asset folder, or nullopt (logged) for a name that is empty,
// absolute, has a ".." component or a NUL byte, or resolves through a link to somewhere
// outside the folder. Subfolders ("fonts/a.ttf") and links that stay inside are fine. Does
// not check that the file exists.
std::optional<std::filesystem::path> fullPathForAsset(std::string_view name);
// fullPathForAsset, and the file exists as a regular file. Refusals log; absence does not,
// so each caller logs its own "cannot open" line in its own subsystem.
std::optional<std::filesystem::path> existingAssetPath(std::string_view name);

// An empty path goes back to the per-user default.
void setWritableDirectory(const std::filesystem::path& directory);
std::filesystem::path writableDirectory();
// The file's path in the writable folder, creating the folder when missing (a failure to
// create it is logged; the path is still returned, and writing to it will fail and say so).
// nullopt (logged) for a name that is empty, ".", "..", or has a path separator or a NUL byte.
std::optional<std::filesystem::path> writablePath(std::string_view fileName);

}  // namespace eng
