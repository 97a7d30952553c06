// LogCapture: captures the engine's log lines for the life of the object and keeps them off
// standard error; the engine and game fixtures each hold one. Thread-safe, since the settings
// store logs from any thread.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "base/Log.hpp"

namespace eng::testing {

class LogCapture {
public:
    LogCapture() {
        setLogToStderr(false);
        m_previous = setLogSink([this](const std::string& line) {
            std::lock_guard lock(m_mutex);
            m_lines.push_back(line);
        });
    }
    ~LogCapture() {
        setLogSink(std::move(m_previous));
        setLogToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }
    // The lines themselves, not a copy: for the test's own thread once nothing else logs
    // (the fixtures hand this out, so that begin() and end() of two calls match).
    const std::vector<std::string>& recorded() const { return m_lines; }
    int count(const std::string& needle) const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(std::count_if(
            m_lines.begin(), m_lines.end(), [&](const std::string& l) { return l.find(needle) != std::string::npos; }));
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_lines.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    LogSink m_previous;
};

}  // namespace eng::testing
