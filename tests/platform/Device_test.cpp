/*
 * Checks how languageCode picks its two-letter answer: a code forced through setLanguageCode wins,
 * then the environment is consulted, and codes outside the table become "en".
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Device.hpp"

namespace eng {
namespace {

TEST(Device, LanguageTableReportsEnglishForUnrecognisedCodes) {
    struct Case {
        const char* set;
        const char* reported;
    };
    // Case and any suffix after the language are ignored, but "ita" is not shortened to "it".
    const Case cases[] = {
        {"it", "it"},         {"sv", "en"}, {"nl", "nl"},    {"zh", "zh"},  {"hu", "hu"},          {"pt", "pt"},
        {"ar", "ar"},         {"ko", "ko"}, {"pl", "en"},    {"IT", "it"},  {"it_IT.UTF-8", "it"}, {"pt-BR", "pt"},
        {"de_DE@euro", "de"}, {"C", "en"},  {"POSIX", "en"}, {"ita", "en"},
    };
    for (const auto& c : cases) {
        setLanguageCode(c.set);
        EXPECT_EQ(languageCode(), c.reported) << c.set;
    }
    setLanguageCode("");
}

TEST(Device, WithoutOverrideTheLocaleComesFromTheEnvironmentInPosixOrder) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[3];
    bool had[3];
    // Values are copied before unsetenv, which may invalidate the pointer from getenv. The had
    // flags tell an unset variable from an empty one when restoring.
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        saved[i] = v ? v : "";
        unsetenv(names[i]);
    }
    setLanguageCode("");
    EXPECT_EQ(languageCode(), "en");
    setenv("LANG", "it_IT.UTF-8", 1);
    EXPECT_EQ(languageCode(), "it");
    // LANG still says Italian here, so the French answer shows LC_ALL outranking it.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(languageCode(), "fr");
    setLanguageCode("ja");
    EXPECT_EQ(languageCode(), "ja");
    setLanguageCode("");
    for (int i = 0; i < 3; ++i) {
        if (had[i])
            setenv(names[i], saved[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

}  // namespace
}  // namespace eng
