// ScratchDir: a fresh, empty folder for one test's files, named after the prefix, the process
// and the running test, and numbered (so parallel test processes, and two folders of one
// test, never share one). The object owns the folder and removes it with everything in it,
// unless `keep()` was called: then it stays for a person to look at (a failing frame).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace eng::testing {

class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix = "lumesca_") {
        static std::atomic<int> made{0};
        std::string name = "outside_a_test";
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
            // Parameterised tests have '/' in their names.
            name = std::string(info->test_suite_name()) + "_" + info->name();
            for (char& c : name)
                if (c == '/') c = '_';
        }
        m_path = std::filesystem::temp_directory_path() /
                 (prefix + std::to_string(::getpid()) + "_" + name + "_" + std::to_string(++made));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchDir() {
        if (m_keep) return;
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    void keep() { m_keep = true; }

private:
    std::filesystem::path m_path;
    bool m_keep = false;
};

}  // namespace eng::testing
