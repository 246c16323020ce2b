/*
 * Builds one table of Windows-1250 word forms from three inputs, each form with a bitmask of the
 * sources that gave it and a list of class texts. Spelling forms should be added before the
 * analyser dump, because AddAnalyserDump keeps an old-spelling form only when the spelling source
 * has already marked it. The thesaurus only marks forms that are already present, so it comes
 * last. Write emits the table sorted by form as UTF-8 lines that Read parses back, and FormsByKey
 * groups the forms by WordKey.
 */
#include "language/form_table.h"

#include "language/apertium_paths.h"
#include "language/class_tags.h"
#include "language/romanian_word.h"
#include "text/codepage.h"

#include <algorithm>
#include <map>

namespace velunia::language {
namespace {

// Calls fn on each line without its '\n' or a trailing '\r'. Text ending in '\n' yields no empty
// last line, but blank lines inside the text are passed on as empty views.
template <typename Fn> void ForEachLine(std::string_view text, Fn&& fn) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        fn(line);
        start = end + 1;
    }
}

// A usable form: word characters and inner hyphens only, short enough for a
// record.
bool IsStorableForm(std::string_view form) {
    // The length is counted in Windows-1250 bytes, which is one byte per letter.
    if (form.empty() || form.size() > kWordWidth) return false;
    if (form.front() == '-' || form.back() == '-') return false;
    for (char c : form)
        if (!IsWordChar(c) && c != '-') return false;
    // Rejecting doubled hyphens means every hyphen joins two word parts: "dă-mi" passes, while
    // "-ul" and "a--b" do not.
    return form.find("--") == std::string_view::npos;
}

constexpr char kI = static_cast<char>(0xEE); // î

} // namespace

bool IsOldSpelling(std::string_view form) {
    static constexpr std::string_view kPrefixes[] = {"ne",  "re",   "dez",   "des",   "pre",
                                                     "sub", "auto", "supra", "semi",  "anti",
                                                     "neo", "co",   "post",  "extra", "ultra"};
    // Only an î that is neither the first nor the last byte and does not follow a hyphen is
    // tested. In "sînt" the î is at 1 and "s" is no prefix, so the result is true. In "neînţeles"
    // the î follows "ne", so it is false. "coborî" ends in î and is never tested.
    for (std::size_t i = 1; i + 1 < form.size(); ++i) {
        if (form[i] != kI || form[i - 1] == '-') continue;
        bool afterPrefix = false;
        // The text before the î counts as a prefix when it equals one exactly, or when it contains
        // a hyphen and ends with one, such as a hyphenated part ending in "re".
        const std::string lower = LowerWord(form.substr(0, i));
        for (std::string_view p : kPrefixes)
            if (lower == p || (lower.size() > p.size() && lower.ends_with(p) &&
                               lower.find('-') != std::string::npos))
                afterPrefix = true;
        if (!afterPrefix) return true;
    }
    return false;
}

void FormTable::AddSpellingForms(std::string_view lines) {
    // Reserves one slot per line so the map does not rehash while it grows; rejected or repeated
    // lines only leave spare buckets.
    forms_.reserve(forms_.size() +
                   static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n')) + 1);
    ForEachLine(lines, [&](std::string_view line) {
        // The expanded list may carry "/flags" or morphology after the form.
        line = line.substr(0, line.find_first_of("/\t "));
        // The form is converted before the check, so the width and character rules apply to
        // Windows-1250 bytes. "fişier/S" is cut to "fişier" and lands on the same entry as the
        // comma-below spelling.
        const std::string form = Utf8ToCp1250(line);
        if (IsStorableForm(form)) forms_[form].sources |= kFromSpelling;
    });
}

std::size_t FormTable::AddAnalyserDump(std::string_view dump) {
    // Gathers every path's class per form first, so that ClassTexts sees all the analyses of a
    // form together and the map is touched once per form.
    std::unordered_map<std::string, std::vector<WordClass>> analysed;
    std::size_t paths = 0;
    WalkTransducerPaths(dump, [&](const std::string& surface, const std::string& analysis) {
        const std::string form = Utf8ToCp1250(surface);
        if (!IsStorableForm(form)) return;
        const auto known = forms_.find(form);
        // A form from the spelling dictionary is kept even when IsOldSpelling flags it, so this
        // test depends on AddSpellingForms having run first.
        const bool inSpelling = known != forms_.end() && (known->second.sources & kFromSpelling);
        if (!inSpelling && IsOldSpelling(form)) return;
        ++paths;
        analysed[form].push_back(ClassOfAnalysis(analysis));
    });
    for (auto& [form, classes] : analysed) {
        FormInfo& info = forms_[form];
        info.sources |= kFromAnalyser;
        for (const std::string& text : ClassTexts(classes))
            AddClass(form, text);
    }
    return paths;
}

void FormTable::AddThesaurus(std::string_view file) {
    // Entries: "word|n", then n lines "(pos)|synonym|(marks) synonym|...".
    std::string head;
    ForEachLine(file, [&](std::string_view utf8) {
        // Skips blank lines and the encoding line at the top of the file.
        if (utf8.empty() || utf8 == "UTF-8") return;
        const std::string text1250 = Utf8ToCp1250(utf8);
        const std::string_view line = text1250;
        // A line is a head when a bar is followed by at least one character and only digits, as in
        // "fişier|1". The head stays set for the sense lines that follow it.
        const std::size_t bar = line.find('|');
        if (bar != std::string_view::npos && bar + 1 < line.size() &&
            line.find_first_not_of("0123456789", bar + 1) == std::string_view::npos) {
            head = std::string(line.substr(0, bar)); // "word|number of senses"
            return;
        }
        // Any other line that does not begin with a parenthesised part of speech is ignored.
        if (line[0] != '(') return;
        const std::size_t close = line.find(')');
        const std::string_view pos =
            line.substr(1, close == std::string_view::npos ? 0 : close - 1);
        // An unknown part of speech leaves text empty, so its forms are still marked but get no
        // class.
        std::string text;
        if (pos == "subst")
            text = "#sub";
        else if (pos == "adj")
            text = "#adj";
        else if (pos == "verb")
            text = "#vrb/inf";
        else if (pos == "adv")
            text = "#adv";
        else if (pos == "pron")
            text = "#pron";
        // Only forms already in the table are marked. A class is added only to a form that has
        // none, so the analyser's classes are never added to.
        auto mark = [&](const std::string& form, bool rare) {
            if (!IsStorableForm(form)) return;
            const auto it = forms_.find(form);
            if (it == forms_.end()) return; // only forms the other sources know
            it->second.sources |= rare ? kMarkedRare : kFromThesaurus;
            if (!text.empty() && it->second.classes.empty()) AddClass(form, text);
        };
        // The head is marked again for every sense line; the OR and the class check mean the
        // repeats change nothing.
        mark(head, false);
        std::size_t at = line.find('|');
        while (at != std::string_view::npos) {
            std::size_t next = line.find('|', at + 1);
            std::string_view item =
                line.substr(at + 1, next == std::string_view::npos ? line.npos : next - at - 1);
            // A usage mark anywhere in the item makes it rare, and a rare form gets kMarkedRare
            // instead of kFromThesaurus.
            const bool rare = item.find("(înv.)") != std::string_view::npos ||
                              item.find("(reg.)") != std::string_view::npos ||
                              item.find("(arh.)") != std::string_view::npos ||
                              item.find("(pop.)") != std::string_view::npos;
            // Strips each leading parenthesised mark and the spaces after it, so "(înv.) România"
            // becomes "România".
            while (!item.empty() && item[0] == '(') {
                const std::size_t c = item.find(')');
                if (c == std::string_view::npos) break;
                item.remove_prefix(c + 1);
                while (!item.empty() && item[0] == ' ')
                    item.remove_prefix(1);
            }
            // Multi-word synonyms still contain a space after stripping and are skipped.
            if (item.find(' ') == std::string_view::npos) mark(std::string(item), rare);
            at = next;
        }
    });
}

void FormTable::AddClass(const std::string& form, const std::string& text) {
    std::vector<std::string>& classes = forms_[form].classes;
    // Keeps the class list in first-seen order without repeats; forms_[form] creates the entry
    // when the form is new.
    if (std::find(classes.begin(), classes.end(), text) == classes.end()) classes.push_back(text);
}

std::string FormTable::Write() const {
    // Sorts pointers to the entries rather than copies, because unordered_map has no order.
    // Sorting by byte value makes the output identical from run to run.
    std::vector<const std::pair<const std::string, FormInfo>*> sorted;
    sorted.reserve(forms_.size());
    for (const auto& entry : forms_)
        sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
    std::string out;
    for (const auto* entry : sorted) {
        std::string line = entry->first + '\t';
        for (std::size_t i = 0; i < entry->second.classes.size(); ++i) {
            if (i) line += ';';
            line += entry->second.classes[i];
        }
        line += '\t';
        // The sources field is a decimal number, for example 7 for spelling, analyser and
        // thesaurus together (1+2+4).
        line += std::to_string(entry->second.sources);
        out += Cp1250ToUtf8(line);
        out += '\n';
    }
    return out;
}

void FormTable::Read(std::string_view lines) {
    forms_.reserve(forms_.size() +
                   static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n')) + 1);
    ForEachLine(lines, [&](std::string_view line) {
        const std::string text = Utf8ToCp1250(line);
        const std::size_t tab1 = text.find('\t');
        const std::size_t tab2 = tab1 == std::string::npos ? tab1 : text.find('\t', tab1 + 1);
        // A line without two tabs is skipped.
        if (tab2 == std::string::npos) return;
        FormInfo& info = forms_[text.substr(0, tab1)];
        const std::string classes = text.substr(tab1 + 1, tab2 - tab1 - 1);
        std::size_t s = 0;
        while (s < classes.size()) {
            std::size_t semi = classes.find(';', s);
            if (semi == std::string::npos) semi = classes.size();
            // Empty fields between semicolons are dropped.
            if (semi > s) info.classes.push_back(classes.substr(s, semi - s));
            s = semi + 1;
        }
        // atoi reads the digits after the second tab and stops at the first non-digit, so a
        // non-numeric field gives 0.
        info.sources = static_cast<std::uint8_t>(std::atoi(text.c_str() + tab2 + 1));
    });
}

const FormInfo* FormTable::Find(std::string_view form) const {
    // The lookup builds a std::string because the map is keyed by std::string.
    const auto it = forms_.find(std::string(form));
    return it == forms_.end() ? nullptr : &it->second;
}

std::unordered_map<std::string, std::vector<std::string>> FormTable::FormsByKey() const {
    std::unordered_map<std::string, std::vector<std::string>> byKey;
    // Every form goes under its WordKey, and each group is sorted so the result does not depend on
    // hash order.
    for (const auto& [form, info] : forms_)
        byKey[WordKey(form)].push_back(form);
    for (auto& [key, forms] : byKey)
        std::sort(forms.begin(), forms.end());
    return byKey;
}

} // namespace velunia::language
