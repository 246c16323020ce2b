// How a word is cut into phones and how its junctions are named: the contract
// between the speech front end and the voice data.
//
// A phone is one letter or a digraph (see letter_pairs.h). The junction
// between two phones is named "<first>-<second>"; the first phone of a word is
// written twice ("cc-a" in "casa") and so is the last ("s-aa"); a word of two
// phones has both doublings in its one junction ("ll-aa").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velunia {

// Longest junction key.
inline constexpr std::size_t kJunctionKeyMax = 12;

struct PhoneSpan {
    std::size_t start = 0;  // 0-based index of the first letter in the word
    std::size_t length = 0; // 1 or 2 letters
};

// The phones of a hyphen-free word, in order. The first phone may be a
// digraph only in a word of three or more letters; a later one whenever two
// letters remain.
std::vector<PhoneSpan> SplitPhones(std::string_view word);

// Name of junction `j` (0-based) of a word of phones.size() >= 2 phones,
// between phone j and phone j+1, cut to kJunctionKeyMax characters.
std::string JunctionName(std::string_view word, const std::vector<PhoneSpan>& phones,
                         std::size_t j);

// True when `name` has the shape of a junction name: two sides joined by one
// hyphen, each side a phone or a phone written twice, the right side
// optionally followed by the variant mark "1".
bool LooksLikeJunctionName(std::string_view name);

} // namespace velunia
