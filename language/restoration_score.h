// Scoring diacritics restoration: the text as written (with diacritics)
// against what restoration made of it after its diacritics were stripped.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velunia::language {

struct RestorationScore {
    std::uint64_t words = 0;
    std::uint64_t correct = 0;
    std::uint64_t diacriticWords = 0; // words written with a diacritic
    std::uint64_t diacriticCorrect = 0;
    std::uint64_t plainWords = 0;   // words written without one
    std::uint64_t plainSpoiled = 0; // of those, changed by restoration
    std::uint64_t lines = 0;
    std::uint64_t mismatchedLines =
        0; // restored text with other words than the original: not scored
    // (expected, restored) lower-case pairs of wrong words, with their counts.
    std::map<std::pair<std::string, std::string>, std::uint64_t> confusions;

    // Adds one line; both are Windows-1250 and have the same words in the
    // same places (restoration only respells words of the same length).
    void AddLine(std::string_view original, std::string_view restored);

    double Accuracy() const;          // share of all words right
    double DiacriticAccuracy() const; // share of diacritic words right
    double SpoiledShare() const;      // share of plain words spoiled

    // The `n` most frequent confusions, most frequent first (ties by text).
    std::vector<std::pair<std::pair<std::string, std::string>, std::uint64_t>>
    TopConfusions(std::size_t n) const;
};

} // namespace velunia::language
