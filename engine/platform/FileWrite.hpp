// Writing a whole file so that it is never seen half written, for the settings store and saved
// pictures. The bytes go to a temporary file beside the target, are forced to the storage, and
// the temporary is renamed over the target (and the folder synced), so a reader, a crash or a
// power cut finds either the old file whole or the new one whole.
//
// The temporary is created afresh under a name of its own, never opened through whatever
// already lies there: a link planted beside the target is neither followed nor written
// through. On any failure the temporary is removed and the target is left as it was. A target
// that is itself a link is replaced by the new file; the link's destination is not touched.
//
// The temporary is named "<name>.tmp-" and 16 hex digits. A process killed before the rename
// leaves it behind; the next write of that file removes every such leftover beside it first
// (files and links of exactly those names, nothing else).
//
// The folder must exist. Nothing is logged: the reason goes back to the caller, who logs its
// own line in its own subsystem. Safe on any thread; two writers of one target must take
// turns themselves (the last rename wins, and one's start removes the other's temporary).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// true once `path` holds exactly `bytes`. false when it could not be written, with the
// system's reason in `whyNot` when given.
[[nodiscard]] bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes,
                                  std::string* whyNot = nullptr);

}  // namespace eng
