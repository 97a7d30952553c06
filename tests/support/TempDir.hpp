// TempDir: a fresh, empty folder under the system's temporary folder for one test's fixture
// files. The object owns the folder and removes it, with everything in it, when destroyed.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace eng::testing {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        m_path = std::filesystem::temp_directory_path() / ("lumesca-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace eng::testing
