#include "language/word_list_file.h"

#include "text/codepage.h"

namespace velunia::language {

std::unordered_set<std::string> ParseWordList(std::string_view utf8) {
    std::unordered_set<std::string> words;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view line = utf8.substr(start, end - start);
        start = end + 1;
        line = line.substr(0, line.find('#'));
        const std::size_t b = line.find_first_not_of(" \t\r");
        if (b == std::string_view::npos) continue;
        const std::size_t e = line.find_last_not_of(" \t\r");
        words.insert(Utf8ToCp1250(line.substr(b, e - b + 1)));
    }
    return words;
}

} // namespace velunia::language
