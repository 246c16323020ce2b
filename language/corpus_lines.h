// Choosing the corpus lines that are trustworthy Romanian with diacritics,
// and dividing them into text to learn from and text held out to measure on.
#pragma once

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
    kMissingDiacritic, // a word is spelt without a diacritic that every form of it has, or in the old spelling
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

// Stable 64-bit hash (FNV-1a) of a line: decides held-out lines the same way
// on every machine.
std::uint64_t LineHash(std::string_view line);

// A line is held out when its hash falls in the first `share` of 100 buckets.
bool IsHeldOut(std::string_view line, unsigned sharePercent);

} // namespace velunia::language
