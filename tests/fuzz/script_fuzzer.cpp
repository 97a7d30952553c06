// Any bytes as lines of a host script, run by one host stand-in for the whole session, the
// way a script piped in would be: no line may crash it. Lines that would write files where
// they say (shot), end the session (quit) or step more than a few frames are left out, so
// each input stays quick and the fuzzer touches nothing outside its scratch folder.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzScratch.hpp"
#include "host/ScriptHost.hpp"
#include "base/Log.hpp"

namespace {

std::ostringstream g_out;
std::ostringstream g_err;
std::unique_ptr<lumesca::standin::ScriptHost> g_host;
std::filesystem::path g_scratch;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSpace(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isSpace(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool worthRunning(std::string_view line) {
    const std::vector<std::string_view> words = wordsOf(line);
    if (words.empty()) return true;
    const std::string_view command = words[0];
    if (command == "shot" || command == "quit") return false;
    if (command == "frames" || command == "wait") {
        // strtod reads everything the host's own reading accepts, and more, so a count it
        // finds small is small for the host too; the host rejects malformed ones itself.
        if (words.size() < 2) return true;
        const std::string n(words[1]);
        const double value = std::strtod(n.c_str(), nullptr);
        return std::isfinite(value) && value <= (command == "frames" ? 60.0 : 1.0);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    // The game flushes its settings there.
    g_scratch = lumesca::fuzz::scratchFolder("script");
    std::filesystem::create_directories(g_scratch / "assets");
    lumesca::standin::HostOptions options;
    options.assets = g_scratch / "assets";
    options.data = g_scratch / "data";
    options.clock = 1767225600;  // 2026-01-01, so the calendar does not depend on the day of the run
    options.seed = 1;
    options.script = "fuzz";
    g_host = std::make_unique<lumesca::standin::ScriptHost>(options, g_out, g_err);
    if (!g_host->start()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int lineNumber = 0;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (worthRunning(line)) g_host->runLine(line, ++lineNumber);
        start = end + 1;
    }
    g_out.str({});
    g_err.str({});
    return 0;
}
