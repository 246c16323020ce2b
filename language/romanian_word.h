// Words of Romanian Windows-1250 text as diacritics restoration sees them.
//
// The language-data tools count, key and learn from words cut exactly the way
// the restoration cuts a question, so that what they learn applies to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velunia::language {

// Longest key or form a dictionary record holds.
inline constexpr std::size_t kWordWidth = 24;

// A letter, digit or one of ă â î ş ţ Ă Â Î Ş Ţ.
bool IsWordChar(char c);

// ă â î ş ţ Ă Â Î Ş Ţ.
bool IsDiacriticLetter(char c);
bool HasDiacritic(std::string_view word);

// Lower case of ASCII and Romanian letters, Â included (0xC2 -> 0xE2).
std::string LowerWord(std::string_view word);

// The dictionary key of a word: without diacritics, lower case.
std::string WordKey(std::string_view word);

// True when the word starts with an upper-case letter.
bool StartsUpper(std::string_view word);

struct Token {
    std::string_view text;            // points into the line
    bool sentenceBreakBefore = false; // a ".", "?" or "!" stands between it and the previous word
};

// Words of one line: runs of word characters, a hyphen staying inside a word
// only between two word characters.
std::vector<Token> SplitLineWords(std::string_view line);

} // namespace velunia::language
