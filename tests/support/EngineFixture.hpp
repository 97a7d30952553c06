// EngineFixture: a clean engine for each test. It resets the director (scenes, actions, timers,
// handlers, queued input), sets a 768x1024 frame with the 768x1024 design resolution, silences
// the log's standard-error echo and records log lines, and steps frames of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Time.hpp"
#include "scene/Scene.hpp"
#include "support/LogCapture.hpp"

namespace eng::testing {

inline constexpr float kFrame = static_cast<float>(kFrameSeconds);

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps n frames of 1/60 s.
    void frames(int n);
    // Steps the whole frames that cover `seconds` (framesCovering).
    void wait(double seconds);
    // A new scene, already running (runWithScene).
    Scene* runScene();
    // The log lines recorded since SetUp (or since clearLog).
    const std::vector<std::string>& logLines() const { return m_log->recorded(); }
    void clearLog() { m_log->clear(); }
    int countLog(const std::string& needle) const { return m_log->count(needle); }

private:
    std::optional<LogCapture> m_log;
};

}  // namespace eng::testing
