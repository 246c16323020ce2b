// `langdata forms`: the merged form table.
#include "base/file_io.h"
#include "language/form_table.h"
#include "language/langdata_steps.h"

#include <iostream>

namespace velunia::language {

int RunFormsStep(const StepArgs& args) {
    if (!args.Require({"spelling", "analyser", "thesaurus", "out"})) return 2;
    FormTable table;
    std::string text;
    for (const char* option : {"spelling", "analyser", "thesaurus"}) {
        if (ReadWholeFile(args.Get(option), text) != FileStatus::kOk) {
            std::cerr << "langdata forms: nu pot citi " << args.Get(option) << "\n";
            return 1;
        }
        if (std::string(option) == "spelling")
            table.AddSpellingForms(text);
        else if (std::string(option) == "analyser")
            table.AddAnalyserDump(text);
        else
            table.AddThesaurus(text);
    }
    if (WriteFileReplacing(args.Get("out"), table.Write()) != FileStatus::kOk) {
        std::cerr << "langdata forms: nu pot scrie " << args.Get("out") << "\n";
        return 1;
    }
    std::cout << "forms: " << table.forms().size() << " word forms\n";
    return 0;
}

} // namespace velunia::language
