// The host stand-in's command line: each option read into its value, and every mistake refused
// with its own message rather than half applied.
#include "host/HostOptions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumesca::standin {
namespace {

TEST(HostOptions, EveryOptionLandsInItsValue) {
    const OptionsResult r =
        parseHostOptions({"--assets", "art", "--data", "store", "--surface", "640x960", "--language", "fr", "--clock",
                          "2026-03-04T05:06:07", "--seed", "42", "--missing", "a/b/C", "--missing", "a/b/C.m",
                          "--window", "-h", "tour.script"});
    ASSERT_EQ(r.error, "");
    const HostOptions& o = r.options;
    EXPECT_EQ(o.assets, "art");
    EXPECT_EQ(o.data, "store");
    EXPECT_EQ(o.surface.width, 640);
    EXPECT_EQ(o.surface.height, 960);
    EXPECT_EQ(o.language, "fr");
    EXPECT_TRUE(o.clock.has_value());
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.missing, (std::vector<std::string>{"a/b/C", "a/b/C.m"}));
    EXPECT_TRUE(o.window);
    EXPECT_TRUE(o.help);
    EXPECT_FALSE(o.audio);
    EXPECT_EQ(o.script, "tour.script");
}

TEST(HostOptions, NothingGivenReadsTheScriptFromStandardInputOnTheDefaultSurface) {
    const OptionsResult r = parseHostOptions({});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.options.script, "-");
    EXPECT_EQ(r.options.surface.width, 768);
    EXPECT_EQ(r.options.surface.height, 1024);
    EXPECT_FALSE(r.options.clock.has_value());
    EXPECT_FALSE(r.options.seed.has_value());
}

TEST(HostOptions, AMistakeIsRefusedWithItsOwnMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--assets"}, "option --assets needs a value"},
        {{"--frobnicate"}, "option --frobnicate needs a value"},
        {{"--frobnicate", "1"}, "unknown option --frobnicate"},
        {{"--surface", "0x10"}, "--surface wants WxH with positive integers, not \"0x10\""},
        {{"--clock", "tomorrow"}, "--clock wants YYYY-MM-DDTHH:MM:SS, not \"tomorrow\""},
        {{"--seed", "-1"}, "--seed wants a non-negative integer, not \"-1\""},
        {{"--audio-out", ""}, "--audio-out wants a file name"},
        {{"--missing", ""}, "--missing wants a class path or Class.method"},
        {{"a.script", "b.script"}, "more than one script given: \"a.script\" and \"b.script\""},
        {{"--audio", "--audio-out", "mix.wav"},
         "--audio-out cannot go with --audio or --window, which play the sound instead"},
        {{"--audio-out", "mix.wav", "--window"},
         "--audio-out cannot go with --audio or --window, which play the sound instead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        EXPECT_EQ(parseHostOptions(c.args).error, c.error);
    }
}

}  // namespace
}  // namespace lumesca::standin
