// What the game asks of the device itself: the language it is set to, as a two-letter
// code. The platform recognises a fixed set of languages (zh fr de es ru ko ja nl ar en it
// hu pt) and reports "en" for every other one. The host or a test may set the code; when
// nobody has, it comes from the environment's locale ($LC_ALL, $LC_MESSAGES, $LANG, in
// POSIX order of precedence: "it_IT.UTF-8" gives "it"). Safe on any thread.
#pragma once

#include <string>
#include <string_view>

namespace eng {

// The device language as a recognised two-letter code, "en" for anything unrecognised.
std::string languageCode();
// Sets the device language from a code or a locale name ("sv", "nl_NL.UTF-8"); an empty
// string goes back to the environment's locale.
void setLanguageCode(std::string_view codeOrLocale);
// The recognised code for a code or locale name, "en" when not recognised. Pure.
std::string recogniseLanguage(std::string_view codeOrLocale);

}  // namespace eng
