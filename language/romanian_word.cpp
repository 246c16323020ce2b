/*
 * Classifies bytes and words of single-byte Romanian text and cuts lines into word tokens.
 * LowerWord and WordKey give the lower-case and diacritic-free forms that scoring and dictionary
 * lookups compare.
 */
#include "language/romanian_word.h"

#include "text/case_fold.h"
#include "text/char_class.h"

namespace velunia::language {

bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c); }

bool IsDiacriticLetter(char c) { return IsRomanianLower(c) || IsRomanianUpper(c); }

bool HasDiacritic(std::string_view word) {
    for (char c : word)
        if (IsDiacriticLetter(c)) return true;
    return false;
}

std::string LowerWord(std::string_view word) {
    std::string out(word);
    // After LowerRomanian, any 0xC2 byte still present is rewritten as 0xE2, the Â-to-â pair the
    // header names.
    LowerRomanian(out);
    for (char& c : out)
        if (static_cast<unsigned char>(c) == 0xC2) c = static_cast<char>(0xE2);
    return out;
}

std::string WordKey(std::string_view word) {
    // Lowers before stripping, so upper- and lower-case diacritic letters reach the same key:
    // "ÎNCĂ" keys as "inca".
    std::string out = LowerWord(word);
    StripDiacritics(out);
    return out;
}

bool StartsUpper(std::string_view word) {
    return !word.empty() && (IsAsciiUpper(word[0]) || IsRomanianUpper(word[0]));
}

std::vector<Token> SplitLineWords(std::string_view line) {
    std::vector<Token> words;
    // Set by '.', '?' or '!' among separators and cleared at each word, so only the gap just
    // before a word counts. A mark before the first word is ignored.
    bool pendingBreak = false;
    std::size_t i = 0;
    while (i < line.size()) {
        if (!IsWordChar(line[i])) {
            if (line[i] == '.' || line[i] == '?' || line[i] == '!') pendingBreak = true;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < line.size()) {
            if (IsWordChar(line[end])) {
                ++end;
            } else if (line[end] == '-' && end + 1 < line.size() && IsWordChar(line[end + 1])) {
                end += 2;
            } else {
                break;
            }
        }
        words.push_back({line.substr(i, end - i), pendingBreak && !words.empty()});
        pendingBreak = false;
        i = end;
    }
    return words;
}

} // namespace velunia::language
