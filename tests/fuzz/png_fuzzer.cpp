// Any bytes through the PNG decoder: no crash, no hang, no allocation past the pixel cap, and a
// picture that decodes survives our own encoder unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "base/Log.hpp"
#include "render/Image.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<eng::Image> image = eng::Image::decodePng(data, size);
    if (!image || image->empty()) return 0;
    if (static_cast<std::int64_t>(image->width()) * image->height() > eng::Image::kMaxPixels) std::abort();
    const std::vector<std::uint8_t> again = image->encodePng();
    const std::optional<eng::Image> back = eng::Image::decodePng(again.data(), again.size());
    if (!back || back->width() != image->width() || back->height() != image->height()) std::abort();
    const std::size_t count = static_cast<std::size_t>(image->width()) * static_cast<std::size_t>(image->height());
    for (std::size_t i = 0; i < count; ++i) {
        if (!(back->data()[i] == image->data()[i])) std::abort();
    }
    return 0;
}
