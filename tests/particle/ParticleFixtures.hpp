// Helpers that make particle description fixtures inside the tests: base64 and gzip/zlib
// encoders (the engine only decodes), a small PNG, and a realistic emitter file.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "render/Image.hpp"

namespace eng::testing {

inline std::string encodeBase64(const std::vector<std::uint8_t>& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int s = 18; s >= 0; s -= 6) out += alphabet[(v >> s) & 63];
    }
    if (i + 1 == bytes.size()) {
        const std::uint32_t v = bytes[i] << 16;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// windowBits 15 + 16 writes a gzip wrapper, plain 15 a zlib one.
inline std::vector<std::uint8_t> deflateBytes(const std::vector<std::uint8_t>& in, bool gzip) {
    z_stream s{};
    deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
    std::vector<std::uint8_t> out(deflateBound(&s, static_cast<uLong>(in.size())) + 32);
    s.next_in = const_cast<Bytef*>(in.data());
    s.avail_in = static_cast<uInt>(in.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// A 4x4 picture: red on the left half, opaque white on the right.
inline Image smallPicture() {
    Image img(4, 4, Pixel{255, 255, 255, 255});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) img.at(x, y) = Pixel{255, 0, 0, 255};
    return img;
}

inline std::string plistDocument(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// An emitter dictionary with numeric keys; `extra` is spliced in raw (strings, data).
inline std::string emitterPlist(const std::map<std::string, double>& numbers, const std::string& extra = "") {
    std::string body = "<dict>\n";
    for (const auto& [key, value] : numbers) {
        body += "\t<key>" + key + "</key>\n";
        const bool whole = value == static_cast<double>(static_cast<long long>(value));
        if (whole && (key == "maxParticles" || key == "emitterType" || key.rfind("blendFunc", 0) == 0)) {
            body += "\t<integer>" + std::to_string(static_cast<long long>(value)) + "</integer>\n";
        } else {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.9g", value);
            body += std::string("\t<real>") + buf + "</real>\n";
        }
    }
    return plistDocument(body + extra + "</dict>");
}

}  // namespace eng::testing
