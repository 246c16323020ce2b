// The codes table made ready for matching: each code's body cut into tokens
// once, at start-up.
//
// Codes below 500 are phrases (a sequence of words); codes of 500 and above are
// word lists whose alternatives are words or "$" followed by another code.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "context/context_tables.h"

namespace velunia {

struct PreparedCode {
    int code = 0;
    bool isList = false;
    // Phrase: its words in order. List: its word alternatives. 24-character
    // fields, as the words of a word table.
    std::vector<std::string> words;
    // List: its "$" alternatives, as written (the code may be unknown).
    std::vector<int> subcodes;
};

class CodeBook {
  public:
    explicit CodeBook(std::span<const CodeEntry> codes);

    // The first entry of the table with this code; null when there is none.
    const PreparedCode* Find(int code) const;

  private:
    std::vector<PreparedCode> codes_;
    std::vector<int> by_code_; // code -> position in codes_, -1 when absent
};

// The tokens of a code body: separated by blanks, tabs or ",".
std::vector<std::string> CodeBodyTokens(std::string_view body);

// "$" items and list alternatives name a code by at most three digits; the
// digits as written (empty when there are none).
std::string_view CodeDigits(std::string_view afterDollar);
int CodeNumber(std::string_view digits);

} // namespace velunia
