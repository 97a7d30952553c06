// lumesca-host from the outside: the program is run as a child process on scripts, exactly as
// a person or the tour runs it, and its standard output, standard error and exit status are
// compared with what is expected. Golden scripts live in scripts/: NAME.script is run, its
// output must equal NAME.out line for line (a line "..." stands for any number of lines,
// for what the game itself prints and may grow), its errors NAME.err (none when absent).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/Mp3Decoder.hpp"
#include "render/Image.hpp"
#include "support/FrameCompare.hpp"
#include "support/ScratchDir.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct HostRun {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or -1 when the host did not exit normally
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Starts the host with `args`, its standard streams as `actions` sets them up, then destroys
// `actions`. 0 when the host could not be started. A host built for another machine starts
// through the launcher (the emulator, words separated by spaces; empty for a native build).
pid_t spawnHost(posix_spawn_file_actions_t& actions, const std::vector<std::string>& args) {
    std::vector<std::string> all;
    std::istringstream launcher(LUMESCA_HOST_LAUNCHER);
    for (std::string word; launcher >> word;) all.push_back(word);
    all.push_back(LUMESCA_HOST_EXE);
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, all.front().c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

// Expected lines against actual ones; "..." matches any run of lines (including none).
bool matches(const std::vector<std::string>& expected, std::size_t e, const std::vector<std::string>& actual,
             std::size_t a) {
    if (e == expected.size()) return a == actual.size();
    if (expected[e] == "...") {
        for (std::size_t skip = a; skip <= actual.size(); ++skip)
            if (matches(expected, e + 1, actual, skip)) return true;
        return false;
    }
    return a < actual.size() && expected[e] == actual[a] && matches(expected, e + 1, actual, a + 1);
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(m_dir / "assets"); }

    fs::path data() const { return m_dir / "data"; }

    // The options every run gets unless a test gives its own: a private data folder, an empty
    // asset folder, a fixed clock, language and seed.
    std::vector<std::string> baseArgs() const {
        return {"--data",     data().string(),
                "--assets",   (m_dir / "assets").string(),
                "--clock",    "2026-01-01T00:00:00",
                "--language", "en",
                "--seed",     "1"};
    }

    // Runs the host with `args`, `input` on its standard input.
    HostRun run(const std::vector<std::string>& args, const std::string& input = {}) const {
        const fs::path in = m_dir / "stdin.txt", out = m_dir / "stdout.txt", err = m_dir / "stderr.txt";
        std::ofstream(in, std::ios::binary) << input;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const pid_t pid = spawnHost(actions, args);
        HostRun result;
        if (pid == 0) return result;
        int status = 0;
        waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = readFile(out);
        result.err = readFile(err);
        return result;
    }

    HostRun runScript(const std::string& script) const {
        std::vector<std::string> args = baseArgs();
        const fs::path file = m_dir / "test.script";
        std::ofstream(file) << script;
        args.push_back(file.string());
        return run(args);
    }

    eng::testing::ScratchDir m_temp;
    const fs::path m_dir = m_temp.path();
};

// ---- golden scripts

class GoldenScript : public HostTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GoldenScript, PrintsWhatIsExpected) {
    const fs::path base = fs::path(LUMESCA_HOST_SCRIPTS) / GetParam();
    const fs::path script = base.string() + ".script";
    ASSERT_TRUE(fs::exists(script)) << script;
    const auto substitute = [&](std::string text) { return replaceAll(std::move(text), "@DATA@", data().string()); };

    // Lines "#! ARGS" add options for this script.
    std::vector<std::string> args = baseArgs();
    for (const std::string& line : lines(readFile(script))) {
        if (!line.starts_with("#! ")) continue;
        std::istringstream words(substitute(line.substr(3)));
        for (std::string word; words >> word;) args.push_back(word);
    }
    args.push_back(script.string());
    const HostRun result = run(args);

    const std::string expectedErr =
        fs::exists(base.string() + ".err") ? substitute(readFile(base.string() + ".err")) : std::string();
    const std::string scriptName = script.string();
    EXPECT_EQ(result.err, replaceAll(expectedErr, "@SCRIPT@", scriptName));
    EXPECT_EQ(result.status, expectedErr.empty() ? 0 : 1);
    const std::vector<std::string> expected = lines(substitute(readFile(base.string() + ".out")));
    EXPECT_TRUE(matches(expected, 0, lines(result.out), 0))
        << "---- expected\n"
        << substitute(readFile(base.string() + ".out")) << "---- actual\n"
        << result.out;
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenScript,
                         ::testing::Values("callbacks", "lifecycle", "errors", "navigation", "store", "salon"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

// ---- options that reach the game at start-up

TEST_F(HostTest, StartUpOptionsReachTheGame) {
    struct Case {
        std::vector<std::string> extra;
        std::vector<std::string> present;
    };
    const Case cases[] = {
        {{"--surface", "640x1136"}, {R"("isIphone5":true,"isIphone":false)"}},
        {{"--surface", "640x960"}, {R"("isIphone5":false,"isIphone":true)"}},
        {{"--surface", "1136x640"}, {R"("isIphone5":false,"isIphone":false)"}},
        {{"--language", "it"}, {R"("LanguageID":11)"}},
        {{"--language", "sv_SE.UTF-8"}, {R"("LanguageID":10)"}},
        {{"--language", "nl"}, {R"("LanguageID":7)"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = baseArgs();
        args.insert(args.end(), c.extra.begin(), c.extra.end());  // the later option wins
        const HostRun result = run(args, "globals\n");
        ASSERT_EQ(result.status, 0) << c.extra[1] << "\n" << result.err;
        for (const std::string& text : c.present) EXPECT_NE(result.out.find(text), std::string::npos) << c.extra[1];
    }
}

TEST_F(HostTest, MissingJavaClassesAndMethodsMakeTheHostsCallsComeToNothing) {
    // The title's back key asks the host's main class for its instance.
    struct Case {
        std::vector<std::string> missing;
        bool found;
    };
    const Case cases[] = {
        {{}, true},
        {{"--missing", "com/quenvaro/glimmerpath"}, false},
        {{"--missing", "com/quenvaro/glimmerpath.getInstance"}, false},
        {{"--missing", "com/quenvaro/glimmerpath.requestReview", "--missing", "com/quenvaro/glimmerpath.getInstance"},
         false},
        {{"--missing", "com/quenvaro/glimmerpath.requestReview"}, true},
        {{"--missing", "com/quenvaro/glimmer"}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = baseArgs();
        args.insert(args.end(), c.missing.begin(), c.missing.end());
        const HostRun result = run(args, "back\nframes 1\nevents\n");
        ASSERT_EQ(result.status, 0) << result.err;
        const std::string call = R"({"frame":1,"ev":"host","class":"com/quenvaro/glimmerpath","method":"getInstance",)"
                                 R"("sig":"()Lcom/quenvaro/glimmerpath;","args":[],"found":)" +
                                 std::string(c.found ? "true" : "false") + "}\n";
        EXPECT_NE(result.out.find(call), std::string::npos) << ::testing::PrintToString(c.missing) << "\n"
                                                            << result.out;
    }
}

TEST_F(HostTest, SetGlobalsOpenAndDumpWorkOnTheRunningGame) {
    const HostRun result = runScript(
        "set isHairView true\nset Which_Character 3\nset AccelerometerX -0.25\nglobals\n"
        "frames 2\nopen Level_Screen\ndump\n");
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> out = lines(result.out);
    ASSERT_EQ(out.size(), 2u) << result.out;
    EXPECT_EQ(out[0].rfind(R"({"frame":0,"globals":{"Which_Character":3,)", 0), 0u) << out[0];
    EXPECT_NE(out[0].find(R"("isHairView":true,)"), std::string::npos) << out[0];
    EXPECT_NE(out[0].find(R"("AccelerometerX":-0.25,)"), std::string::npos) << out[0];
    // Opened now: no frame stepped, no transition on the way, the new screen already there.
    EXPECT_EQ(out[1].rfind(R"({"frame":2,"transition":null,"scene":{"kind":"Scene","class":"Level_Screen",)", 0), 0u)
        << out[1];
    EXPECT_NE(out[1].find(R"({"kind":"Layer","class":"Level_Screen",)"), std::string::npos) << out[1];
    EXPECT_NE(out[1].find(R"({"kind":"Sprite","picture":)"), std::string::npos) << out[1];
}

TEST_F(HostTest, AMakeupVisitKeepsHerLookOnReEntryWhileEveryListStartsHidden) {
    // The player's way to Egypt's studio, her hair list open, the third hairdo on (her picture
    // 4), back to the level choice and in again.
    const HostRun result = runScript(
        "wait 4.2\ntap 389 201\nwait 3.2\ntap 628 325\nwait 4.2\ntap 590 478\nwait 1.2\n"
        "wait 1.6\ntap 214 165\nwait 1.6\ntap 710 610\nframes 1\nglobals\n"
        "back\nframes 1\nwait 2\ntap 590 478\nwait 1.2\ndump\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("\"hair_var\":3"), std::string::npos);
    const std::size_t dump = result.out.rfind("{\"frame\"");
    ASSERT_NE(dump, std::string::npos);
    const std::string scene = result.out.substr(dump);
    EXPECT_NE(scene.find("\"class\":\"Egypt_Girl_Makeup\""), std::string::npos);
    EXPECT_NE(scene.find("Egypt_Girl_hair_ (4).png"), std::string::npos);
    int lists = 0;
    for (std::size_t at = scene.find("\"kind\":\"ScrollView\""); at != std::string::npos;
         at = scene.find("\"kind\":\"ScrollView\"", at + 1)) {
        ++lists;
        const std::size_t visible = scene.find("\"visible\":", at);
        ASSERT_NE(visible, std::string::npos);
        EXPECT_EQ(scene.compare(visible, 15, "\"visible\":false"), 0) << "list " << lists;
    }
    EXPECT_EQ(lists, 8);
}

TEST_F(HostTest, TheDataFolderKeepsTheFirstLaunchAcrossRuns) {
    std::vector<std::string> args = baseArgs();
    ASSERT_EQ(run(args, "settings\n").out,
              R"({"frame":0,"settings":{"FirstDate":0,"FirstHour":126,"FirstMail":0,"LaunchTime":true}})"
              "\n");
    // A year later the first launch's date stays; the title, seeing a year gone by, has asked
    // for its review.
    args.insert(args.end(), {"--clock", "2027-03-05T10:00:00"});
    EXPECT_EQ(run(args, "settings\n").out,
              R"({"frame":0,"settings":{"FirstDate":0,"FirstHour":126,"FirstMail":1,"LaunchTime":true}})"
              "\n");
    fs::remove_all(data());
    EXPECT_EQ(run(args, "settings\n").out,
              R"({"frame":0,"settings":{"FirstDate":63,"FirstHour":127,"FirstMail":0,"LaunchTime":true}})"
              "\n");
}

TEST_F(HostTest, ABadCommandLineIsRefusedWithTheUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--surface", "768"}, {"--clock", "2026-02-30T00:00:00"}, {"--seed", "-3"},         {"--frobnicate", "1"},
        {"--assets"},         {"a.script", "b.script"},           {"/no/such/file.script"},
        {"--audio-out"},      {"--audio", "--audio-out", "a.wav"}, {"--audio-out", "a.wav", "--window"},
    };
    for (const auto& args : cases) {
        const HostRun result = run(args);
        EXPECT_EQ(result.status, 2) << args[0];
        EXPECT_NE(result.err.find("lumesca-host: "), std::string::npos) << args[0];
        EXPECT_TRUE(result.out.empty()) << args[0];
    }
}

// ---- screenshots

TEST_F(HostTest, ShotWritesThePictureOfTheScreen) {
    const fs::path file = m_dir / "shots" / "01 title.png";
    const HostRun result = runScript("frames 1\nshot " + file.string() + "\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, R"({"frame":1,"shot":")" + file.string() +
                              R"(","width":768,"height":1024,"ok":true})"
                              "\n");
    const auto picture = eng::Image::loadPng(file.string());
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width(), 768);
    EXPECT_EQ(picture->height(), 1024);

    const HostRun refused = runScript("shot " + (m_dir / "assets").string() + "\necho after\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find(R"("ok":false)"), std::string::npos) << refused.out;
    EXPECT_NE(refused.out.find(R"("echo":"after")"), std::string::npos) << refused.out;
    EXPECT_NE(refused.err.find(":1: cannot write the screenshot"), std::string::npos) << refused.err;
}

TEST_F(HostTest, AScreenShotWithoutAWindowIsRefusedAndTheScriptGoesOn) {
    const HostRun result = runScript("shot --screen " + (m_dir / "gl.png").string() + "\nshot --screen\necho after\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(":1: shot --screen needs a window to read: run with --window"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find(":2: missing argument: shot --screen FILE"), std::string::npos) << result.err;
    EXPECT_NE(result.out.find(R"("echo":"after")"), std::string::npos) << result.out;
    EXPECT_FALSE(fs::exists(m_dir / "gl.png"));
}

// ---- the window, on a virtual X server

// An X server of our own on a free display (Xvfb picks it and tells it through a pipe); it is
// stopped with the fixture.
class WindowTest : public HostTest {
protected:
    void TearDown() override {
        if (m_server > 0) {
            kill(m_server, SIGTERM);
            waitpid(m_server, nullptr, 0);
        }
    }

    // The display's name (":N"), or empty when no server could be started.
    std::string startServer() {
        std::string xvfb;
        for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
            if (fs::exists(fs::path(dir) / "Xvfb")) xvfb = (fs::path(dir) / "Xvfb").string();
        if (xvfb.empty()) return {};
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return {};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> words = {xvfb, "-displayfd", "3", "-screen", "0", "800x800x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&m_server, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        std::string number;
        if (spawned == 0) {
            pollfd ready{pipeFds[0], POLLIN, 0};
            char c = 0;
            while (poll(&ready, 1, 20000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
        } else {
            m_server = 0;
        }
        close(pipeFds[0]);
        return number.empty() ? std::string() : ":" + number;
    }

    pid_t m_server = 0;
};

TEST_F(WindowTest, AScriptPlaysInAWindowWhoseFramebufferShowsTheSoftwareFrame) {
    if (!std::string(LUMESCA_HOST_LAUNCHER).empty()) GTEST_SKIP() << "the window is tried on the build machine only";
    const std::string display = startServer();
    if (display.empty()) GTEST_SKIP() << "no Xvfb to open a window on";
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Under the sanitizers the window's host is checked for memory errors, not for leaks: the
    // X and D-Bus libraries SDL loads leave blocks behind at exit from modules they have already
    // unloaded, which no suppression can name. Our own drawing is leak-checked in-process
    // (render_tests, app_tests), the GL driver included.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string sanitizerBefore = sanitizer ? sanitizer : "";
    if (sanitizer) setenv("ASAN_OPTIONS", (sanitizerBefore + ":detect_leaks=0").c_str(), 1);
    const fs::path software = m_dir / "software.png", screen = m_dir / "screen.png";
    // The title, then the character choice that its play button opens, on a surface half the
    // design size: the window stretches the design space onto it like a phone's.
    std::vector<std::string> args = baseArgs();
    for (const char* option : {"--window", "--surface", "384x512"}) args.emplace_back(option);
    const fs::path file = m_dir / "window.script";
    std::ofstream(file) << "wait 4.2\ntap 389 201\nwait 3.2\nshot " << software.string() << "\nshot --screen "
                        << screen.string() << "\nevents\nquit\n";
    args.push_back(file.string());
    const HostRun result = run(args);
    unsetenv("DISPLAY");
    unsetenv("SDL_AUDIODRIVER");
    if (sanitizer) setenv("ASAN_OPTIONS", sanitizerBefore.c_str(), 1);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find(R"(","width":384,"height":512,"ok":true})"), std::string::npos) << result.out;
    // The window's sound plays on SDL's output (here the dummy driver's).
    EXPECT_NE(result.out.find(R"("ev":"music","file":"music.mp3")"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("audio: no sound output"), std::string::npos) << result.out;
    const auto drawn = eng::Image::loadPng(screen.string());
    const auto reference = eng::Image::loadPng(software.string());
    ASSERT_TRUE(drawn && reference);
    ASSERT_EQ(drawn->width(), 384);
    EXPECT_EQ(reference->width(), 768);
    const eng::testing::FrameDifference d = eng::testing::compareFrames(*drawn, *reference);
    // Stretched to half: the tolerance of every stretched frame (GlFrames_test.cpp).
    EXPECT_LE(d.differing, 0.05) << d;
    EXPECT_LE(d.unmatched, 0.002) << d;
    eng::testing::saveFramesOnFailure("window", *drawn, *reference);
}

// Echo text, file names and the log lines that quote them reach the output as JSON even when
// their bytes are not UTF-8.
TEST_F(HostTest, BytesThatAreNotUtf8ReachTheOutputAsTheReplacementCharacter) {
    // A folder in the picture's place: the save fails and its log line quotes the name.
    const std::string shot = (m_dir / "caf\xE9.png").string();
    fs::create_directories(shot);
    const HostRun result = runScript("echo caf\xE9 \xFF!\nshot " + shot + "\nevents\n");
    EXPECT_NE(result.out.find("{\"frame\":0,\"echo\":\"caf\xEF\xBF\xBD \xEF\xBF\xBD!\"}\n"), std::string::npos)
        << result.out;
    const std::string shown = (m_dir / "caf\xEF\xBF\xBD.png").string();
    EXPECT_NE(result.out.find("\"shot\":\"" + shown + "\""), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("image: cannot write \\\"" + shown), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find_first_of("\xE9\xFF"), std::string::npos) << result.out;
}

// ---- a script fed line by line: each command is answered before the next line is sent

TEST_F(HostTest, PipedLinesAreAnsweredOneByOne) {
    int toHost[2], fromHost[2];
    ASSERT_EQ(pipe(toHost), 0);
    ASSERT_EQ(pipe(fromHost), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toHost[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromHost[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, toHost[1]);
    posix_spawn_file_actions_addclose(&actions, fromHost[0]);
    const pid_t pid = spawnHost(actions, baseArgs());
    ASSERT_NE(pid, 0);
    close(toHost[0]);
    close(fromHost[1]);

    // One line out, one line back, with the pipe still open: a host that waited for the end
    // of its input would never answer.
    const auto ask = [&](const std::string& line) {
        const std::string text = line + "\n";
        EXPECT_EQ(write(toHost[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        std::string answer;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (answer.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd p{fromHost[0], POLLIN, 0};
            if (poll(&p, 1, 200) <= 0) continue;
            char buffer[4096];
            const ssize_t n = read(fromHost[0], buffer, sizeof buffer);
            if (n <= 0) break;
            answer.append(buffer, static_cast<std::size_t>(n));
        }
        return answer;
    };
    EXPECT_EQ(ask("echo one"), R"({"frame":0,"echo":"one"})"
                               "\n");
    EXPECT_EQ(ask("frames 2"
                  "\necho two"),
              R"({"frame":2,"echo":"two"})"
              "\n");
    EXPECT_EQ(ask("nonsense\necho three"), R"({"frame":2,"echo":"three"})"
                                           "\n");
    EXPECT_EQ(ask("quit"), "");  // the host ends: the pipe closes with nothing more
    close(toHost[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fromHost[0]);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "one line was refused";
}

// ---- sound

// A WAV file of 32-bit floats as --audio-out writes it: its format, and frames read from it.
struct Wav {
    int format = 0, channels = 0, rate = 0;
    std::uint64_t frames = 0;
    std::ifstream in;
    static constexpr std::streamoff kData = 58;

    explicit Wav(const fs::path& path) : in(path, std::ios::binary) {
        unsigned char h[58] = {};
        in.read(reinterpret_cast<char*>(h), sizeof h);
        const auto u16 = [&](int at) { return h[at] | h[at + 1] << 8; };
        const auto u32 = [&](int at) { return static_cast<std::uint32_t>(u16(at) | u16(at + 2) << 16); };
        if (std::memcmp(h, "RIFF", 4) != 0 || std::memcmp(h + 50, "data", 4) != 0) return;
        format = u16(20);
        channels = u16(22);
        rate = static_cast<int>(u32(24));
        frames = u32(54) / (4u * static_cast<unsigned>(channels));
    }
    // `count` stereo frames from frame `at`.
    std::vector<float> read(std::uint64_t at, std::size_t count) {
        std::vector<float> out(count * 2);
        in.seekg(kData + static_cast<std::streamoff>(at * 8));
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size() * 4));
        return out;
    }
};

float rms(const std::vector<float>& s, int channel) {
    double sum = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < s.size(); i += 2) sum += double(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size() / 2)));
}

// The whole tour on the null device, with three of the game's sounds there: the music (a
// tone), the title's voice (a stereo clip) and the play button's click. The file holds
// exactly the frames the tour stepped, the music alone where no effect plays, and each effect
// on top of it where the game plays it.
TEST_F(HostTest, TheTourIsHeardAsTheGamePlaysIt) {
    const fs::path fixtures = LUMESCA_AUDIO_FIXTURES;
    fs::copy_file(fixtures / "tone.mp3", m_dir / "assets" / "music.mp3");
    fs::copy_file(fixtures / "stereo22k.mp3", m_dir / "assets" / "LUMESCA.mp3");
    fs::copy_file(fixtures / "click.mp3", m_dir / "assets" / "PLAY BUTTON.mp3");
    const fs::path wavPath = m_dir / "tour.wav";
    std::vector<std::string> args = baseArgs();
    args.insert(args.end(), {"--audio-out", wavPath.string(), LUMESCA_TOUR_SCRIPT});
    const fs::path shots = m_dir / "shots";
    fs::create_directories(shots);
    const fs::path here = fs::current_path();
    fs::current_path(shots);  // the tour's screenshots land where the host runs
    const HostRun result = run(args);
    fs::current_path(here);
    ASSERT_EQ(result.status, 0) << result.err;

    // The frames stepped, and where each effect of ours was played.
    const std::vector<std::string> out = lines(result.out);
    ASSERT_FALSE(out.empty());
    const std::uint64_t lastFrame = std::stoull(out.back().substr(out.back().find(':') + 1));
    std::vector<std::pair<std::uint64_t, std::string>> played;
    for (const std::string& line : out)
        for (const char* file : {"LUMESCA.mp3", "PLAY BUTTON.mp3"})
            if (line.find(R"("ev":"effect","file":")" + std::string(file)) != std::string::npos)
                played.emplace_back(std::stoull(line.substr(line.find(':') + 1)), file);
    ASSERT_EQ(played.size(), 5u) << "the title's voice three times, the play button twice";

    Wav wav(wavPath);
    ASSERT_EQ(wav.format, 3);
    ASSERT_EQ(wav.channels, 2);
    ASSERT_EQ(wav.rate, 44100);
    // 735 frames of sound per 1/60 s, in whole blocks of 441 (10 ms).
    EXPECT_EQ(wav.frames, lastFrame * 735 / 441 * 441) << lastFrame << " frames stepped";

    std::string reason;
    auto decoder = eng::Mp3Decoder::openFile(fixtures / "tone.mp3", reason);
    ASSERT_TRUE(decoder) << reason;
    const auto tone = eng::decodeClip(*decoder, 1u << 20, reason);
    ASSERT_TRUE(tone) << reason;
    double sum = 0;
    for (const std::int16_t s : tone->samples) sum += (s / 32768.0) * (s / 32768.0);
    const float toneRms = static_cast<float>(std::sqrt(sum / static_cast<double>(tone->samples.size())));

    constexpr std::size_t kWindow = 4410;  // 0.1 s
    const auto heardAt = [&](std::uint64_t frame) { return wav.read(frame * 735, kWindow); };
    // The music alone, on both channels alike, at its own loudness.
    for (const std::uint64_t frame : {100u, 3000u, 8000u}) {
        for (const auto& [at, file] : played)
            ASSERT_FALSE(frame >= at && frame < at + 30) << "frame " << frame << " hears " << file;
        const std::vector<float> heard = heardAt(frame);
        EXPECT_NEAR(rms(heard, 0), toneRms, toneRms * 0.05f) << "frame " << frame;
        EXPECT_EQ(rms(heard, 0), rms(heard, 1)) << "frame " << frame;
    }
    // Each effect over it, from the block after the frame that played it: peaks past the
    // tone's, and the title's stereo voice parts the channels.
    const auto peak = [](const std::vector<float>& heard) {
        float p = 0;
        for (const float s : heard) p = std::max(p, std::fabs(s));
        return p;
    };
    const float tonePeak = peak(heardAt(100));
    for (const auto& [at, file] : played) {
        const std::vector<float> heard = wav.read((at * 735 / 441 + 1) * 441, 6615);  // 0.15 s
        EXPECT_GT(peak(heard), tonePeak + 0.1f) << file << " at frame " << at;
        if (file == "LUMESCA.mp3") {
            EXPECT_NE(rms(heard, 0), rms(heard, 1)) << "frame " << at;
        }
    }
}

// --audio plays on SDL's output; with none to be had, one log line and the game goes on
// silently on the null device.
TEST_F(HostTest, AudioPlaysOnTheMachinesOutputOrSaysWhyNot) {
    struct Case {
        const char* driver;
        bool output;
    };
    for (const Case c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        std::vector<std::string> args = baseArgs();
        args.push_back("--audio");
        const HostRun result = run(args, "frames 30\nevents\n");
        unsetenv("SDL_AUDIODRIVER");
        EXPECT_EQ(result.status, 0) << c.driver << "\n" << result.err;
        const bool said = result.out.find(R"("text":"audio: no sound output: )") != std::string::npos;
        EXPECT_EQ(said, !c.output) << c.driver << "\n" << result.out;
        EXPECT_NE(result.out.find(R"({"frame":0,"ev":"music","file":"music.mp3","loop":true})"), std::string::npos);
    }
}

}  // namespace
