// `langdata STEP ...`: the steps that turn the Romanian language sources into
// the sections of context.dat that diacritics restoration runs on.
//   forms       merge the word forms of the spelling dictionary, the analyser
//               and the thesaurus, with their classes
//   prepare     keep the trustworthy corpus lines, split off held-out text
//   dictionary  choose the word-form dictionary (section 6)
//   contexts    learn the contexts table (section 1)
// Each step is a function in its own file; this one only reads options.
#include "language/langdata_steps.h"
#include "text/codepage.h"

#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace velunia::language;

const StepEntry kSteps[] = {
    {"forms", "forms --spelling F --analyser F.att --thesaurus F --out F", RunFormsStep},
    {"prepare",
     "prepare --forms F --held-out-share N --learn F --held-out F [--docs F --docs-out F] RAW...",
     RunPrepareStep},
    {"dictionary",
     "dictionary --forms F --corpus F [--keep F] [--drop F] [--limit N] [--plain-weight N] "
     "[--report F] --out F",
     RunDictionaryStep},
    {"contexts",
     "contexts --dictionary F --corpus F [--codes F] [--limit N] [--plain-weight N] --out F",
     RunContextsStep},
};

int Usage() {
    std::cerr << "folosire: langdata PAS ...\n";
    for (const StepEntry& s : kSteps)
        std::cerr << "  langdata " << s.usage << "\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string step = argv[1];
    StepArgs args;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.size() > 2 && a.substr(0, 2) == "--") {
            if (i + 1 >= argc) {
                std::cerr << "langdata: " << a << " cere o valoare\n";
                return 2;
            }
            args.options[a.substr(2)] = argv[++i];
        } else {
            args.files.push_back(a);
        }
    }
    for (const StepEntry& s : kSteps)
        if (step == s.name) return s.run(args);
    std::cerr << "langdata: pas necunoscut: " << step << "\n";
    return Usage();
}
