#include "host/HostOptions.hpp"

#include <charconv>

#include "platform/Runtime.hpp"

namespace lumesca::standin {

namespace {

// Accepts the text only if the number uses all of it: "12" passes, while "12px", " 12", "+12" and
// a value too large for T give nullopt. A minus sign is refused too when T is unsigned.
template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<SurfaceSize> parseSurface(std::string_view text) {
    // Splits at the first lowercase x, so "1x2x3" becomes "1" and "2x3" and fails on the second
    // half; "x5" fails on its empty first half.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = parseWhole<int>(text.substr(0, x));
    const auto h = parseWhole<int>(text.substr(x + 1));
    if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return SurfaceSize{*w, *h};
}

const char* hostUsage() {
    return "usage: lumesca-host [options] [SCRIPT]   (SCRIPT: a file, or - for standard input)\n"
           "  --assets DIR     pictures, plists and sounds (missing ones become placeholders)\n"
           "  --data DIR       the writable directory (settings, Image_Save.png; default: per-user)\n"
           "  --surface WxH    drawing surface in pixels (default 768x1024)\n"
           "  --language CODE  device language code (default: from the environment, else en)\n"
           "  --clock YYYY-MM-DDTHH:MM:SS   local time at start, advancing with the frames\n"
           "                   (default: the real clock)\n"
           "  --seed N         seed of the game's random source\n"
           "  --missing NAME   the host lacks this Java class (a/b/C) or method (a/b/C.method);\n"
           "                   repeatable\n"
           "  --window         play in a window of the surface's size: every frame drawn with\n"
           "                   OpenGL ES at 60 a second, the mouse as a finger, Escape or\n"
           "                   Backspace as the back key; the script's commands still run\n"
           "                   (shot --screen FILE saves the window's own pixels), then the\n"
           "                   window stays until it is closed or the script says quit; the\n"
           "                   sound plays as with --audio\n"
           "  --audio          play the sound on this machine's output (default: mixed silently,\n"
           "                   10 ms at a time as frames step)\n"
           "  --audio-out FILE.wav   write everything mixed over the run as a WAV file\n"
           "                   (32-bit float, 44.1 kHz stereo; not with --audio or --window)\n";
}

namespace {

// One row per option: a new option is a new row. A flag names the value it sets and takes no
// value; any other option takes the next word, and `apply` says what is wrong with it, or
// nothing.
struct OptionRow {
    std::string_view name;
    bool HostOptions::*flag = nullptr;
    std::string (*apply)(HostOptions& o, const std::string& value) = nullptr;
};

// clang-format off
const OptionRow kOptions[] = {
    {.name = "-h",       .flag = &HostOptions::help},
    {.name = "--help",   .flag = &HostOptions::help},
    {.name = "--window", .flag = &HostOptions::window},
    {.name = "--audio",  .flag = &HostOptions::audio},
    {.name = "--assets",   .apply = [](HostOptions& o, const std::string& v) { o.assets = v; return std::string(); }},
    {.name = "--data",     .apply = [](HostOptions& o, const std::string& v) { o.data = v; return std::string(); }},
    {.name = "--language", .apply = [](HostOptions& o, const std::string& v) { o.language = v; return std::string(); }},
    {.name = "--surface", .apply = [](HostOptions& o, const std::string& v) {
         const auto size = parseSurface(v);
         if (!size) return "--surface wants WxH with positive integers, not \"" + v + "\"";
         o.surface = *size;
         return std::string();
     }},
    {.name = "--clock", .apply = [](HostOptions& o, const std::string& v) {
         o.clock = eng::parseLocalTime(v);
         return o.clock ? std::string() : "--clock wants YYYY-MM-DDTHH:MM:SS, not \"" + v + "\"";
     }},
    {.name = "--seed", .apply = [](HostOptions& o, const std::string& v) {
         o.seed = parseWhole<std::uint64_t>(v);
         return o.seed ? std::string() : "--seed wants a non-negative integer, not \"" + v + "\"";
     }},
    {.name = "--audio-out", .apply = [](HostOptions& o, const std::string& v) {
         if (v.empty()) return std::string("--audio-out wants a file name");
         o.audioOut = v;
         return std::string();
     }},
    {.name = "--missing", .apply = [](HostOptions& o, const std::string& v) {
         if (v.empty()) return std::string("--missing wants a class path or Class.method");
         o.missing.push_back(v);
         return std::string();
     }},
};
// clang-format on

const OptionRow* findOption(std::string_view name) {
    for (const OptionRow& row : kOptions)
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace

OptionsResult parseHostOptions(const std::vector<std::string>& args) {
    OptionsResult result;
    HostOptions& o = result.options;
    bool haveScript = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const OptionRow* row = findOption(arg);
        const bool looksLikeOption = row || (arg.size() > 2 && arg.starts_with("--"));
        if (!looksLikeOption) {
            if (haveScript) {
                result.error = "more than one script given: \"" + o.script + "\" and \"" + arg + "\"";
                return result;
            }
            o.script = arg;
            haveScript = true;
            continue;
        }
        if (row && row->flag) {
            o.*(row->flag) = true;
        } else if (i + 1 >= args.size()) {
            result.error = "option " + arg + " needs a value";
        } else {
            const std::string& value = args[++i];
            result.error = row ? row->apply(o, value) : "unknown option " + arg;
        }
        if (!result.error.empty()) return result;
    }
    // The file holds what the null device mixed; a real output has its own clock.
    if ((o.audio || o.window) && !o.audioOut.empty())
        result.error = "--audio-out cannot go with --audio or --window, which play the sound instead";
    return result;
}

}  // namespace lumesca::standin
