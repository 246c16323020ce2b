// `langdata prepare`: the corpus lines to learn from and to measure on.
//
// Lines are kept once each, and only when LineJudge finds them trustworthy
// Romanian; a stable hash sends --held-out-share percent of them to the
// held-out file. --docs names text that is only measured on (a manual): all
// its good lines go to --docs-out.
#include "language/corpus_lines.h"
#include "base/file_io.h"
#include "language/form_table.h"
#include "language/langdata_steps.h"
#include "text/codepage.h"

#include <iostream>
#include <unordered_set>

namespace velunia::language {
namespace {

struct Split {
    std::string learn, heldOut;
    std::size_t learnLines = 0, heldLines = 0, duplicates = 0;
    std::size_t verdicts[4] = {};
};

bool SplitFile(const StepArgs& args, const std::string& path, const LineJudge& judge,
               unsigned share, std::unordered_set<std::string>& seen, Split& out,
               bool may_be_empty = false) {
    std::string text;
    if (!args.ReadFile(path, text, may_be_empty)) return false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = Utf8ToCp1250(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (!seen.insert(line).second) {
            ++out.duplicates;
            continue;
        }
        const LineVerdict verdict = judge.Judge(line);
        ++out.verdicts[static_cast<int>(verdict)];
        if (verdict != LineVerdict::kGood) continue;
        const bool held = IsHeldOut(line, share);
        (held ? out.heldLines : out.learnLines)++;
        std::string& target = held ? out.heldOut : out.learn;
        target += Cp1250ToUtf8(line);
        target += '\n';
    }
    return true;
}

void Tell(const char* what, const Split& s) {
    std::cout << "prepare " << what << ": " << s.learnLines << " lines to learn from, "
              << s.heldLines << " held out; left out " << s.duplicates << " repeated, "
              << s.verdicts[1] << " too short, " << s.verdicts[2] << " not Romanian, "
              << s.verdicts[3] << " without diacritics or in the old spelling\n";
}

} // namespace

int RunPrepareStep(const StepArgs& args) {
    if (!args.Require({"forms", "learn", "held-out", "held-out-share"})) return 2;
    std::int64_t share = 0;
    if (!args.Number("held-out-share", 0, 100, share)) return 2;
    if (args.Get("docs").empty() != args.Get("docs-out").empty()) {
        args.Say("--docs şi --docs-out merg împreună");
        return 2;
    }
    if (args.files.empty()) {
        args.Say("lipsesc fişierele corpusului");
        return 2;
    }
    std::string text;
    if (!args.ReadFile(args.Get("forms"), text)) return 1;
    FormTable forms;
    forms.Read(text);
    const LineJudge judge(forms);

    std::unordered_set<std::string> seen;
    Split corpus;
    for (const std::string& path : args.files)
        if (!SplitFile(args, path, judge, static_cast<unsigned>(share), seen, corpus)) return 1;
    if (!args.WriteFile(args.Get("learn"), corpus.learn) ||
        !args.WriteFile(args.Get("held-out"), corpus.heldOut,
                        true)) { // a small corpus may hold none out
        return 1;
    }
    Tell("corpus", corpus);
    if (!args.Get("docs").empty()) {
        // A line the corpus has already is not unseen text.
        Split docs;
        // Some systems have no manuals to measure on: an empty --docs is allowed.
        if (!SplitFile(args, args.Get("docs"), judge, 100, seen, docs, true)) return 1;
        if (!args.WriteFile(args.Get("docs-out"), docs.heldOut, true)) return 1;
        Tell("manual", docs);
    }
    return 0;
}

} // namespace velunia::language
