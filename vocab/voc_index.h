// Word indexes: which records' texts hold which words, kept in a VOC file
// under one list id, with the sorted word list in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "text/word_array.h"
#include "vocab/index_handle.h"
#include "vocab/posting.h"

namespace velunia {

// SplitTextWords or SplitSpeechWords (text/split_words.h); pass either by name.
using WordSplitter = std::size_t (*)(std::string_view text, WordArray& out);

inline constexpr int kIndexMaxWords = 49;              // words taken from each text
inline constexpr std::string_view kIndexAllWord = "="; // every record with text is under it

enum class [[nodiscard]] IndexUpdateStatus : int {
    kOk = 0,
    kNoMemory = 1,      // the word array could not grow
    kPostingFailed = 2, // a posting block (or the header marks) failed to be written
    kWordArrayFailed = 3,
};

enum class [[nodiscard]] IndexLookupStatus : int {
    kOk = 0,
    kOverflow = 1, // more numbers than `ids` holds: the smallest were kept
    kFailed = 2,   // the index has no words, or a posting block could not be read
};

const char* IndexUpdateStatusName(IndexUpdateStatus status);
const char* IndexLookupStatusName(IndexLookupStatus status);

// Brings the index up to date after the text of `record` changed from
// `old_text` to `new_text`: the record leaves the postings of words only the
// old text had and joins those of words only the new text has (each text
// split into at most 49 words, upper-cased with UpperAscii, plus "=" when it
// has any word). A word whose postings become empty leaves the word array, a
// new word enters it. When the new text's first word is added, the record
// becomes that word's marker. Stops at the first failure, leaving the words
// done so far updated. At the end the header marks are set: byte 29 "5" when
// the index received its first words, and the saved-list mark of the list
// cleared (once per opening of the file) when the word array changed.
IndexUpdateStatus IndexUpdate(VocIndex& index, std::int32_t record, std::string_view old_text,
                              std::string_view new_text, WordSplitter splitter);

// Collects into `ids` (ascending, each once; the first `count` numbers already
// there are kept; capacity ids.size()) the postings that pass `filter` of every
// indexed word that agrees with `word` (12 bytes, upper-cased by the caller) on
// its first K bytes: K is 12 when `prefix` is negative and `word` is indexed,
// else |prefix| (at most 12). For each such word the postings of its
// equivalent words (equivalents table) are merged too. When no indexed word
// agrees and an equivalents table is given, the equivalents of `word` itself
// are looked up.
IndexLookupStatus IndexLookup(const VocIndex& index, std::string_view word, int prefix,
                              std::span<std::int32_t> ids, std::int32_t& count,
                              const PostingFilter& filter = {});

} // namespace velunia
