// The readable sources of context.dat: one UTF-8 file per section whose lines
// are exactly that section's lines. Each is converted to Windows-1250 (ş ţ Ş Ţ
// with comma below or with cedilla both become 0xBA 0xFE 0xAA 0xDE) and
// checked against what the loader reads, so that a fault is told to the data
// author by file and line instead of being cut or dropped at start-up.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velunia {

enum class ContextSection : int {
    kContexts = 0,
    kExpressions,
    kCodes,
    kCodesUpper,
    kClasses,
    kDictionary,
};
inline constexpr int kContextSectionCount = 6;
const char* ContextSectionName(ContextSection section);

struct SourceProblem {
    std::size_t line = 0; // 1-based; 0 for the file as a whole
    std::string text;     // Windows-1250
};

struct SectionLines {
    std::vector<std::string> lines; // Windows-1250
    std::vector<SourceProblem> errors;
    std::vector<SourceProblem> notes; // told, but the data is used
};

// Converts the UTF-8 text of one source file into section lines (a line ends
// at LF; a CR before it is dropped; a last line without LF counts) and checks
// them. The dictionary is sorted by key (stably: records of one key keep their
// order, which is their candidate order) when it is not already; that is a note.
SectionLines ReadSectionSource(ContextSection section, std::string_view utf8);

// Every "$code" of the contexts, the expressions and the lists that names no
// code of the codes section (the program would show "Cod incorect").
std::vector<SourceProblem>
CheckCodeReferences(const std::array<SectionLines, kContextSectionCount>& sections);

// The plain lines of context.dat: the six counts, then the sections.
std::vector<std::string> ContextPlainLines(const std::array<SectionLines, kContextSectionCount>& s);

} // namespace velunia
