// ScriptHost: the host stand-in itself. It plays the part of the Java host application: at
// start it does what loading the library and the first native-init do on a phone, then it
// runs script lines, one command each, drives the game through the library's entry points
// (app/Entry.hpp) exactly as the phone would, and writes what it observes as JSON lines.
//
// Output: every answer is one or more JSON lines on `out`, flushed after each command so a
// script piped in line by line sees each answer before it sends the next line. Mistakes in
// the script (unknown command, missing or extra argument, bad number, unknown class or
// global) are reported on `err` as "<script>:<line>: <message>" and the host goes on with
// the next line; no script line can crash it.
//
// The engine and the game are process-wide, so a process has one ScriptHost. It owns its
// event recorder and borrows the two streams.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/EventRecorder.hpp"
#include "host/HostOptions.hpp"
#include "host/WavFile.hpp"

namespace lumesca::standin {

class HostWindow;

class ScriptHost {
public:
    ScriptHost(HostOptions options, std::ostream& out, std::ostream& err);
    ~ScriptHost();
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    // Applies the options to the engine, then loads the library and creates the surface.
    // false (reported on err) when an option cannot be applied.
    [[nodiscard]] bool start();
    // Runs one script line. `lineNumber` is for error messages. false once `quit` ran.
    bool runLine(std::string_view line, int lineNumber);
    // Runs lines from `in` until its end or `quit`, each answered before the next is read.
    // With a window, frames go on at 60 a second while no line is waiting (a terminal or a
    // pipe is read on a thread of its own), and after the last line until the window is
    // closed or `quit` runs.
    void run(std::istream& in);

    int errorCount() const { return m_errors; }
    bool hasQuit() const { return m_quit; }
    // The frame counter as the outputs show it (frames stepped while running).
    std::uint64_t frame() const;

private:
    using Args = std::vector<std::string>;
    // One row of the command table (ScriptHost.cpp): a new command is a new row there. The
    // line's words after the name are checked against [least, most] before the handler runs,
    // and a mismatch is reported with `usage` ("" for a command that takes none).
    struct Command {
        std::string_view name;
        std::size_t least = 0;
        std::size_t most = 0;
        const char* usage = "";
        // The rest of the line, spaces and all, is the command's one argument (a file name,
        // a text), rather than its words.
        bool wholeRest = false;
        void (*run)(ScriptHost& host, const Args& args) = nullptr;
    };
    static const Command* findCommand(std::string_view name);

    void execute(const std::string& name, std::string_view rest);
    void fail(const std::string& message);
    void print(const std::string& jsonLine);

    void stepFrames(std::uint64_t count);
    void runWindowed(std::istream& in);
    // A finger drawn from one point to another: down, N moves, up, a frame after each.
    void stroke(const Args& args);
    // `FILE` is the software frame; `--screen FILE` the window's framebuffer read back from GL.
    void shot(const std::string& file);

    HostOptions m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    EventRecorder m_events;
    std::unique_ptr<HostWindow> m_window;  // with --window
    WavFile m_wav;  // --audio-out
    std::string m_scriptName;
    int m_line = 0;
    int m_errors = 0;
    bool m_quit = false;
};

}  // namespace lumesca::standin
