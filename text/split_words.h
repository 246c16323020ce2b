// The three word splitters of Romanian Windows-1250 text.
//
// Each one clears `out`, stores at most out.max_words() words cut or padded to
// out.width(), and returns the number stored. They never fail: bad bytes are
// separators. Without an explicit length the text ends at its last non-blank
// byte, so a blank-padded field can be passed whole; an explicit length is
// clamped to the view.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/word_array.h"

namespace velunia {

// Words and numbers of a question or record text. Letters of both cases (ASCII
// and ă â î ş ţ Ă Â Î Ş Ţ) make words, digits make numbers, and a switch
// between the two starts a new token ("abc123" -> "abc" "123"). A hyphen joins
// two letters of a word ("e-mail"). Byte 0x00 ends the scan.
std::size_t SplitTextWords(std::string_view text, WordArray& out);
std::size_t SplitTextWords(std::string_view text, std::size_t length, WordArray& out);

// Words of text that will be spoken; the caller lower-cases it first. As
// SplitTextWords, but only lower-case letters make words, a separator between
// two numbers is spoken ("10:30" -> "10" "două" "puncte" "30"), and a carriage
// return adds two pause markers.
std::size_t SplitSpeechWords(std::string_view text, WordArray& out);
std::size_t SplitSpeechWords(std::string_view text, std::size_t length, WordArray& out);

// Runs of bytes outside `separators`; runs found after M words are dropped.
std::size_t SplitBySeparators(std::string_view text, std::string_view separators, WordArray& out);
std::size_t SplitBySeparators(std::string_view text, std::size_t length,
                              std::string_view separators, WordArray& out);

// The pause marker that a carriage return becomes in spoken text; the speech
// synthesiser knows it by this name.
inline constexpr std::string_view kSpeechPause = "pauza-250ms";

} // namespace velunia
