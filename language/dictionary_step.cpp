// `langdata dictionary`: section 6, the word-form dictionary.
#include "language/corpus_counts.h"
#include "language/dictionary_select.h"
#include "base/file_io.h"
#include "language/form_table.h"
#include "language/langdata_steps.h"
#include "language/word_list_file.h"
#include "text/codepage.h"

#include <iostream>
#include <sstream>

namespace velunia::language {

int RunDictionaryStep(const StepArgs& args) {
    if (!args.Require({"forms", "corpus", "out"})) return 2;
    SelectionOptions options;
    // The loader of section 6 takes at most kDictionaryLimit records.
    std::int64_t limit = static_cast<std::int64_t>(options.limit);
    std::int64_t weight = options.plainWeight;
    if (!args.Number("limit", 1, static_cast<std::int64_t>(kDictionaryLimit), limit) ||
        !args.Number("plain-weight", 1, 100, weight)) {
        return 2;
    }
    options.limit = static_cast<std::size_t>(limit);
    options.plainWeight = static_cast<std::uint32_t>(weight);
    std::string text;
    // The hand-kept lists may be empty; the forms and the corpus may not.
    auto read = [&](const std::string& path, bool may_be_empty = false) {
        // Every read goes into the one text buffer, so each file must be consumed before the next
        // read overwrites it.
        return args.ReadFile(path, text, may_be_empty);
    };
    FormTable forms;
    if (!read(args.Get("forms"))) return 1;
    forms.Read(text);
    CorpusCounts counts;
    if (!read(args.Get("corpus"))) return 1;
    counts.AddLines(text);
    if (!args.Get("keep").empty()) {
        if (!read(args.Get("keep"), true)) return 1;
        // "+aş": kept, and first among the spellings of its key.
        for (const std::string& w : ParseWordList(text)) {
            // A lone "+" is kept as a word, because the prefix needs at least one letter after it.
            if (w.size() > 1 && w[0] == '+') {
                options.keep.insert(w.substr(1));
                options.first.insert(w.substr(1));
            } else {
                options.keep.insert(w);
            }
        }
    }
    if (!args.Get("drop").empty()) {
        if (!read(args.Get("drop"), true)) return 1;
        // Replaces the default empty drop set with the parsed list.
        options.drop = ParseWordList(text);
    }

    SelectionReport report;
    const std::vector<DictionaryRecord> records = SelectDictionary(forms, counts, options, report);
    std::string out;
    // Each record is a 100-character line plus a line feed; its UTF-8 form can be longer, so the
    // reserve is only a hint.
    out.reserve(records.size() * 110);
    for (const DictionaryRecord& r : records) {
        // Records are built in Windows-1250 and converted to UTF-8 only for the file.
        out += Cp1250ToUtf8(FormatRecord(r));
        out += '\n';
    }
    if (!args.WriteFile(args.Get("out"), out)) return 1;

    std::ostringstream note;
    // The key total adds the three kept tiers, which count each key that got records exactly once.
    note << "dictionary: " << report.records << " records for "
         << report.seenKept + report.unseenKept + report.plainStemsKept << " keys\n"
         << "  keys with a diacritic spelling: " << report.keysWithDiacritic << " ("
         << report.keysSeen << " in the corpus)\n"
         << "  kept: " << report.seenKept << " keys the corpus has, " << report.unseenKept
         << " it lacks (" << report.unseenLeftOut << " left out for room), "
         << report.plainStemsKept << " plain verb stems for clitic tails\n"
         << "  ambiguous keys kept: " << report.ambiguousKept
         << ", hyphenated: " << report.hyphenatedKept << "\n"
         << "  spellings left out: " << report.rareDropped << " rare beside another, "
         << report.namesDropped << " names beside a common word, " << report.handDropped
         << " by the hand-kept list\n"
         << "  corpus words whose key has a record: " << report.corpusWordsCovered << " of "
         << report.corpusWords << "\n";
    std::cout << note.str();
    // Written only when a report path is given; a failed write is only noted on stderr, and the
    // step still returns 0.
    if (!args.Get("report").empty()) {
        std::string full =
            note.str() + "\nrare spellings left out (kept count / left out count):\n";
        // The examples are Windows-1250 like the records, hence the conversion.
        for (const std::string& e : report.rareExamples)
            full += "  " + Cp1250ToUtf8(e) + "\n";
        // The report is for reading only; the dictionary is already written.
        if (WriteFileReplacing(args.Get("report"), full) != FileStatus::kOk)
            std::cerr << "langdata dictionary: nu pot scrie " << args.Get("report") << "\n";
    }
    return 0;
}

} // namespace velunia::language
