/*
 * Answers both start-up questions by a linear scan of small constant tables, with English or false
 * as the answer when nothing matches.
 */
#include "app/StartUpTables.hpp"

#include <array>
#include <utility>

namespace lumesca {
namespace {

// The count must equal the rows: a spare slot would hold an empty code with number 0, and an empty
// language code would then give 0 instead of 10.
constexpr std::array<std::pair<std::string_view, int>, 12> kLanguages{{
    {"zh", 0},
    {"fr", 1},
    {"de", 2},
    {"es", 3},
    {"ru", 4},
    {"ko", 5},
    {"ja", 6},
    {"nl", 7},
    {"ar", 8},
    {"it", 11},
    {"hu", 11},
    {"pt", 11},
}};
constexpr int kEnglish = 10;

constexpr std::array<eng::Size, 4> kTall{{{320, 568}, {640, 1136}, {750, 1334}, {1242, 2208}}};
constexpr std::array<eng::Size, 2> kShort{{{320, 480}, {640, 960}}};

template <std::size_t N>
bool listed(const std::array<eng::Size, N>& sizes, eng::Size pixels) {
    for (const eng::Size& s : sizes)
        if (s == pixels) return true;
    return false;
}

}  // namespace

int languageNumberFor(std::string_view languageCode) {
    // Codes must match whole, so "pt-BR" misses "pt" and gives 10.
    for (const auto& [code, number] : kLanguages)
        if (code == languageCode) return number;
    return kEnglish;
}

bool isTallSurface(eng::Size pixels) { return listed(kTall, pixels); }

bool isShortSurface(eng::Size pixels) { return listed(kShort, pixels); }

}  // namespace lumesca
