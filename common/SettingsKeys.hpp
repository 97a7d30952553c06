// The keys under which the game keeps its few lasting values in the engine's settings store.
// The spellings are the stored data's own and must not change: an installed game reads what
// an earlier version wrote.
#pragma once

namespace lumesca::keys {

// Read at start-up, written by nobody in the game: a language chosen inside the app.
inline constexpr const char* IsLocalAppLanguage = "IsLocalAppLanguage";  // bool
inline constexpr const char* MyMultiLanguageID = "MyMultiLanguageID";    // int
// The first launch: recorded once, for the title's review request.
inline constexpr const char* LaunchTime = "LaunchTime";  // bool, true once recorded
inline constexpr const char* FirstHour = "FirstHour";    // int: the YEAR since 1900, despite the name
inline constexpr const char* FirstDate = "FirstDate";    // int: day of the year, 0 = 1 January
inline constexpr const char* FirstMail = "FirstMail";    // int: 0 until the review was asked for
// Set by the host's video-advertisement callbacks.
inline constexpr const char* isAdColonyAdAvailable = "isAdColonyAdAvailable";  // bool

}  // namespace lumesca::keys
