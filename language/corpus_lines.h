// Choosing the corpus lines that are trustworthy Romanian with diacritics,
// and dividing them into text to learn from and text held out to measure on.
#pragma once

#include "text/codepage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velunia::language {

class FormTable;

// What a line is judged to be.
enum class LineVerdict {
    kGood,
    kTooFewWords,      // fewer than kMinLineWords words of letters
    kNotRomanian,      // too few of its words are known Romanian forms
    kMissingDiacritic, // a word is spelt without a diacritic that every form of it has, or in the
                       // old spelling
};

inline constexpr std::size_t kMinLineWords = 2;

class LineJudge {
  public:
    explicit LineJudge(const FormTable& forms);
    // `line` is Windows-1250.
    LineVerdict Judge(std::string_view line) const;

  private:
    std::unordered_set<std::string> keys_;  // keys of every form
    std::unordered_set<std::string> known_; // every form, lower case
};

// Calls `fn` with each line of UTF-8 `utf8Lines` (split at line feeds),
// converted to Windows-1250.
template <typename Fn> void ForEachCp1250Line(std::string_view utf8Lines, Fn&& fn) {
    std::size_t start = 0;
    while (start < utf8Lines.size()) {
        std::size_t end = utf8Lines.find('\n', start);
        if (end == std::string_view::npos) end = utf8Lines.size();
        const std::string line = Utf8ToCp1250(utf8Lines.substr(start, end - start));
        start = end + 1;
        fn(line);
    }
}

// Stable 64-bit hash (FNV-1a) of a line: decides held-out lines the same way
// on every machine.
std::uint64_t LineHash(std::string_view line);

// A line is held out when its hash falls in the first `share` of 100 buckets.
bool IsHeldOut(std::string_view line, unsigned sharePercent);

} // namespace velunia::language
