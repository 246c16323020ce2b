/*
 * Reads annotated text into numbered word entries, and class fields into tags. ForEachToken cuts
 * only at blanks. Tokens made only of blanks, commas, question marks and periods are dropped. The
 * rest have those three marks blanked and are padded or cut by PadField to a fixed width. A tag
 * joins the last entry added, and current_ keeps the 1-based number of the last word token
 * starting with '('.
 */
#include "restore/word_table.h"

#include "text/fixed_field.h"

namespace velunia {
namespace {

bool IsReadAsBlank(char c) { return c == ' ' || c == ',' || c == '?' || c == '.'; }

// The token with "," "?" "." turned into blanks, then trimmed on the right
// (a field compares as blank-padded anyway).
std::string CleanToken(std::string_view token) {
    std::string out(token);
    for (char& c : out)
        if (IsReadAsBlank(c)) c = ' ';
    return out;
}

// Calls `fn` for every blank-separated token of `text`.
template <typename Fn> void ForEachToken(std::string_view text, Fn fn) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ')
            ++j;
        // Trailing blanks leave j equal to i, so no empty token is passed on.
        if (j > i) fn(text.substr(i, j - i));
        i = j;
    }
}

bool IsBlankToken(std::string_view token) {
    for (char c : token)
        if (!IsReadAsBlank(c)) return false;
    return true;
}

} // namespace

void AppendClassTags(std::string_view classField, std::vector<std::string>& tags) {
    ForEachToken(classField, [&](std::string_view token) {
        if (IsBlankToken(token) || tags.size() >= kTableMaxTags) return;
        tags.push_back(PadField(CleanToken(token), kTableTagWidth));
    });
}

AnnotatedWordTable::AnnotatedWordTable(std::string_view annotated) {
    // The text is cut before tokenizing, so a token crossing the limit is kept shortened and
    // anything after it is never read.
    if (annotated.size() > kAnnotatedTextLimit)
        annotated = annotated.substr(0, kAnnotatedTextLimit);
    ForEachToken(annotated, [&](std::string_view token) {
        if (IsBlankToken(token)) return;
        if (token.front() == '#') {
            // A tag before any word has no word to belong to.
            if (!entries_.empty() && entries_.back().tags.size() < kTableMaxTags)
                entries_.back().tags.push_back(PadField(CleanToken(token), kTableTagWidth));
            return;
        }
        entries_.push_back({PadField(CleanToken(token), kTableWordWidth), {}});
        // size() after the push is the new entry's 1-based number; a later "(" word replaces it.
        if (token.front() == '(') current_ = static_cast<int>(entries_.size());
    });
}

std::string_view AnnotatedWordTable::Word(int k) const {
    if (k < 1 || k > size()) return {};
    return entries_[static_cast<std::size_t>(k - 1)].word;
}

std::span<const std::string> AnnotatedWordTable::Tags(int k) const {
    if (k < 1 || k > size()) return {};
    return entries_[static_cast<std::size_t>(k - 1)].tags;
}

} // namespace velunia
