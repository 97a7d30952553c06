#include "host/Json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace lumesca::standin {
namespace {

TEST(Json, FloatsPrintInTheirShortestRoundTripForm) {
    struct Case {
        float value;
        const char* text;
    };
    // A float must be printed as a float: 0.1f widened to double would need 0.10000000149011612 to
    // round-trip. Negative zero loses its sign, and infinity and NaN become null because JSON has
    // no number for them.
    const Case cases[] = {
        {429.9439f, "429.9439"},   // a design coordinate with four decimals
        {65445552.f, "65445552"},  // a large whole float: digits, no exponent, no rounding
        {0.1f, "0.1"},
        {384.f, "384"},
        {-12.5f, "-12.5"},
        {-0.f, "0"},
        {std::numeric_limits<float>::infinity(), "null"},
        {std::nanf(""), "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(jsonNumber(c.value), c.text) << c.text;
    EXPECT_EQ(jsonNumber(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(jsonNumber(std::int64_t{-7}), "-7");
}

TEST(Json, StringsEscapeWhatJsonForbidsAndKeepUtf8) {
    EXPECT_EQ(jsonString("a\"b\\c"), R"("a\"b\\c")");
    EXPECT_EQ(jsonString("line\nnext\ttab"), R"("line\nnext\ttab")");
    // Control characters without a short escape take the four-digit form. The explicit length
    // fixes the view at two bytes.
    EXPECT_EQ(jsonString(std::string_view("\x01\x1f", 2)), R"("\u0001\u001f")");
    EXPECT_EQ(jsonString("Dubai_Girl_hair_ (3).png"), R"("Dubai_Girl_hair_ (3).png")");
    EXPECT_EQ(jsonString("caf\xc3\xa9"), "\"caf\xc3\xa9\"");
}

// Bytes that are not UTF-8 become U+FFFD, one for each piece that could have begun a
// character, so a line with a damaged file name is still JSON that any reader takes.
TEST(Json, BytesThatAreNotUtf8BecomeTheReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        std::string in;
        std::string out;
    };
    // A cut-off but valid beginning counts as one piece: E2 82 at the end gives one replacement.
    // E0 cannot be followed by 80, so E0 80 AF gives three. The byte that breaks a sequence is not
    // swallowed: the quote after F0 9F 98 is still escaped.
    const std::vector<Case> cases = {
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"a lone continuation",
         "a\x80"
         "b",
         "a" + r + "b"},
        {"bytes no character starts with", "\xC0\xC1\xF5\xFF", r + r + r + r},
        {"cut short at the end", "ok\xE2\x82", "ok" + r},
        {"cut short before an ASCII byte", "\xF0\x9F\x98\"", r + "\\\""},
        {"an overlong slash", "\xE0\x80\xAF", r + r + r},
        {"a surrogate", "\xED\xA0\x80", r + r + r},
        {"past U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"the last character there is", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"a control byte after a bad lead", std::string("\xC3\x01", 2), r + "\\u0001"},
    };
    for (const Case& c : cases) EXPECT_EQ(jsonString(c.in), "\"" + c.out + "\"") << c.what;
}

TEST(Json, ObjectsKeepTheOrderKeysWereAddedIn) {
    const std::string inner = JsonObject().str("kind", "fade").num("duration", 1.0f).text();
    // raw() and add() take finished JSON and insert it as it is, so the nested object is not
    // quoted again and the array's string brings its own quotes.
    const std::string text = JsonObject()
                                 .num("frame", 3)
                                 .str("ev", "scene")
                                 .flag("ok", false)
                                 .null("transition")
                                 .raw("t", inner)
                                 .raw("list", JsonArray().add("1").add("\"x\"").text())
                                 .text();
    EXPECT_EQ(
        text,
        R"({"frame":3,"ev":"scene","ok":false,"transition":null,"t":{"kind":"fade","duration":1},"list":[1,"x"]})");
    EXPECT_EQ(JsonObject().text(), "{}");
    EXPECT_EQ(JsonArray().text(), "[]");
}

}  // namespace
}  // namespace lumesca::standin
