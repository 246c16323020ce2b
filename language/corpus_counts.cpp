/*
 * Counts corpus words three ways: by lower-case form, by key, and, for capitalised words found
 * inside a sentence, by their spelling as written. AddLines turns each UTF-8 line into
 * Windows-1250, splits it into words and adds to the public maps and the total. Form, Key and
 * NameInside read those maps and answer zero for a string never seen.
 */
#include "language/corpus_counts.h"

#include "language/corpus_lines.h"
#include "language/romanian_word.h"
#include "text/codepage.h"

namespace velunia::language {
namespace {

// find is used rather than operator[] so that a lookup on a const map inserts nothing and an
// absent string counts 0.
std::uint32_t Get(const std::unordered_map<std::string, std::uint32_t>& map, const std::string& k) {
    const auto it = map.find(k);
    return it == map.end() ? 0 : it->second;
}

} // namespace

void CorpusCounts::AddLines(std::string_view utf8Lines) {
    ForEachCp1250Line(utf8Lines, [&](const std::string& line) {
        const auto tokens = SplitLineWords(line);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const std::string_view word = tokens[i].text;
            // A word longer than kWordWidth is skipped entirely, so it is not counted even in the
            // word total.
            if (word.size() > kWordWidth) continue;
            ++words;
            ++forms[LowerWord(word)];
            ++keys[WordKey(word)];
            // The first word of a line and any word right after a sentence break are left out,
            // since a capital there is no sign of a name; the word is kept in its written case.
            if (i > 0 && !tokens[i].sentenceBreakBefore && StartsUpper(word))
                ++namesInside[std::string(word)];
        }
    });
}

std::uint32_t CorpusCounts::Form(const std::string& lowerForm) const {
    return Get(forms, lowerForm);
}
std::uint32_t CorpusCounts::Key(const std::string& key) const { return Get(keys, key); }
std::uint32_t CorpusCounts::NameInside(const std::string& form) const {
    return Get(namesInside, form);
}

} // namespace velunia::language
