// AppFixture: a fresh process for each test, as far as the game can tell. No drawing view
// yet, every shared global at its load value, sound reset, the settings store and the
// writable folder in a temporary directory of the test's own, the Java side recorded, the
// calendar injected (1 January 2026, midnight, unless a test says otherwise) and the device
// set to English. `launch(w, h)` is the host's first native-init for a surface of that size;
// `relaunch` ends the "process" (the store keeps only what was flushed) and starts it again.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/LogCapture.hpp"
#include "support/ScratchDir.hpp"

namespace lumesca::testing {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The first native-init of a process, with a surface of width x height pixels.
    void launch(int width = 768, int height = 1024);
    // A new process on the same device: drops the engine and the globals, reloads the store
    // from disk (unflushed values are lost) and launches again.
    void relaunch(int width = 768, int height = 1024);
    // Calendar for the next launch, "YYYY-MM-DDTHH:MM:SS" local time.
    void setDate(const char* localTime);
    // Steps n frames through the render entry.
    void frames(int n);

    const std::filesystem::path& dataDir() const { return m_dir; }
    const std::vector<std::string>& logLines() const { return m_log->recorded(); }
    // Log lines since SetUp (or the last clearLog) that mention `text`.
    int logged(const std::string& text) const { return m_log->count(text); }
    void clearLog() { m_log->clear(); }

private:
    void resetProcess();

    std::optional<eng::testing::ScratchDir> m_scratch;
    std::filesystem::path m_dir;
    std::optional<eng::testing::LogCapture> m_log;
};

}  // namespace lumesca::testing
