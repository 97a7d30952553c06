// Any bytes as a particle description file: parsed, read into a config, its embedded picture
// decoded, and the system it describes stepped for a second. No crash, no hang, no undefined
// conversion, and the pool never holds more than it may.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/AutoreleasePool.hpp"
#include "base/Log.hpp"
#include "base/Time.hpp"
#include "particle/ParticleConfig.hpp"
#include "particle/ParticleSystem.hpp"
#include "particle/Plist.hpp"
#include "render/Image.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<eng::PlistValue> root = eng::parsePlist(std::string(reinterpret_cast<const char*>(data), size));
    if (!root) return 0;
    std::vector<std::string> adjusted;
    const std::optional<eng::ParticleConfig> config = eng::ParticleConfig::fromPlist(*root, &adjusted);
    if (!config) return 0;
    if (!config->textureImage.empty())
        static_cast<void>(eng::Image::decodePng(config->textureImage.data(), config->textureImage.size()));

    eng::ParticleSystem* system = eng::ParticleSystem::createWithConfig(*config);
    for (int frame = 0; frame < 60; ++frame) {
        system->update(static_cast<float>(eng::kFrameSeconds));
        if (system->particleCount() > static_cast<std::size_t>(config->maxParticles)) std::abort();
    }
    eng::AutoreleasePool::instance().drain();
    return 0;
}
