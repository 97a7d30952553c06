#include "host/HostOptions.hpp"

#include <charconv>

#include "platform/Runtime.hpp"

namespace lumesca::standin {

namespace {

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

OptionsResult parseHostOptions(const std::vector<std::string>& args) {
    OptionsResult result;
    HostOptions& o = result.options;
    bool haveScript = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            o.help = true;
            continue;
        }
        if (arg == "--window") {
            o.window = true;
            continue;
        }
        if (arg == "--audio") {
            o.audio = true;
            continue;
        }
        if (arg.size() > 2 && arg.starts_with("--")) {
            if (i + 1 >= args.size()) {
                result.error = "option " + arg + " needs a value";
                return result;
            }
            const std::string& value = args[++i];
            if (arg == "--assets") {
                o.assets = value;
            } else if (arg == "--data") {
                o.data = value;
            } else if (arg == "--surface") {
                const auto size = parseSurface(value);
                if (!size) {
                    result.error = "--surface wants WxH with positive integers, not \"" + value + "\"";
                    return result;
                }
                o.surface = *size;
            } else if (arg == "--language") {
                o.language = value;
            } else if (arg == "--clock") {
                o.clock = eng::parseLocalTime(value);
                if (!o.clock) {
                    result.error = "--clock wants YYYY-MM-DDTHH:MM:SS, not \"" + value + "\"";
                    return result;
                }
            } else if (arg == "--seed") {
                o.seed = parseWhole<std::uint64_t>(value);
                if (!o.seed) {
                    result.error = "--seed wants a non-negative integer, not \"" + value + "\"";
                    return result;
                }
            } else if (arg == "--audio-out") {
                if (value.empty()) {
                    result.error = "--audio-out wants a file name";
                    return result;
                }
                o.audioOut = value;
            } else if (arg == "--missing") {
                if (value.empty()) {
                    result.error = "--missing wants a class path or Class.method";
                    return result;
                }
                o.missing.push_back(value);
            } else {
                result.error = "unknown option " + arg;
                return result;
            }
            continue;
        }
        if (haveScript) {
            result.error = "more than one script given: \"" + o.script + "\" and \"" + arg + "\"";
            return result;
        }
        o.script = arg;
        haveScript = true;
    }
    // The file holds what the null device mixed; a real output has its own clock.
    if ((o.audio || o.window) && !o.audioOut.empty())
        result.error = "--audio-out cannot go with --audio or --window, which play the sound instead";
    return result;
}

}  // namespace lumesca::standin
