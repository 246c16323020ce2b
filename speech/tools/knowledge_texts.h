// Texts the voice must speak well, read from the data sources: the answers
// and model questions of the question file, and plain text files of one
// phrase a line. Sources may be UTF-8 or Windows-1250; texts come back in
// Windows-1250.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velunia::voice {

// Windows-1250 text of a source's bytes: converted when they are valid UTF-8
// (with or without a byte-order mark), taken as they are otherwise.
std::string SourceTextToCp1250(std::string_view bytes);

struct KnowledgeEntry {
    std::string question; // the model question
    std::string answer;   // as spoken: lines joined by CR LF, "$tag " removed
};

// The entries of a question file's text ("#id question" lines, then answer
// lines whose first one starts with "$tag "), as the program loads them.
std::vector<KnowledgeEntry> ParseQuestionFile(std::string_view cp1250);

// Non-blank lines of a text, without CR and trailing blanks.
std::vector<std::string> TextLines(std::string_view text);

} // namespace velunia::voice
