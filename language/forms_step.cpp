// `langdata forms`: the merged form table.
#include "language/form_table.h"
#include "language/langdata_steps.h"

#include <iostream>

namespace velunia::language {

// Reads the sources in the order spelling, analyser, thesaurus, which the form table's merging
// relies on. Returns 2 for a missing option and 1 for an unreadable input or a failed write.
int RunFormsStep(const StepArgs& args) {
    if (!args.Require({"spelling", "analyser", "thesaurus", "out"})) return 2;
    FormTable table;
    std::string text;
    for (const char* option : {"spelling", "analyser", "thesaurus"}) {
        if (!args.ReadFile(args.Get(option), text)) return 1;
        if (std::string(option) == "spelling")
            table.AddSpellingForms(text);
        else if (std::string(option) == "analyser")
            table.AddAnalyserDump(text);
        else
            table.AddThesaurus(text);
    }
    // An empty table is reported and nothing is written, so an earlier --out file stays as it was.
    if (table.forms().empty() || !args.WriteFile(args.Get("out"), table.Write())) {
        if (table.forms().empty()) args.Say("nicio formă de cuvânt în surse; --out rămâne neatins");
        return 1;
    }
    std::cout << "forms: " << table.forms().size() << " word forms\n";
    return 0;
}

} // namespace velunia::language
