#include "language/corpus_lines.h"

#include "language/form_table.h"
#include "language/romanian_word.h"

#include <algorithm>

namespace velunia::language {
namespace {

bool AllLetters(std::string_view word) {
    for (char c : word)
        if (!IsWordChar(c) || (c >= '0' && c <= '9')) return false;
    return true;
}

// Frequent English words that are no Romanian words: a line that has one is
// English (untranslated text in manuals, commands in catalogues), however many
// of its words Romanian borrowed.
bool IsEnglishMarker(std::string_view lower) {
    static constexpr std::string_view kMarkers[] = {
        "the", "of",   "and", "to",  "is", "you", "your", "this",  "that", "with", "be",
        "it",  "from", "by",  "for", "on", "or",  "will", "which", "can",  "not"};
    for (std::string_view m : kMarkers)
        if (lower == m) return true;
    return false;
}

} // namespace

LineJudge::LineJudge(const FormTable& forms) {
    keys_.reserve(forms.forms().size());
    known_.reserve(forms.forms().size());
    for (const auto& [form, info] : forms.forms()) {
        known_.insert(LowerWord(form));
        keys_.insert(WordKey(form));
    }
}

LineVerdict LineJudge::Judge(std::string_view line) const {
    std::size_t words = 0, known = 0;
    for (const Token& token : SplitLineWords(line)) {
        if (!AllLetters(token.text)) continue;
        ++words;
        const std::string lower = LowerWord(token.text);
        if (IsEnglishMarker(lower)) return LineVerdict::kNotRomanian;
        if (known_.count(lower)) {
            ++known;
            continue;
        }
        // A spelling that no source has although its key is known: typed
        // without diacritics, or in the old spelling.
        if (keys_.count(WordKey(lower))) return LineVerdict::kMissingDiacritic;
        if (IsOldSpelling(lower)) return LineVerdict::kMissingDiacritic;
    }
    if (words < kMinLineWords) return LineVerdict::kTooFewWords;
    if (known * 10 < words * 7) return LineVerdict::kNotRomanian;
    return LineVerdict::kGood;
}

std::uint64_t LineHash(std::string_view line) {
    std::uint64_t h = 14695981039346656037ULL;
    for (char c : line) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

bool IsHeldOut(std::string_view line, unsigned sharePercent) {
    return LineHash(line) % 100 < sharePercent;
}

} // namespace velunia::language
