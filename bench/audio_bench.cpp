// The sound's costs. Mixing: one 10 ms block at 44.1 kHz stereo with eight effects (four of
// them resampled from 22,050 Hz) and the music, as the device's audio thread runs it; the
// share of one core it takes is reported beside the time. Decoding: the time per second of
// audio decoded, for an effect. The effect cache: the decoded clips it holds at the end of the
// tour, played with the test fixtures standing in for every sound the tour asks for.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/ScriptHost.hpp"
#include "audio/Audio.hpp"
#include "audio/Mixer.hpp"
#include "audio/Mp3Decoder.hpp"
#include "audio/MusicFeed.hpp"
#include "audio/Resampling.hpp"
#include "base/Log.hpp"

namespace {

using namespace eng;
namespace fs = std::filesystem;

fs::path fixture(const char* name) { return fs::path(LUMESCA_AUDIO_FIXTURES) / name; }

std::shared_ptr<const Clip> decoded(const char* name) {
    std::string reason;
    auto decoder = Mp3Decoder::openFile(fixture(name), reason);
    if (!decoder) return nullptr;
    auto clip = decodeClip(*decoder, 16u << 20, reason);
    return clip ? std::make_shared<const Clip>(std::move(*clip)) : nullptr;
}

void BM_MixBlockOfEightEffectsAndMusic(benchmark::State& state) {
    const AudioFormat format;
    Mixer mixer(format);
    const auto tone = decoded("tone.mp3");
    const auto stereo = decoded("stereo22k.mp3");
    if (!tone || !stereo) {
        state.SkipWithError("the fixtures do not decode");
        return;
    }
    std::vector<std::unique_ptr<Voice>> voices;
    for (unsigned i = 0; i < 8; ++i) {
        const auto& clip = i % 2 ? stereo : tone;
        voices.push_back(std::make_unique<Voice>(
            Voice{i + 1, clip, true, resampling::step(clip->rate, format.rate)}));
        mixer.send({MixerCommand::Kind::Play, i + 1, 0, voices.back().get()});
    }
    std::string reason;
    MusicFeed music(Mp3Decoder::openFile(fixture("tone.mp3"), reason), true, format);
    static_cast<void>(music.fill());
    mixer.send({MixerCommand::Kind::PlayMusic, 0, 0, nullptr, &music});
    mixer.send({MixerCommand::Kind::EffectsVolume, 0, 0.8f});
    const std::size_t block = static_cast<std::size_t>(format.rate / 100);
    std::vector<float> out(block * 2);
    std::size_t blocks = 0;
    for (auto _ : state) {
        // The engine thread's share, topping up the music, is not the audio thread's.
        if (++blocks % 40 == 0) {
            state.PauseTiming();
            static_cast<void>(music.fill());
            state.ResumeTiming();
        }
        mixer.mix(out.data(), block);
        benchmark::DoNotOptimize(out.data());
    }
    // Seconds of one core per second of sound.
    state.counters["core_share"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 0.01, benchmark::Counter::kIsRate |
                                                                               benchmark::Counter::kInvert);
    mixer.shutDown([](Voice*) {}, [](MusicFeed*) {});
}
BENCHMARK(BM_MixBlockOfEightEffectsAndMusic)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();

void BM_DecodeEffect(benchmark::State& state, const char* name) {
    double seconds = 0;
    for (auto _ : state) {
        std::string reason;
        auto decoder = Mp3Decoder::openFile(fixture(name), reason);
        auto clip = decoder ? decodeClip(*decoder, 16u << 20, reason) : std::nullopt;
        if (!clip) {
            state.SkipWithError(reason.c_str());
            return;
        }
        seconds += static_cast<double>(clip->frames()) / clip->rate;
        benchmark::DoNotOptimize(clip->samples.data());
    }
    // Seconds of decoding per second of audio.
    state.counters["per_audio_second"] =
        benchmark::Counter(seconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_DecodeEffect, tone_44k_mono, "tone.mp3")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_DecodeEffect, voice_22k_stereo, "stereo22k.mp3")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

// Every sound file the tour asks for, read from what lumesca-host prints when it walks the
// tour with no sounds at all.
std::set<std::string> tourSounds() {
    std::set<std::string> names;
    const fs::path empty = fs::temp_directory_path() / "lumesca-audio-bench-empty";
    fs::create_directories(empty);
    // The tour leaves its screenshots where it runs.
    const std::string command = "cd '" + empty.string() + "' && '" + LUMESCA_HOST_EXE + "' --assets '" + empty.string() +
                                "' --data '" + (empty / "data").string() + "' --seed 1 --clock 2026-01-01T09:00:00 '" +
                                LUMESCA_TOUR_SCRIPT + "' 2>/dev/null";
    if (FILE* out = popen(command.c_str(), "r")) {
        char line[8192];
        while (std::fgets(line, sizeof line, out)) {
            const std::string text = line;
            for (const char* ev : {R"("ev":"effect","file":")", R"("ev":"music","file":")"}) {
                const std::size_t at = text.find(ev);
                if (at == std::string::npos) continue;
                const std::size_t from = at + std::string(ev).size();
                names.insert(text.substr(from, text.find('"', from) - from));
            }
        }
        pclose(out);
    }
    fs::remove_all(empty);
    return names;
}

void BM_EffectCacheAtTheEndOfTheTour(benchmark::State& state) {
    const std::set<std::string> names = tourSounds();
    if (names.empty()) {
        state.SkipWithError("lumesca-host printed no sounds");
        return;
    }
    const fs::path dir = fs::temp_directory_path() / "lumesca-audio-bench-tour";
    fs::remove_all(dir);
    fs::create_directories(dir / "assets");
    // Clicks for the buttons and taps, the tone for the music and the tools, the stereo clip
    // for every voice.
    for (const std::string& name : names) {
        const bool click = name.find("button") != std::string::npos || name.find("Tap") != std::string::npos ||
                           name.find("sparkle") != std::string::npos || name.find("sound") != std::string::npos;
        const bool voice = name.find(' ') != std::string::npos && !click;
        fs::copy_file(fixture(click ? "click.mp3" : voice ? "stereo22k.mp3" : "tone.mp3"), dir / "assets" / name);
    }
    const fs::path here = fs::current_path();
    fs::current_path(dir);  // where the tour's screenshots go
    for (auto _ : state) {
        lumesca::standin::HostOptions options;
        options.assets = dir / "assets";
        options.data = dir / "data";
        options.seed = 1;
        options.script = LUMESCA_TOUR_SCRIPT;
        std::ostringstream out, err;
        lumesca::standin::ScriptHost host(options, out, err);
        if (!host.start()) state.SkipWithError("the host did not start");
        std::ifstream script(LUMESCA_TOUR_SCRIPT);
        host.run(script);
        state.counters["clips"] = static_cast<double>(Audio::instance().clips().size());
        state.counters["cache_KiB"] = static_cast<double>(Audio::instance().clips().bytes()) / 1024.0;
        state.counters["sounds"] = static_cast<double>(names.size());
        state.counters["frames"] = static_cast<double>(host.frame());
    }
    fs::current_path(here);
    fs::remove_all(dir);
}
BENCHMARK(BM_EffectCacheAtTheEndOfTheTour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
