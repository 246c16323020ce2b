// Letter pairs of Romanian spelling that the speech front end treats
// specially: borrowed spellings simplified before reading, and the two-letter
// phones (digraphs) with the word beginnings where they are two sounds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velunia {

// Rewrites one lower-case word in place: "ph" becomes "f", "ck" becomes "c",
// "th" becomes "t" ("photo" -> "foto", "rock" -> "roc", "thema" -> "tema").
void SimplifyLetterPairs(std::string& word);

// True when the two letters `pair` are one phone (one of "ce" "ch" "ci" "ea"
// "ge" "gh" "gi" "oa") at the 1-based position `position` of `word`, that is
// unless the word begins with a prefix where that position is a hiatus
// ("real": "ea" at 2 is two phones, "rea" has a one-phone "ea").
bool IsDigraphAt(std::string_view pair, std::string_view word, std::size_t position);

} // namespace velunia
