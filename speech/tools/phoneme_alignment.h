// Lines the letters of a word up with the phonemes the synthesiser spoke for
// it, so that each letter gets its stretch of the recording.
//
// The synthesiser reports phonemes by mnemonic ("k", "tS", "ea", "@", ...)
// and the sample at which each starts. Romanian spelling is close to its
// sounds, so a cheapest-path alignment with a small table of which letters
// each phoneme may spell is enough: one letter to one phoneme, two letters to
// one ("ch" -> k, "ea" -> ea), one letter to two ("x" -> k s), silent letters
// ("i" of "ciorbă") and inserted phonemes (a short vowel between consonants).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velunia::voice {

struct PhonemeSpan {
    std::string name;      // the synthesiser's mnemonic
    std::size_t start = 0; // first sample
    std::size_t end = 0;   // one past the last sample
};

struct LetterSpan {
    std::size_t start = 0;
    std::size_t end = 0; // equal to start for a silent letter
};

struct Alignment {
    std::vector<LetterSpan> letters; // one per letter of the word
    double cost = 0;                 // 0 for a perfect match; grows with every doubt
    std::size_t substitutions = 0;   // letters matched with a phoneme they do not spell
};

// `word`: Windows-1250 lower-case letters. `phonemes`: in order, pauses left
// out. Every letter gets a span; the spans follow each other without gaps
// from the first phoneme's start to the last one's end.
Alignment AlignLetters(std::string_view word, const std::vector<PhonemeSpan>& phonemes);

} // namespace velunia::voice
