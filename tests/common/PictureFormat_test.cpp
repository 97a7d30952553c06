#include "common/PictureFormat.hpp"

#include <gtest/gtest.h>

namespace lumesca {
namespace {

TEST(PictureFormat, HoldsExactlyOneIntAndNoOtherConversion) {
    struct Case {
        const char* format;
        bool ok;
    };
    constexpr Case kCases[] = {
        {"Indian_Girl_hair_ (%d).png", true},
        {"%d", true},
        {"100%% %d.png", true},  // a plain percent beside the number
        {"Hair.png", false},     // no number: the int would be left unread
        {"%d_%d.png", false},    // a second conversion reads past the one argument
        {"%s.png", false},       // a string conversion of an int
        {"%5d.png", false},      // widths are not ours
        {"%%d.png", false},      // a percent and a 'd', no conversion
        {"Hair_%", false},       // a lone percent at the end does not run past the text
        {"", false},
    };
    for (const Case& c : kCases) EXPECT_EQ(HoldsOneInt(c.format), c.ok) << c.format;
}

}  // namespace
}  // namespace lumesca
