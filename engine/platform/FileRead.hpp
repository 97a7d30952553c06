// Reading a whole file into memory, for the loaders of pictures, particle descriptions and
// settings. A path that is missing, is not a regular file (a folder left where a file should
// be) or fails while being read gives nothing, and nothing here throws: a file damaged on the
// player's device must not take the game down. Nothing is logged either; each caller logs its
// own line in its own subsystem. The bytes belong to the caller. Safe on any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The file's bytes (a string used as a byte buffer), or nullopt.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace eng
