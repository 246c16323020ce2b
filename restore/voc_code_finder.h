// The found-code lists from the expression vocabulary: expr_din_contexte.voc
// indexes the words of every stored phrase (list id 1, record number = code),
// expr_din_contexte.dat holds the phrases.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "restore/code_finder.h"
#include "vocab/index_handle.h"
#include "vocab/voc_file.h"

namespace velunia {

// Postings merged for one text at most (the word lookups share this room).
inline constexpr std::int32_t kFoundCodePostings = 10000;
// Words of a text looked up.
inline constexpr std::size_t kFoundCodeWords = 50;

class VocCodeFinder final : public CodeFinder {
  public:
    // The index's word list must be loaded; both files stay open while the
    // finder is used.
    VocCodeFinder(const VocIndex& index, VocHandle store, std::int32_t storeN)
        : index_(index), store_(store), store_n_(storeN) {}

    // The text's words (at most 50, of 12 characters) are looked up in the
    // index; a code that two or more of them point to is kept when its
    // phrase's words occur in the text in order. A text of fewer than two
    // words finds nothing.
    std::vector<int> FindCodes(std::string_view text) override;

  private:
    // A phrase's words, read once per finder.
    const std::vector<std::string>* PhraseWords(int code);

    const VocIndex& index_;
    VocHandle store_;
    std::int32_t store_n_;
    std::unordered_map<int, std::vector<std::string>> phrases_;
};

// The 12-character words that a text is looked up by (lower case is kept; the
// index is asked in upper case).
std::vector<std::string> FoundCodeWords(std::string_view text);

} // namespace velunia
