/*
 * Turns source files into Windows-1250 text and splits it up. The bytes count as UTF-8 only if
 * every sequence checks out, after a leading byte-order mark is dropped; otherwise they are taken
 * as they stand. TextLines yields the trimmed non-blank lines. ParseQuestionFile builds on it,
 * grouping answer lines under each "#" question line and then stripping the tag word.
 */
#include "speech/tools/knowledge_texts.h"

#include "text/codepage.h"
#include "text/trim.h"

namespace velunia::voice {
namespace {

// Checks lead bytes (overlong two-byte leads C0/C1 and leads above F4 are refused) and that each
// is followed by the right number of 10xxxxxx continuation bytes.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        if (c < 0x80)
            extra = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            extra = 1;
        else if ((c & 0xF0) == 0xE0)
            extra = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        // A sequence cut by the end of the text fails: for "ab\xC8", i is 2, extra is 1, and 3 >=
        // 3.
        if (extra > 0 && i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

} // namespace

std::string SourceTextToCp1250(std::string_view bytes) {
    // The mark is dropped whichever way the text is then read.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (IsValidUtf8(bytes)) return Utf8ToCp1250(bytes);
    return std::string(bytes);
}

// TextLines drops blank lines, so line[0] always exists. Lines before the first "#" line are
// dropped.
std::vector<KnowledgeEntry> ParseQuestionFile(std::string_view text) {
    std::vector<KnowledgeEntry> entries;
    for (const std::string& line : TextLines(text)) {
        if (line[0] == '#') {
            const std::size_t blank = line.find(' ');
            // The question is everything after the first blank, or empty when the line has none.
            entries.push_back(
                {blank == std::string::npos ? std::string() : line.substr(blank + 1), {}});
        } else if (!entries.empty()) {
            // Each answer line is prefixed with CR LF, so the answer starts with CR LF until the
            // erase below removes it.
            entries.back().answer += "\r\n" + line;
        }
    }
    for (KnowledgeEntry& e : entries) {
        // The first answer line starts with "$" and a tag word the user never sees.
        const std::size_t dollar = e.answer.find('$');
        if (dollar != std::string::npos) e.answer.erase(0, dollar + 1);
        const std::size_t blank = e.answer.find(' ');
        // Everything up to the first blank goes, so even without "$" the first word is removed.
        // With no blank left, the whole answer is cleared.
        e.answer.erase(0, blank == std::string::npos ? e.answer.size() : blank + 1);
    }
    return entries;
}

std::vector<std::string> TextLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Only the right end is trimmed, so leading blanks stay.
        std::string_view line = TrimRight(text.substr(0, end), kLineBlanks);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Lines of nothing but spaces and tabs are skipped.
        if (line.find_first_not_of(" \t") != std::string_view::npos) lines.emplace_back(line);
    }
    return lines;
}

} // namespace velunia::voice
