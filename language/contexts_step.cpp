// `langdata contexts`: section 1, the contexts table learned from the corpus.
#include "language/context_learner.h"
#include "language/dictionary_select.h"
#include "base/file_io.h"
#include "language/langdata_steps.h"
#include "text/codepage.h"

#include <iostream>

namespace velunia::language {

int RunContextsStep(const StepArgs& args) {
    // A missing option, or a number out of range below, returns 2; a file that cannot be read or
    // written returns 1.
    if (!args.Require({"dictionary", "corpus", "out"})) return 2;
    LearnOptions options;
    // The loader takes at most kMaxContextEntries entries; a weight above 100
    // would drown the written words.
    std::int64_t limit = static_cast<std::int64_t>(options.maxEntries);
    std::int64_t weight = options.plainWeight;
    // The limit must stay within 1..kMaxContextEntries and the weight within 1..100; a value given
    // outside these ranges fails the step.
    if (!args.Number("limit", 1, static_cast<std::int64_t>(kMaxContextEntries), limit) ||
        !args.Number("plain-weight", 1, 100, weight)) {
        return 2;
    }
    options.maxEntries = static_cast<std::size_t>(limit);
    options.plainWeight = static_cast<int>(weight);
    std::string text;
    if (!args.ReadFile(args.Get("dictionary"), text)) return 1;
    // The dictionary is converted to Windows-1250 before parsing, the same code page SetWordLists
    // expects for the word lists.
    const std::vector<DictionaryRecord> dictionary = ParseRecords(Utf8ToCp1250(text));
    ContextLearner learner(dictionary, options);
    // The word lists are optional. They are read into the same buffer and must be set before
    // AddLines, because the learner needs them while it collects windows.
    if (!args.Get("codes").empty()) {
        if (!args.ReadFile(args.Get("codes"), text)) return 1;
        learner.SetWordLists(Utf8ToCp1250(text));
    }
    // The corpus is passed on as UTF-8, which AddLines converts line by line itself.
    if (!args.ReadFile(args.Get("corpus"), text)) return 1;
    learner.AddLines(text);
    LearnReport report;
    const std::vector<ContextEntryDraft> entries = learner.Learn(report);
    // FormatContextLines yields Windows-1250 text, so it is converted back to UTF-8 for the output
    // file.
    if (!args.WriteFile(args.Get("out"), Cp1250ToUtf8(FormatContextLines(entries)))) return 1;
    std::cout << "contexts: " << report.entries << " entries, " << report.cases << " cases; "
              << report.ambiguousWords << " corpus words of " << report.keysSeen
              << " ambiguous keys (" << report.unknownSpelling
              << " spelt otherwise); right on the corpus: " << report.defaultCorrect
              << " by the most frequent spelling, " << report.learnedCorrect << " with the table\n";
    return 0;
}

} // namespace velunia::language
