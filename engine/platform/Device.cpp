/*
 * Answers language queries by reducing a code or locale name to one of a fixed list, with "en" as
 * the fallback. An override is stored as given and reduced on each query; without one, the
 * environment is read afresh each time.
 */
#include "platform/Device.hpp"

#include <array>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace eng {
namespace {

constexpr std::array<std::string_view, 13> kRecognised = {"zh", "fr", "de", "es", "ru", "ko", "ja",
                                                          "nl", "ar", "en", "it", "hu", "pt"};

// Guards g_override, which both public accessors touch.
std::mutex g_mutex;
std::optional<std::string> g_override;

std::string environmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset, so the next one is tried.
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

std::string recogniseLanguage(std::string_view codeOrLocale) {
    // The language is the part before the territory, codeset or modifier: "pt_BR.UTF-8@x".
    const std::size_t end = codeOrLocale.find_first_of("_-.@");
    const std::string_view lang = codeOrLocale.substr(0, end);
    // Catches "C", "POSIX" and empty input.
    if (lang.size() != 2) return "en";
    std::string code;
    for (const char c : lang) code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const std::string_view known : kRecognised) {
        if (code == known) return code;
    }
    return "en";
}

std::string languageCode() {
    std::lock_guard lock(g_mutex);
    return recogniseLanguage(g_override ? *g_override : environmentLocale());
}

void setLanguageCode(std::string_view codeOrLocale) {
    std::lock_guard lock(g_mutex);
    if (codeOrLocale.empty())
        g_override.reset();
    else
        g_override = std::string(codeOrLocale);
}

}  // namespace eng
