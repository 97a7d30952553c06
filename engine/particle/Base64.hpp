// Base64 (the standard alphabet with '+' and '/') decoding for the binary blobs embedded in
// description files. Whitespace and line breaks anywhere in the text are skipped, trailing
// '=' padding is optional. The result is a new byte vector owned by the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

// std::nullopt for a character outside the alphabet, padding in the middle, or a length that
// cannot come from any byte string.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

}  // namespace eng
