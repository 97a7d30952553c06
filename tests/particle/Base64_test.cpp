/*
 * Checks the base64 decoder against fixed pairs, against the fixtures' own encoder and against
 * malformed text. A refused text tests false, while the empty text is a success holding no bytes,
 * so the two outcomes stay distinct.
 */
#include "particle/Base64.hpp"

#include <gtest/gtest.h>

#include "ParticleFixtures.hpp"

namespace eng {
namespace {

TEST(Base64, DecodesWithOrWithoutPaddingAndAcrossLineBreaks) {
    const struct {
        const char* text;
        const char* bytes;
    } cases[] = {
        {"", ""},
        {"Zg==", "f"},
        {"Zg", "f"},
        {"Zm8=", "fo"},
        {"Zm8", "fo"},
        {"Zm9v", "foo"},
        {"Zm9vYg==", "foob"},
        {" Zm9v\n YmFy\r\n", "foobar"},
        {"Zm9vYmE=\n", "fooba"},
    };
    for (const auto& c : cases) {
        const auto out = decodeBase64(c.text);
        ASSERT_TRUE(out) << c.text;
        EXPECT_EQ(std::string(out->begin(), out->end()), c.bytes) << c.text;
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    // The lengths cover each remainder modulo 3: 0, 3 and 255 need no padding, 2 needs one sign, 1
    // and 256 need two.
    for (std::size_t n : {0u, 1u, 2u, 3u, 255u, 256u}) {
        const std::vector<std::uint8_t> part(all.begin(), all.begin() + n);
        EXPECT_EQ(decodeBase64(testing::encodeBase64(part)), part) << n;
    }
}

TEST(Base64, RejectsTextNoEncoderWrites) {
    // "Zm9vY" leaves one character after a full group of four: 6 bits, too few for a byte.
    for (const char* bad : {"Z", "Zm9vY", "Zm9v=", "=Zm9", "Zg=a", "Zg===", "Zm$v", "Zm9v-_"}) {
        EXPECT_FALSE(decodeBase64(bad)) << bad;
    }
}

}  // namespace
}  // namespace eng
