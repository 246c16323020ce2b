// `velunia ask [--json] TEXT`: one question through the road of the main
// dialog. TEXT is UTF-8. The question is stripped of its diacritics and
// restored; when the restored text differs from the typed one it is shown
// ("Aţi dorit să scrieţi : ...") and taken, as if the user had accepted it.
// Then its meanings choose the answer, printed in UTF-8 with ș ț, or the
// assistant says "Reformulaţi, vă rog!!".
//
// With --speak the persona's words are spoken as the dialog speaks them: a
// short answer (under 400 characters) or "Reformulaţi, vă rog!!", into
// "vorbeste.wav" and "offjonct.txt" of the current folder (or --out DIR).
//
// With --json one object is printed instead:
//   typed     the question as given
//   restored  the question with its diacritics restored
//   meanings  the class numbers of its meanings, blank-separated
//   id        the chosen question's id, 0 when nothing matched
//   count     the answer choice's result: how many entries matched, or its
//             negative code (-2: the question has no meanings)
//   answer    the chosen answer, empty when nothing matched
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/terminal/speak_command.h"
#include "app/terminal/terminal_command.h"
#include "app/terminal/terminal_io.h"
#include "app/terminal/terminal_road.h"
#include "base/tool_input.h"
#include "text/codepage.h"
#include "text/fixed_field.h"

namespace velunia::terminal {

int RunAsk(const Options& options, const std::vector<std::string>& args) {
    const ToolArgs parsed = ParseToolArgs(args, {"out"}, {"json", "speak"});
    if (!parsed.ok()) {
        std::cerr << "velunia ask: " << parsed.problem << "\n";
        return kToolBadArguments;
    }
    const bool json = parsed.HasFlag("json");
    const bool speak = parsed.HasFlag("speak");
    const std::string out_dir = parsed.Has("out") ? parsed.Get("out") : ".";
    std::string typed_utf8;
    for (const std::string& a : parsed.positional)
        typed_utf8 += (typed_utf8.empty() ? "" : " ") + a;
    if (typed_utf8.empty()) {
        Print(std::cerr, "velunia: ask cere o \xEEntrebare\n");
        return 2;
    }
    TerminalRoad terminal;
    if (!terminal.LoadOrSay(options.dataDir)) return 1;
    QuestionRoad& road = terminal.road();

    const std::string typed = Utf8ToCp1250(typed_utf8);
    bool corrected = false;
    const RoadResult answer = road.AskAccepting(typed, &corrected);
    if (answer.stop == RoadStop::kEmpty) {
        Print(std::cerr, "velunia: ask cere o \xEEntrebare\n");
        return 2;
    }
    // With no server link, a question that is not understood is not kept.
    if (answer.stop == RoadStop::kForward) static_cast<void>(road.Forward(answer.send));
    const std::string_view said =
        answer.stop == RoadStop::kForward ? std::string_view(answer.speak) : answer.show;
    int spoken = 0;
    auto speakAnswer = [&](std::ostream& out) {
        if (speak && !answer.speak.empty())
            spoken = SpeakToFolder(options, answer.speak, out_dir, out, std::cerr);
    };

    if (json) {
        const nlohmann::ordered_json out = {
            {"typed", typed_utf8},
            {"restored", TerminalText(answer.restored)},
            {"meanings", answer.annotation.meanings},
            {"id", answer.pick.matchCount >= 1 ? answer.pick.questionId : 0},
            {"count", answer.pick.matchCount},
            {"answer", TerminalText(answer.stop == RoadStop::kForward ? "" : answer.show)},
        };
        std::cout << out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << "\n";
        speakAnswer(std::cerr); // standard output holds only the object
        return spoken;
    }
    if (corrected) {
        std::cout << TerminalText(kAskConfirmText) << " " << TerminalText(answer.restored) << "\n";
    }
    std::cout << TerminalText(said) << "\n";
    speakAnswer(std::cout);
    return spoken;
}

} // namespace velunia::terminal
