/*
 * Checks that compressed bytes are recognised and unpacked, that a PNG passes through untouched,
 * and that broken or overlong streams give an empty result instead of partial data.
 */
#include "particle/Inflate.hpp"

#include <gtest/gtest.h>

#include "ParticleFixtures.hpp"

namespace eng {
namespace {

std::vector<std::uint8_t> sample() {
    std::vector<std::uint8_t> v;
    // The pattern repeats after 251 bytes, so it packs well while its length still makes the size
    // limit below meaningful.
    for (int i = 0; i < 100000; ++i) v.push_back(static_cast<std::uint8_t>((i * 7) % 251));
    return v;
}

TEST(Inflate, UndoesGzipAndZlibAndPassesPlainDataThrough) {
    const auto plain = sample();
    for (bool gzip : {true, false}) {
        const auto packed = testing::deflateBytes(plain, gzip);
        ASSERT_TRUE(isCompressed(packed));
        EXPECT_EQ(inflateIfCompressed(packed), plain) << (gzip ? "gzip" : "zlib");
    }
    const auto png = testing::smallPicture().encodePng();
    ASSERT_FALSE(png.empty());
    EXPECT_FALSE(isCompressed(png));
    EXPECT_EQ(inflateIfCompressed(png), png);
}

TEST(Inflate, RejectsDamagedTruncatedAndOversizedStreams) {
    const auto plain = sample();
    for (bool gzip : {true, false}) {
        auto packed = testing::deflateBytes(plain, gzip);
        const std::vector<std::uint8_t> truncated(packed.begin(), packed.begin() + packed.size() / 2);
        EXPECT_FALSE(inflateIfCompressed(truncated));
        auto damaged = packed;
        // A plain gzip header is 10 bytes long, so the damage starts just behind it.
        for (std::size_t i = 10; i < 40; ++i) damaged[i] ^= 0x5a;
        EXPECT_FALSE(inflateIfCompressed(damaged));
        // The second argument is an inclusive limit on the unpacked size: 99999 is refused, 100000
        // passes.
        EXPECT_FALSE(inflateIfCompressed(packed, plain.size() - 1));
        EXPECT_TRUE(inflateIfCompressed(packed, plain.size()));
    }
}

}  // namespace
}  // namespace eng
