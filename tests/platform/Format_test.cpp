/*
 * Checks that format follows printf conventions and returns the whole text however long it grows.
 */
#include <gtest/gtest.h>

#include "platform/Format.hpp"

namespace eng {
namespace {

TEST(Format, BuildsNamesWithSpacesAndNumbers) {
    EXPECT_EQ(format("Indian_Girl_hair_ (%d).png", 7), "Indian_Girl_hair_ (7).png");
    EXPECT_EQ(format("%s_%02d %.1f%%", "eye", 3, 12.5), "eye_03 12.5%");
    EXPECT_EQ(format("%s", ""), "");
}

TEST(Format, OutputLongerThanAnyFixedBufferIsKeptWhole) {
    const std::string big(5000, 'x');
    const std::string out = format("[%s] (%d)", big.c_str(), 42);
    // The seven extra characters are the opening bracket plus the six of "] (42)".
    EXPECT_EQ(out.size(), big.size() + 7);
    EXPECT_EQ(out.substr(out.size() - 6), "] (42)");
}

}  // namespace
}  // namespace eng
