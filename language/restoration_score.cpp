/*
 * Accumulates per-word scores of diacritics restoration one line at a time. AddLine splits both
 * texts with SplitLineWords and scores only lines whose words agree once case and diacritics are
 * removed. It then bumps the counters and the confusion map, and the accessors turn the counters
 * into shares. Counters only grow, so one object can sum a whole corpus.
 */
#include "language/restoration_score.h"

#include "language/romanian_word.h"

#include <algorithm>

namespace velunia::language {
namespace {

// Gives zero when nothing was counted, so the accessors return 0.0 instead of dividing by zero,
// for example Accuracy with no scored words.
double Share(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 0.0 : double(part) / double(whole);
}

} // namespace

void RestorationScore::AddLine(std::string_view original, std::string_view restored) {
    ++lines;
    const std::vector<Token> want = SplitLineWords(original);
    const std::vector<Token> got = SplitLineWords(restored);
    // Lines are compared by WordKey, so "Sa" against "Să" still aligns. A different word count or
    // key drops the whole line, though `lines` has already been counted.
    bool aligned = want.size() == got.size();
    for (std::size_t i = 0; aligned && i < want.size(); ++i)
        aligned = WordKey(want[i].text) == WordKey(got[i].text);
    if (!aligned) {
        ++mismatchedLines;
        return;
    }
    for (std::size_t i = 0; i < want.size(); ++i) {
        const std::string_view w = want[i].text;
        const std::string_view g = got[i].text;
        // This is an exact byte comparison, so a change of case alone counts as wrong, while the
        // confusion key below is lower-cased.
        const bool right = w == g;
        ++words;
        correct += right;
        if (HasDiacritic(w)) {
            ++diacriticWords;
            diacriticCorrect += right;
        } else {
            ++plainWords;
            plainSpoiled += !right;
        }
        if (!right) ++confusions[{LowerWord(w), LowerWord(g)}];
    }
}

double RestorationScore::Accuracy() const { return Share(correct, words); }
double RestorationScore::DiacriticAccuracy() const {
    return Share(diacriticCorrect, diacriticWords);
}
double RestorationScore::SpoiledShare() const { return Share(plainSpoiled, plainWords); }

std::vector<std::pair<std::pair<std::string, std::string>, std::uint64_t>>
RestorationScore::TopConfusions(std::size_t n) const {
    std::vector<std::pair<std::pair<std::string, std::string>, std::uint64_t>> all(
        confusions.begin(), confusions.end());
    // stable_sort keeps equal counts in the map's key order, which gives the tie order by text.
    std::stable_sort(all.begin(), all.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (all.size() > n) all.resize(n);
    return all;
}

} // namespace velunia::language
