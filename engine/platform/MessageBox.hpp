// The platform's message box: a short text with a title over the game, which never blocks
// the caller. Headless there is no screen, so each box is logged and kept in a list that
// the host stand-in and tests read and clear. Nobody reads that list in the shipped game, so
// it is bounded: past kMessageBoxRecordLimit boxes the oldest half is forgotten. Callable
// from any thread (the host's advertisement callbacks raise boxes from their own thread).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct MessageBoxRecord {
    std::string text;
    std::string title;
    bool operator==(const MessageBoxRecord&) const = default;
};

inline constexpr std::size_t kMessageBoxRecordLimit = 1024;

void showMessageBox(std::string_view text, std::string_view title);
// The boxes shown so far, oldest first: every one since the list was last taken or cleared,
// as long as there were no more than kMessageBoxRecordLimit; else at least the latest half.
std::vector<MessageBoxRecord> shownMessageBoxes();
// Returns the boxes shown so far and forgets them, in one step.
std::vector<MessageBoxRecord> takeShownMessageBoxes();
void clearShownMessageBoxes();

}  // namespace eng
