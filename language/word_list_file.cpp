/*
 * Turns a word list's UTF-8 text into a set of Windows-1250 words, one for each line that keeps
 * any text once its comment and blanks are removed.
 */
#include "language/word_list_file.h"

#include "text/codepage.h"
#include "text/trim.h"

namespace velunia::language {

std::unordered_set<std::string> ParseWordList(std::string_view utf8) {
    std::unordered_set<std::string> words;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view line = utf8.substr(start, end - start);
        start = end + 1;
        // A "#" anywhere cuts the rest of its line, so "mare # note" keeps only "mare" and a line
        // that starts with "#" becomes empty.
        line = line.substr(0, line.find('#'));
        line = Trim(line, kLineBlanks);
        if (line.empty()) continue;
        // A word listed twice is kept once by the set.
        words.insert(Utf8ToCp1250(line));
    }
    return words;
}

} // namespace velunia::language
