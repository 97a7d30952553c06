// Reading a whole file into memory, for the loaders of pictures, particle descriptions, sounds
// and settings. A path that is missing, is not a regular file (a folder left where a file
// should be) or fails while being read gives nothing, and nothing here throws: a file damaged
// on the player's device must not take the game down. Every read names the most bytes its kind
// of file may hold, and a larger file is refused from its size before anything is read, so a
// huge file costs neither the memory nor the time of reading it. Nothing is logged; each
// caller logs its own line in its own subsystem (`byteSizeText` words the limit). The bytes
// belong to the caller. Safe on any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

enum class ReadFailure {
    unreadable,  // missing, not a regular file, or the read failed
    tooLarge,    // more than the caller's limit
};

// The file's bytes (a string used as a byte buffer), or nullopt, with the reason in `failure`
// when given. A file that grows past `maxBytes` while it is read is refused too.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                         ReadFailure* failure = nullptr);

// A byte count for a log line: "8 MiB", "512 KiB", or "100 bytes" when it is no whole number
// of either.
std::string byteSizeText(std::uintmax_t bytes);

}  // namespace eng
