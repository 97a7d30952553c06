// EventRecorder: turns what the engine's recorders saw into the host's `events` lines. It
// hooks the engine once (log sink, scene observer, notification post hook, settings flush
// observer, picture save observer) and drains the engine's call logs (audio, the recording
// Java host, message boxes) whenever it is asked to collect, and before each hooked event,
// so events keep the order in which they happened as far as the recorders can tell.
//
// Every event carries the frame it was seen in (`setFrame`, kept up to date by the host).
// The recorder owns its pending lines; the engine's recorders are cleared as they are read.
// Install at most one recorder per process; `uninstall` (or the destructor) unhooks it.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace lumesca::standin {

class EventRecorder {
public:
    EventRecorder() = default;
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;
    ~EventRecorder();

    void install();
    void uninstall();

    void setFrame(std::uint64_t frame) { m_frame = frame; }
    // Reads the engine's call logs into pending events.
    void collect();
    // Collects, then returns every pending event line and forgets them.
    std::vector<std::string> take();

private:
    void push(std::string line);  // any thread
    // Drains the call logs first, so what they recorded stays before `line`.
    void pushInOrder(std::string line);
    void collectLocked();

    std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::atomic<std::uint64_t> m_frame = 0;  // read by the log sink on any thread
    bool m_installed = false;
};

}  // namespace lumesca::standin
