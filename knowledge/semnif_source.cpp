/*
 * Reads the readable semantic source into blocks and turns those blocks into the vocabulary: word
 * forms with their class numbers, and the definitions of each class. ParseSemanticSource splits
 * the text into lines and fills one SemanticSourceBlock per "clasa" or "grup" line. The lemma
 * helpers pick dictionary lines for unmunch and read its marker lines back.
 * BuildSemanticVocabulary expands each block's tokens through lemma_forms and the sorted
 * word_forms, adds a copy of each form without diacritics, and expands "*" definition items once
 * for each form. Forms become Windows-1250 before they are used as keys.
 */
#include "knowledge/semnif_source.h"

#include <algorithm>

#include "text/case_fold.h"
#include "text/codepage.h"
#include "text/trim.h"

namespace velunia {
namespace {

// CR counts as a blank, so lines ending in CR LF split the same as lines ending in LF; LF never
// reaches here, because lines are split on it first.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits on runs of blanks, so tokens are never empty; for example "a  b " gives {"a", "b"}, and
// an all-blank string gives no token.
std::vector<std::string> Tokens(std::string_view s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i]))
            ++i;
        std::size_t j = i;
        while (j < s.size() && !IsBlank(s[j]))
            ++j;
        if (j > i) out.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// A class number: 1 to 4 digits, not 0.
bool ParseNumber(std::string_view text, int& value) {
    // More than four characters are refused before the digits are summed, so value stays at 9999
    // or below; "0012" reads as 12, while "0" and "0000" fail the last test.
    if (text.empty() || text.size() > 4) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value > 0;
}

// substr clamps to the string's size, so a string shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

std::string Stripped(std::string text) {
    StripDiacritics(text);
    return text;
}

std::string Upper(std::string text) {
    UpperRomanian(text);
    return text;
}

// The forms of one block, Windows-1250, before the "without diacritics" copies.
bool ExpandBlock(const SemanticSourceBlock& block,
                 const std::map<std::string, std::set<std::string>>& lemma_forms,
                 const std::vector<std::string>& word_forms, std::set<std::string>& forms,
                 SemanticSourceError& error) {
    // Exclusions are gathered and applied only after every token of the block is in, so
    // "-imprimeu*" removes forms whether it comes before or after "imprim*".
    std::vector<std::string> excluded;
    auto fail = [&](const std::string& text) {
        error = {block.line, text};
        return false;
    };
    for (const std::string& token : block.words) {
        // A lone "-" has size 1 and is not an exclusion; it falls through and is added as the
        // literal form "-".
        if (token.front() == '-' && token.size() > 1) {
            excluded.push_back(Utf8ToCp1250(token.substr(1)));
            continue;
        }
        // The lemma token is looked up whole, with its "@" and any "/FLAGS", and it must map to at
        // least one form.
        if (token.front() == '@') {
            const auto found = lemma_forms.find(token);
            if (found == lemma_forms.end() || found->second.empty()) {
                return fail("lemma not in the spelling dictionary: " + token);
            }
            for (const std::string& f : found->second)
                forms.insert(Utf8ToCp1250(f));
            continue;
        }
        // word_forms must be sorted, so that every form beginning with the prefix sits in one run
        // from lower_bound. With prefix "imprim" over {"imprima", "imprimat", "imprimeu",
        // "imprimeuri", "inel"}, the first four match and "inel" ends the run. The matching is
        // done on UTF-8, before conversion.
        if (token.back() == '*' && token.size() > 1) {
            const std::string prefix = token.substr(0, token.size() - 1);
            bool any = false;
            for (auto it = std::lower_bound(word_forms.begin(), word_forms.end(), prefix);
                 it != word_forms.end() && StartsWith(*it, prefix); ++it) {
                forms.insert(Utf8ToCp1250(*it));
                any = true;
            }
            // A prefix that matches nothing is an error at the block's opening line, not at the
            // "cuvinte:" line.
            if (!any) return fail("no word form begins with: " + prefix);
            continue;
        }
        forms.insert(Utf8ToCp1250(token));
    }
    for (const std::string& out : excluded) {
        // Excluded entries are converted with any trailing "*" kept; out has at least one
        // character, since only tokens longer than "-" get here.
        if (out.back() == '*') {
            const std::string prefix = out.substr(0, out.size() - 1);
            // For example, "-imprimeu*" removes "imprimeu" and "imprimeuri", leaving "imprima" and
            // "imprimat".
            std::erase_if(forms, [&](const std::string& f) { return StartsWith(f, prefix); });
        } else {
            forms.erase(out);
        }
    }
    return true;
}

// One definition's variant with each "*" item (or ">*") replaced by `form`.
std::string ReplaceStar(std::string_view definition, std::string_view form) {
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = definition.find(',', start);
        const std::string_view item =
            Trim(definition.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                          : comma - start),
                 kLineBlanks);
        if (!out.empty()) out += ", ";
        if (item == "*" || item == ">*") {
            // Keeps the ">" of ">*" and nothing of "*", so an empty form turns "*" into "" and
            // ">*" into ">".
            out += item.substr(0, item.size() - 1);
            out += form;
        } else {
            out += item;
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

bool HasStar(std::string_view definition) {
    // A "*" counts only as a whole item: "A*B" or "* X" do not count, because ReplaceStar swaps
    // the marker in only for the exact items "*" and ">*".
    return ReplaceStar(definition, "\x01").find('\x01') != std::string::npos;
}

} // namespace

bool ParseSemanticSource(std::string_view utf8, SemanticSource& out, SemanticSourceError& error) {
    out.blocks.clear();
    std::set<int> numbers;
    int line_number = 0;
    std::size_t start = 0;
    // Also reads a last line with no final LF; line_number counts blank and comment lines too, so
    // errors point to the real source line.
    while (start < utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        const std::string_view line = Trim(utf8.substr(start, end - start), kLineBlanks);
        start = end + 1;
        ++line_number;
        // The line is trimmed first, so an indented "#" line is a comment as well.
        if (line.empty() || line.front() == '#') continue;
        auto fail = [&](const std::string& text) {
            error = {line_number, text};
            return false;
        };
        // keyword includes the colon; a line without a colon gets an empty keyword and fails
        // unless it opens a block.
        const std::size_t colon = line.find(':');
        const std::string_view keyword =
            colon == std::string_view::npos ? "" : line.substr(0, colon + 1);
        const std::string_view rest =
            colon == std::string_view::npos ? "" : Trim(line.substr(colon + 1), kLineBlanks);
        // Block lines are checked before keywords, so a class name that contains ":" still opens a
        // block.
        if (StartsWith(line, "clasa ") || StartsWith(line, "grup ")) {
            SemanticSourceBlock block;
            block.line = line_number;
            const std::vector<std::string> parts = Tokens(line);
            // The line begins with "clasa " or "grup ", so the first token is exactly one of those
            // two words; a group keeps number 0.
            if (parts[0] == "clasa") {
                if (parts.size() < 2 || !ParseNumber(parts[1], block.number)) {
                    return fail("bad class number (1 to 9999)");
                }
                if (!numbers.insert(block.number).second) return fail("class number given twice");
            }
            // The name is every later token joined by single spaces, so runs of blanks in the name
            // collapse.
            const std::size_t name_at = parts[0] == "clasa" ? 2 : 1;
            for (std::size_t i = name_at; i < parts.size(); ++i) {
                block.name += (i > name_at ? " " : "") + parts[i];
            }
            out.blocks.push_back(std::move(block));
            continue;
        }
        if (keyword != "cuvinte:" && keyword != "implica:" && keyword != "definitie:") {
            return fail("unknown line");
        }
        if (out.blocks.empty()) return fail("line before the first class");
        SemanticSourceBlock& block = out.blocks.back();
        if (keyword == "cuvinte:") {
            // Several "cuvinte:" lines add to the same block.
            for (std::string& token : Tokens(rest))
                block.words.push_back(std::move(token));
        } else if (keyword == "implica:") {
            for (const std::string& token : Tokens(rest)) {
                int number = 0;
                if (!ParseNumber(token, number)) return fail("bad class number: " + token);
                block.implied.push_back(number);
            }
        } else {
            // A group's number is 0, so it cannot take definitions; the text after the colon is
            // stored as written, even when empty.
            if (block.number == 0) return fail("a group has no definitions");
            block.definitions.emplace_back(rest);
        }
    }
    return true;
}

// The set drops repeats while the vector keeps the order of first use, across all blocks.
std::vector<std::string> SourceLemmaTokens(const SemanticSource& source) {
    std::vector<std::string> tokens;
    std::set<std::string> seen;
    for (const SemanticSourceBlock& block : source.blocks) {
        for (const std::string& token : block.words) {
            if (token.front() == '@' && seen.insert(token).second) tokens.push_back(token);
        }
    }
    return tokens;
}

std::vector<std::string> LemmaDictionaryLines(std::string_view token,
                                              const std::multimap<std::string, std::string>& dic) {
    std::vector<std::string> lines;
    // The "@" is dropped if present; the word is the part before any "/", matching how the caller
    // keys dic.
    std::string_view lemma = token.substr(token.front() == '@' ? 1 : 0);
    const std::size_t slash = lemma.find('/');
    const std::string word(lemma.substr(0, slash));
    const auto [first, last] = dic.equal_range(word);
    for (auto it = first; it != last; ++it) {
        // With no flags every line of the word is kept; with flags only the exact line:
        // "@calculator/Q" keeps "calculator/Q" and skips "calculator/P".
        if (slash == std::string_view::npos || it->second == lemma) lines.push_back(it->second);
    }
    return lines;
}

std::string LemmaMarker(std::string_view token) {
    // "@calculator/P" becomes "@@@calculator|P".
    std::string marker = "@@";
    for (char c : token)
        marker += c == '/' ? '|' : c; // a "/" would read as flags
    return marker;
}

std::string LemmaOfMarker(std::string_view line) {
    // Trimming drops a trailing CR, so "@@@calculator|P\r" gives back "@calculator/P".
    line = Trim(line, kLineBlanks);
    if (!StartsWith(line, "@@")) return {};
    std::string token(line.substr(2));
    std::replace(token.begin(), token.end(), '|', '/');
    return token;
}

bool BuildSemanticVocabulary(const SemanticSource& source,
                             const std::map<std::string, std::set<std::string>>& lemma_forms,
                             const std::vector<std::string>& word_forms, SemanticVocabulary& out,
                             SemanticSourceError& error) {
    // Output is reset first, so a failed build leaves a partial vocabulary rather than the
    // caller's old one.
    out = {};
    for (const SemanticSourceBlock& block : source.blocks) {
        std::set<std::string> forms;
        // The first block whose tokens give no form stops the whole build, with the error set to
        // that block's line.
        if (!ExpandBlock(block, lemma_forms, word_forms, forms, error)) return false;
        std::set<std::string> keys;
        // Every form enters twice, as written and without diacritics; a form with no diacritics
        // gives one key.
        for (const std::string& f : forms) {
            keys.insert(f);
            keys.insert(Stripped(f));
        }
        std::vector<std::int16_t> classes;
        // A group has only its implied classes; a class has its own number first, then the implied
        // ones.
        if (block.number > 0) classes.push_back(static_cast<std::int16_t>(block.number));
        for (int n : block.implied)
            classes.push_back(static_cast<std::int16_t>(n));
        for (const std::string& key : keys)
            out.words[key].insert(classes.begin(), classes.end());

        if (block.number == 0) continue;
        if (block.definitions.empty()) {
            // A class with no definitions still gets one empty definition.
            out.definitions.emplace_back(block.number, "");
            continue;
        }
        std::set<std::string> upper_keys;
        for (const std::string& key : keys)
            upper_keys.insert(Upper(key));
        std::set<std::string> written;
        for (const std::string& definition : block.definitions) {
            // Converted to Windows-1250, then upper-cased; the second variant has the diacritics
            // stripped.
            const std::string upper = Upper(Utf8ToCp1250(definition));
            const std::string variants[2] = {upper, Stripped(upper)};
            for (int v = 0; v < 2; ++v) {
                const std::string& variant = variants[v];
                // Written as restored, a definition takes every spelling of
                // the forms; without diacritics, only the spellings without.
                const bool plain = v == 1;
                std::vector<std::string> expanded;
                if (HasStar(variant)) {
                    for (const std::string& form : upper_keys) {
                        // For the stripped variant, only forms that equal their own stripped copy
                        // are used, so no form with diacritics goes into a definition without
                        // them.
                        if (!plain || form == Stripped(form))
                            expanded.push_back(ReplaceStar(variant, form));
                    }
                } else {
                    // With no star item, ReplaceStar only normalises the spacing of the items.
                    expanded.push_back(ReplaceStar(variant, ""));
                }
                for (std::string& d : expanded) {
                    // written drops repeats across both variants. With form "MERGE", the
                    // definition "NU, >*" gives "NU, >MERGE" both ways, and that text is kept
                    // once.
                    if (written.insert(d).second)
                        out.definitions.emplace_back(block.number, std::move(d));
                }
            }
        }
    }
    return true;
}

} // namespace velunia
