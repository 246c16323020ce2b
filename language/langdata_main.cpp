// `langdata STEP ...`: the steps that turn the Romanian language sources into
// the sections of context.dat that diacritics restoration runs on.
//   forms       merge the word forms of the spelling dictionary, the analyser
//               and the thesaurus, with their classes
//   prepare     keep the trustworthy corpus lines, split off held-out text
//   dictionary  choose the word-form dictionary (section 6)
//   contexts    learn the contexts table (section 1)
// Each step is a function in its own file; this one only reads options.
#include "language/langdata_steps.h"
#include "base/tool_input.h"

#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace velunia::language;

const StepEntry kSteps[] = {
    {"forms",
     "forms --spelling F --analyser F.att --thesaurus F --out F",
     RunFormsStep,
     {"spelling", "analyser", "thesaurus", "out"}},
    {"prepare",
     "prepare --forms F --held-out-share N --learn F --held-out F [--docs F --docs-out F] RAW...",
     RunPrepareStep,
     {"forms", "held-out-share", "learn", "held-out", "docs", "docs-out"}},
    {"dictionary",
     "dictionary --forms F --corpus F [--keep F] [--drop F] [--limit N] [--plain-weight N] "
     "[--report F] --out F",
     RunDictionaryStep,
     {"forms", "corpus", "keep", "drop", "limit", "plain-weight", "report", "out"}},
    {"contexts",
     "contexts --dictionary F --corpus F [--codes F] [--limit N] [--plain-weight N] --out F",
     RunContextsStep,
     {"dictionary", "corpus", "codes", "limit", "plain-weight", "out"}},
};

int Usage() {
    std::cerr << "folosire: langdata PAS ...\n";
    for (const StepEntry& s : kSteps)
        std::cerr << "  langdata " << s.usage << "\n";
    return velunia::kToolBadArguments;
}

int Run(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string step = argv[1];
    for (const StepEntry& s : kSteps) {
        if (step != s.name) continue;
        const velunia::ToolArgs parsed = velunia::ParseToolArgs({argv + 2, argv + argc}, s.options);
        if (!parsed.ok()) {
            std::cerr << "langdata " << step << ": " << parsed.problem << "\n";
            return Usage();
        }
        StepArgs args;
        args.step = step;
        for (const auto& [name, values] : parsed.options)
            args.options[name] = values.back();
        args.files = parsed.positional;
        return s.run(args);
    }
    std::cerr << "langdata: pas necunoscut: " << step << "\n";
    return Usage();
}

} // namespace

int main(int argc, char** argv) { return velunia::RunToolMain("langdata", Run, argc, argv); }
