// `langdata contexts`: section 1, the contexts table learned from the corpus.
#include "language/context_learner.h"
#include "language/dictionary_select.h"
#include "base/file_io.h"
#include "language/langdata_steps.h"
#include "text/codepage.h"

#include <iostream>

namespace velunia::language {

int RunContextsStep(const StepArgs& args) {
    if (!args.Require({"dictionary", "corpus", "out"})) return 2;
    std::string text;
    if (ReadWholeFile(args.Get("dictionary"), text) != FileStatus::kOk) {
        std::cerr << "langdata contexts: nu pot citi " << args.Get("dictionary") << "\n";
        return 1;
    }
    const std::vector<DictionaryRecord> dictionary = ParseRecords(Utf8ToCp1250(text));
    LearnOptions options;
    if (!args.Get("limit").empty()) options.maxEntries = std::stoul(args.Get("limit"));
    if (!args.Get("plain-weight").empty())
        options.plainWeight = std::stoi(args.Get("plain-weight"));
    ContextLearner learner(dictionary, options);
    if (!args.Get("codes").empty()) {
        if (ReadWholeFile(args.Get("codes"), text) != FileStatus::kOk) {
            std::cerr << "langdata contexts: nu pot citi " << args.Get("codes") << "\n";
            return 1;
        }
        learner.SetWordLists(Utf8ToCp1250(text));
    }
    if (ReadWholeFile(args.Get("corpus"), text) != FileStatus::kOk) {
        std::cerr << "langdata contexts: nu pot citi " << args.Get("corpus") << "\n";
        return 1;
    }
    learner.AddLines(text);
    LearnReport report;
    const std::vector<ContextEntryDraft> entries = learner.Learn(report);
    if (WriteFileReplacing(args.Get("out"), Cp1250ToUtf8(FormatContextLines(entries))) !=
        FileStatus::kOk) {
        std::cerr << "langdata contexts: nu pot scrie " << args.Get("out") << "\n";
        return 1;
    }
    std::cout << "contexts: " << report.entries << " entries, " << report.cases << " cases; "
              << report.ambiguousWords << " corpus words of " << report.keysSeen
              << " ambiguous keys (" << report.unknownSpelling
              << " spelt otherwise); right on the corpus: " << report.defaultCorrect
              << " by the most frequent spelling, " << report.learnedCorrect << " with the table\n";
    return 0;
}

} // namespace velunia::language
