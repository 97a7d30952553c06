/*
 * Stores each box in a mutex-guarded list and then logs it, outside the lock; the other functions
 * copy, take or empty that list under the same lock.
 */
#include "platform/MessageBox.hpp"

#include "base/Log.hpp"

#include <mutex>
#include <utility>

namespace eng {
namespace {
std::mutex g_mutex;
std::vector<MessageBoxRecord> g_shown;
}  // namespace

void showMessageBox(std::string_view text, std::string_view title) {
    {
        std::lock_guard lock(g_mutex);
        // With 1024 boxes stored the oldest 512 go, so the list never exceeds 1024 and the
        // shifting happens once in 512 calls.
        if (g_shown.size() >= kMessageBoxRecordLimit)
            g_shown.erase(g_shown.begin(), g_shown.begin() + static_cast<std::ptrdiff_t>(kMessageBoxRecordLimit / 2));
        g_shown.push_back({std::string(text), std::string(title)});
    }
    std::string line = "\"";
    line.append(title).append("\": ").append(text);
    log("messagebox", line);
}

std::vector<MessageBoxRecord> shownMessageBoxes() {
    std::lock_guard lock(g_mutex);
    return g_shown;
}

std::vector<MessageBoxRecord> takeShownMessageBoxes() {
    std::lock_guard lock(g_mutex);
    return std::exchange(g_shown, {});
}

void clearShownMessageBoxes() {
    std::lock_guard lock(g_mutex);
    g_shown.clear();
}

}  // namespace eng
