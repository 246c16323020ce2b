// For tests: the bytes of a context.dat made from the readable section files
// of a fixture folder (contexts.txt, expressions.txt, codes.txt,
// codes_upper.txt, classes.txt, dictionary.txt), as the data build makes it.
#pragma once

#include <array>
#include <string>

#include "base/path.h"
#include "base/test_files.h"
#include "context/context_cipher.h"
#include "context/tools/context_source.h"

namespace velunia::test {

inline std::string ContextDatFromSources(const std::string& dir) {
    const char* files[kContextSectionCount] = {"contexts.txt", "expressions.txt",
                                               "codes.txt",    "codes_upper.txt",
                                               "classes.txt",  "dictionary.txt"};
    std::array<SectionLines, kContextSectionCount> sections;
    for (int i = 0; i < kContextSectionCount; ++i)
        sections[static_cast<std::size_t>(i)] =
            ReadSectionSource(static_cast<ContextSection>(i), FileBytes(JoinPath(dir, files[i])));
    ContextLineWriter writer;
    for (const std::string& line : ContextPlainLines(sections))
        writer.Add(line);
    return writer.bytes();
}

} // namespace velunia::test
