// The handle of a word index: a word list (see voc_word_list.h) with the
// equivalents table that lookups consult.
//
// The word array holds the indexed words in ascending byte order, upper-cased
// with UpperAscii and blank-padded to 12 bytes, without repeats.
#pragma once

#include <cstdint>
#include <span>

#include "vocab/voc_word_list.h"

namespace velunia {

inline constexpr int kEquivalentWords = 5;
inline constexpr int kEquivalentRowWidth = kEquivalentWords * kVocWordWidth; // 60

struct VocIndex : VocWordList {
    // Supplied by the caller: rows of five 12-byte words, a head word followed
    // by up to four words that mean the same (blank words after the last),
    // sorted by head word. Only the first `equivalent_rows` rows that fit in
    // the span are used.
    std::span<const char> equivalents;
    std::int32_t equivalent_rows = 0;
};

// Enlarges the word array of an index by 500 entries.
WordArrayStatus WordArrayGrow(VocIndex& index);

} // namespace velunia
