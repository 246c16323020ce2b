// The speech front end: text of one utterance to the names of the units that
// speak it.
//
// The text (Windows-1250, at most 2000 characters) is lower-cased and split
// into at most 300 words of 24 characters; numerals become words. Each word is
// spoken by one whole-word unit when the voice has it, else by its junctions,
// else letter by letter. The result is a blank-separated list of unit names:
// one blank between the junctions of a word, two between words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "speech/unit_lookup.h"

namespace velunia {

inline constexpr std::size_t kUtteranceMax = 2000;    // characters in and out
inline constexpr std::size_t kSpeechTokensMax = 300;  // words of one utterance
inline constexpr std::size_t kSpeechTokenWidth = 24;  // characters of one word
inline constexpr std::size_t kWordJunctionsMax = 200; // characters of one word's units

// The future auxiliaries after which a word's last junction may have a "1"
// variant.
bool IsFutureAuxiliary(std::string_view word);

// Steps before naming units: the words of the text, lower-cased, with every
// numeral replaced by its words while the 300-word limit allows.
std::vector<std::string> SpeechTokens(std::string_view text);

enum class WordReading {
    kWholeUnit, // the word itself is a unit
    kJunctions, // by its junctions
    kLetters,   // letter by letter: a junction was missing
    kSilent,    // nothing to say (an empty word, or one phone the voice lacks)
};

struct WordUnits {
    WordReading reading = WordReading::kSilent;
    std::vector<std::string> names; // in speaking order
};

// The units of one word. `previous` is the word before it in the utterance
// (empty for the first), which decides the "1" variant of the last junction.
// The word is first simplified (SimplifyLetterPairs); hyphens are dropped
// unless the hyphenated word is itself a unit.
WordUnits UnitsOfWord(std::string_view word, std::string_view previous, const UnitLookup& units);

// The whole front end: the unit list of `text`, at most 2000 characters. The
// list never ends in a cut name: a word's list stops growing at 200
// characters and the utterance at 2000, each at the last whole name.
std::string TextToUnits(std::string_view text, const UnitLookup& units);

} // namespace velunia
