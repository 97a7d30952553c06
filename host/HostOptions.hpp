// HostOptions: the host stand-in's command line, read into values. Parsing checks the forms
// (WxH, YYYY-MM-DDTHH:MM:SS, a number) and nothing else; applying them to the engine is the
// script host's job. Values only.
//
//   lumesca-host [options] [SCRIPT]     SCRIPT: a file, or - (the default) for standard input
//     --assets DIR  --data DIR  --surface WxH  --language CODE
//     --clock YYYY-MM-DDTHH:MM:SS  --seed N  --missing a/b/C | a/b/C.method (repeatable)
//     --window  --audio | --audio-out FILE.wav
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumesca::standin {

struct SurfaceSize {
    int width = 768;    // pixels, > 0
    int height = 1024;  // pixels, > 0
};

struct HostOptions {
    std::filesystem::path assets;       // empty: the engine's default asset folder
    std::filesystem::path data;         // empty: the per-user data folder
    SurfaceSize surface;                // the drawing surface the host creates
    std::string language;               // empty: from the environment
    std::optional<std::time_t> clock;   // local start time; none: the real clock
    std::optional<std::uint64_t> seed;  // none: the engine's fixed seed
    std::vector<std::string> missing;   // Java classes or Class.method the host lacks
    bool audio = false;                 // play the sound on the machine's output (SDL)
    std::filesystem::path audioOut;     // empty: none; else a WAV of what the null device mixed
    std::string script = "-";           // a file, or "-" for standard input
    bool window = false;                // play in a window (SDL2), every frame drawn with GL
    bool help = false;
};

// "768x1024" -> {768, 1024}; nullopt unless both are positive integers.
std::optional<SurfaceSize> parseSurface(std::string_view text);

struct OptionsResult {
    HostOptions options;
    std::string error;  // empty when the command line is good
};

OptionsResult parseHostOptions(const std::vector<std::string>& args);

const char* hostUsage();

}  // namespace lumesca::standin
