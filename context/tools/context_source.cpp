/*
 * Converts each section's UTF-8 source into Windows-1250 lines and checks them against what the
 * loader does with them, collecting errors and notes by line. ReadSectionSource splits and
 * converts the text, then hands the lines to one checker per section. The checkers call the
 * loader's own parsers, so they see the same pieces the loader would. CheckCodeReferences then
 * looks across sections for "$" codes that no codes line defines. ContextPlainLines puts the six
 * line counts in front of the sections, giving the plain lines of the file.
 */
#include "context/tools/context_source.h"

#include <algorithm>
#include <set>

#include "text/codepage.h"
#include "context/context_cipher.h"
#include "context/context_sections.h"
#include "text/fixed_field.h"
#include "context/word_form_dictionary.h"

namespace velunia {
namespace {

std::string Number(std::size_t n) { return std::to_string(n); }

// The line in Windows-1250; false when a character has no form there.
bool ToCp1250(std::string_view utf8, std::string& out) {
    // The line is converted twice with different replacement characters. If any character has no
    // Windows-1250 form, the two results differ, so the function returns false. The out argument
    // keeps the copy that uses '\x01'.
    out = Utf8ToCp1250(utf8, '\x01');
    return out == Utf8ToCp1250(utf8, '\x02');
}

// Holds a reference to the SectionLines being built, so it must not outlive them. Errors are only
// recorded; they never stop the checking.
class Checker {
  public:
    explicit Checker(SectionLines& out) : out_(out) {}
    void Error(std::size_t line, std::string text) {
        out_.errors.push_back({line, std::move(text)});
    }
    void Note(std::size_t line, std::string text) { out_.notes.push_back({line, std::move(text)}); }
    // Reports a value only when it is longer than the width; a value of exactly the width passes.
    void Width(std::size_t line, std::string_view what, std::string_view value, std::size_t width) {
        if (value.size() > width)
            Error(line, std::string(what) + " are " + Number(value.size()) +
                            " caractere, mai mult de " + Number(width));
    }

  private:
    SectionLines& out_;
};

// Follows the builder's grouping. A change of key opens an entry and resets the case count. Each
// limit is reported once, at the first line past it, because the counters are compared with limit
// + 1 using ==.
void CheckContexts(SectionLines& s, Checker& check) {
    std::string previous;
    bool have_previous = false;
    std::size_t entries = 0, cases = 0;
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        const std::size_t n = i + 1;
        const std::string_view line = s.lines[i];
        if (TrimBlanks(line).empty()) continue;
        const ContextLinePieces p = SplitContextLine(line);
        check.Width(n, "cheia", p.key, kContextKeyWidth);
        check.Width(n, "forma", p.form, kContextFormWidth);
        // Only checks that both brackets occur somewhere in the line, not their order.
        if (line.find('(') == std::string_view::npos || line.find(')') == std::string_view::npos)
            check.Error(n, "lipseste forma intre \"(\" si \")\"");
        if (!have_previous || p.key != previous) {
            have_previous = true;
            previous = p.key;
            cases = 0;
            if (++entries == kMaxContextEntries + 1)
                check.Error(n, "mai mult de " + Number(kMaxContextEntries) +
                                   " cuvinte in tabela de contexte");
            // The opening line of an entry keeps only its default form, so its conditions are not
            // measured.
            continue;
        }
        if (++cases == kMaxContextCases + 1)
            check.Error(n, "cuvantul are mai mult de " + Number(kMaxContextCases) + " cazuri");
        const bool first_word = !p.form.empty() && p.form.back() == '1';
        const bool last_word = !p.form.empty() && p.form.back() == '9';
        // A form ending in "1" or "9" makes the builder put a marker in front of that condition,
        // so three characters of the 100 are reserved for it.
        check.Width(n, "conditia stanga", p.left, kContextConditionWidth - (first_word ? 3 : 0));
        check.Width(n, "conditia dreapta", p.right, kContextConditionWidth - (last_word ? 3 : 0));
    }
}

void CheckExpressions(SectionLines& s, Checker& check) {
    if (s.lines.size() > kMaxExpressions)
        check.Error(kMaxExpressions + 1, "mai mult de " + Number(kMaxExpressions) + " expresii");
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        const std::size_t n = i + 1;
        const std::string_view line = s.lines[i];
        if (TrimBlanks(line).empty()) {
            // The parser gives nothing for a blank line, and the loader stops there, so every
            // later expression would be lost.
            check.Error(n, "linie goala (ar opri incarcarea)");
            continue;
        }
        const std::size_t at = line.find('@');
        const std::size_t open = line.find('(', at == std::string_view::npos ? 0 : at);
        // Requires a "@", then a "(" after it, then a ")" after that. A line without "@" is
        // accepted by the parser but reported here.
        if (at == std::string_view::npos || open == std::string_view::npos ||
            line.find(')', open) == std::string_view::npos) {
            check.Error(n, "forma ceruta: clase@filtru  stanga (x) dreapta");
            continue;
        }
        check.Width(n, "restul liniei dupa \"@\"", line.substr(at + 1), 500);
        // The line is not blank here, so the parser returns a value.
        const Expression e = *ParseExpressionLine(line);
        // The parser cuts to the widths; compare with what the line holds.
        const std::string_view rest = line.substr(at + 1);
        const std::size_t pair = rest.find("  ");
        // Both brackets exist in rest, because the check above found "(" after the "@" and ")"
        // after the "(".
        const std::size_t close = rest.find(')', rest.find('('));
        check.Width(n, "conditia de clase", TrimBlanks(line.substr(0, at)), kExpressionClassWidth);
        // Matches the parser: a double blank ends the filter only when it comes before "(".
        if (pair != std::string_view::npos && pair < rest.find('('))
            check.Width(n, "filtrul", TrimBlanks(rest.substr(0, pair)), kExpressionFilterWidth);
        check.Width(n, "conditia dreapta", TrimBlanks(rest.substr(close + 1)),
                    kExpressionConditionWidth);
        const std::string_view filter_text = TrimField(e.endingFilter);
        // The <= bound also visits the empty item after a trailing "&". For "~ea&!~" the items are
        // "~ea" and "!~", and the second is reported.
        for (std::size_t start = 0; start <= filter_text.size();) {
            std::size_t amp = filter_text.find('&', start);
            if (amp == std::string_view::npos) amp = filter_text.size();
            const std::string_view item = TrimBlanks(filter_text.substr(start, amp - start));
            if (item == "~" || item == "!~")
                check.Error(n, "filtru fara terminatie: \"" + std::string(item) + "\"");
            start = amp + 1;
        }
        const std::string_view left = TrimField(e.left);
        // The field is cut at 150, so a trimmed length that reaches 150 means text may have been
        // lost.
        if (left.size() >= kExpressionConditionWidth)
            check.Error(n, "conditia stanga are mai mult de " + Number(kExpressionConditionWidth) +
                               " caractere");
        // For "#adj@~ea <x (x)" no double blank comes before "(", so the filter is empty and the
        // left condition becomes "~ea <x".
        if (!left.empty() && (left.front() == '~' || left.substr(0, 2) == "!~"))
            check.Note(n, "filtrul se desparte de conditia stanga prin doua spatii");
    }
}

// phrases is true only for section 3, where codes below kFirstListCode must hold at least two
// words.
void CheckCodes(SectionLines& s, Checker& check, bool phrases) {
    std::set<int> seen;
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        const std::size_t n = i + 1;
        const std::string_view line = s.lines[i];
        if (TrimBlanks(line).empty()) continue;
        const std::optional<CodeEntry> entry = ParseCodeLine(line, false);
        if (!entry) {
            check.Error(n, "linia nu incepe cu un cod de 1-4 cifre");
            continue;
        }
        // Only lines that parse are counted; skipped and rejected lines are not.
        if (++count == kMaxCodes + 1)
            check.Error(n, "mai mult de " + Number(kMaxCodes) + " coduri");
        const int code = entry->code;
        // Four digits parse, so 0 and 1000 to 9999 get this far and are rejected here.
        if (code < 1 || code > 999)
            check.Error(n, "codul " + Number(static_cast<std::size_t>(code)) +
                               " nu este intre 1 si 999");
        if (!seen.insert(code).second)
            check.Error(n,
                        "codul " + Number(static_cast<std::size_t>(code)) + " apare de doua ori");
        std::string_view body = line;
        // With no blank or tab in the line, find returns npos, min clamps it to the size, and the
        // body is empty.
        body.remove_prefix(std::min(body.size(), body.find_first_of(" \t")));
        check.Width(n, "corpul", TrimBlanks(body), kCodeBodyWidth);
        if (phrases && code < kFirstListCode) {
            // Counts runs of characters other than blank, tab and comma. "de la, pana la" has four
            // words; "casa" has one and is reported.
            std::size_t words = 0;
            bool in_word = false;
            for (char c : TrimBlanks(body)) {
                const bool sep = c == ' ' || c == '\t' || c == ',';
                if (!sep && !in_word) ++words;
                in_word = !sep;
            }
            if (words < 2) check.Error(n, "o expresie (cod sub 500) are cel putin doua cuvinte");
        }
    }
}

void CheckClasses(SectionLines& s, Checker& check) {
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        const std::size_t n = i + 1;
        const std::string_view line = s.lines[i];
        if (TrimBlanks(line).empty()) continue;
        if (!ParseClassLine(line)) {
            check.Error(n, "linia nu incepe cu un numar de clasa de 1-4 cifre");
            continue;
        }
        std::string_view body = line;
        body.remove_prefix(std::min(body.size(), body.find_first_of(" \t")));
        check.Width(n, "definitia", TrimBlanks(body), kClassDefinitionWidth);
    }
}

void CheckDictionary(SectionLines& s, Checker& check) {
    if (s.lines.size() > static_cast<std::size_t>(kMaxDictionaryRecords))
        check.Error(0, "mai mult de " + Number(kMaxDictionaryRecords) + " linii");
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        const std::size_t n = i + 1;
        const std::string& line = s.lines[i];
        if (line.size() > kDictionaryRecordWidth)
            check.Error(n, "linia are " + Number(line.size()) + " caractere, mai mult de 100");
        else if (line.size() <= kDictionaryFormOffset || line[kDictionaryKeyWidth] != ' ' ||
                 (line.size() > kDictionaryClassOffset - 1 &&
                  line[kDictionaryClassOffset - 1] != ' ') ||
                 TrimField(line.substr(0, kDictionaryKeyWidth)).empty())
            check.Error(n, "forma ceruta: cheia (24) spatiu forma (24) spatiu clasele (50)");
    }
    // Compares only what PadField makes of each line at key width. Records with an equal key count
    // as equal, so stable_sort keeps them in their candidate order.
    const auto key_less = [](const std::string& a, const std::string& b) {
        return PadField(a, kDictionaryKeyWidth) < PadField(b, kDictionaryKeyWidth);
    };
    // std::string compares as unsigned char: the order of the halving search.
    if (!std::is_sorted(s.lines.begin(), s.lines.end(), key_less)) {
        std::stable_sort(s.lines.begin(), s.lines.end(), key_less);
        check.Note(0, "liniile au fost sortate dupa cheie");
    }
}

} // namespace

const char* ContextSectionName(ContextSection section) {
    switch (section) {
    case ContextSection::kContexts:
        return "contexts";
    case ContextSection::kExpressions:
        return "expressions";
    case ContextSection::kCodes:
        return "codes";
    case ContextSection::kCodesUpper:
        return "codes_upper";
    case ContextSection::kClasses:
        return "classes";
    case ContextSection::kDictionary:
        return "dictionary";
    }
    // Reached only for a value outside the six enumerators, such as one cast from an int.
    return "ContextSection(?)";
}

SectionLines ReadSectionSource(ContextSection section, std::string_view utf8) {
    SectionLines s;
    Checker check(s);
    std::size_t start = 0;
    // The loop stops when start reaches the end. A final LF adds no empty line, and a last line
    // without LF is kept. "a\nb\n" gives 2 lines; "a\n\nb" gives 3.
    while (start < utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view raw = utf8.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        std::string line;
        if (!ToCp1250(raw, line))
            check.Error(s.lines.size() + 1, "caracter fara forma in Windows-1250");
        // Measured after conversion, in Windows-1250 bytes, which is one per character, not in
        // UTF-8 bytes.
        if (line.size() > kContextLineLimit)
            check.Error(s.lines.size() + 1,
                        "linia are mai mult de " + Number(kContextLineLimit) + " caractere");
        s.lines.push_back(std::move(line));
        start = end + 1;
    }
    switch (section) {
    case ContextSection::kContexts:
        CheckContexts(s, check);
        break;
    case ContextSection::kExpressions:
        CheckExpressions(s, check);
        break;
    case ContextSection::kCodes:
        CheckCodes(s, check, true);
        break;
    case ContextSection::kCodesUpper:
        CheckCodes(s, check, false);
        break;
    case ContextSection::kClasses:
        CheckClasses(s, check);
        break;
    case ContextSection::kDictionary:
        CheckDictionary(s, check);
        break;
    }
    return s;
}

std::vector<SourceProblem>
CheckCodeReferences(const std::array<SectionLines, kContextSectionCount>& s) {
    // Only section 3 defines codes. Lines that do not parse add nothing, even when a reference
    // names them.
    std::set<int> known;
    for (const std::string& line : s[static_cast<int>(ContextSection::kCodes)].lines)
        if (const std::optional<CodeEntry> entry = ParseCodeLine(line, false))
            known.insert(entry->code);
    std::vector<SourceProblem> problems;
    for (ContextSection section :
         {ContextSection::kContexts, ContextSection::kExpressions, ContextSection::kCodes}) {
        const std::vector<std::string>& lines = s[static_cast<int>(section)].lines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            for (std::size_t at = line.find('$'); at != std::string::npos;
                 at = line.find('$', at + 1)) {
                std::size_t end = at + 1;
                int code = 0;
                // Reads at most three digits after "$". "$12" gives 12, "$1234" gives 123, and
                // "$x" reads none and is reported as "$".
                while (end < line.size() && end < at + 4 && line[end] >= '0' && line[end] <= '9')
                    code = code * 10 + (line[end++] - '0');
                if (end == at + 1 || !known.count(code))
                    problems.push_back({i + 1, std::string(ContextSectionName(section)) +
                                                   ": codul \"" + line.substr(at, end - at) +
                                                   "\" nu este in sectiunea codes"});
            }
        }
    }
    return problems;
}

std::vector<std::string>
ContextPlainLines(const std::array<SectionLines, kContextSectionCount>& s) {
    // The counts are the number of stored lines, blank ones included. The dictionary lines come in
    // the order ReadSectionSource left them, sorted if that was needed.
    std::vector<std::string> lines;
    for (const SectionLines& section : s)
        lines.push_back(std::to_string(section.lines.size()));
    for (const SectionLines& section : s)
        lines.insert(lines.end(), section.lines.begin(), section.lines.end());
    return lines;
}

} // namespace velunia
