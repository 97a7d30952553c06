// The launched game the salon benchmarks run in: a scratch folder (named `folder`, in the
// temporary directory) for the data and the assets, holding the salon's three hair pictures
// (strands 20 x 160, as in the tests); the first native-init on the 768x1024 design frame; the
// animation running, since the benchmark is the host's frame loop.
#pragma once

#include <filesystem>

#include "app/Entry.hpp"
#include "base/Log.hpp"
#include "director/Director.hpp"
#include "platform/FileSystem.hpp"
#include "render/Image.hpp"

namespace lumesca::bench {

inline void LaunchSalonGame(const char* folder) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    eng::setWritableDirectory(dir);
    eng::setAssetDirectory(dir);
    eng::setLogToStderr(false);
    for (const char* name : {"Straight_Hair_1.png", "Curl_Hair_1.png", "Soft_Curl_Hair_1.png"})
        static_cast<void>(eng::Image(20, 160, {90, 60, 30, 255}).savePng((dir / name).string()));
    entry::nativeInit(768, 1024);
    eng::Director::instance().startAnimation();
}

}  // namespace lumesca::bench
