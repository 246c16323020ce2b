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

#include "app/terminal/question_road.h"
#include "app/terminal/speak_command.h"
#include "app/terminal/terminal_command.h"
#include "app/terminal/terminal_io.h"
#include "text/codepage.h"
#include "text/fixed_field.h"

namespace velunia::terminal {

namespace {
// Answers this long or longer are shown, not spoken.
constexpr std::size_t kSpokenAnswerBelow = 400;
} // namespace

int RunAsk(const Options& options, const std::vector<std::string>& args) {
    bool json = false;
    bool speak = false;
    std::string out_dir = ".";
    std::string typed_utf8;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json") {
            json = true;
            continue;
        }
        if (a == "--speak") {
            speak = true;
            continue;
        }
        if (a == "--out" && i + 1 < args.size()) {
            out_dir = args[++i];
            continue;
        }
        typed_utf8 += (typed_utf8.empty() ? "" : " ") + a;
    }
    if (typed_utf8.empty()) {
        Print(std::cerr, "velunia: ask cere o \xEEntrebare\n");
        return 2;
    }
    StderrMessageSink messages;
    QuestionRoad road(messages);
    if (!road.LoadOrSay(options.dataDir)) return 1;

    const std::string typed = Utf8ToCp1250(typed_utf8);
    const std::string restored = road.Restore(typed);
    const bool corrected = QuestionRoad::Differs(typed, restored);
    const RoadAnswer answer = road.Answer(corrected ? restored : typed);
    int spoken = 0;
    auto speakAnswer = [&](std::ostream& out) {
        if (!speak) return;
        if (answer.id == 0)
            spoken = SpeakToFolder(options, kNoAnswerText, out_dir, out, std::cerr);
        else if (answer.answer.size() < kSpokenAnswerBelow)
            spoken = SpeakToFolder(options, answer.answer, out_dir, out, std::cerr);
    };

    if (json) {
        const nlohmann::ordered_json out = {
            {"typed", typed_utf8},
            {"restored", TerminalText(restored)},
            {"meanings", std::string(TrimField(answer.meanings.meanings))},
            {"id", answer.id},
            {"count", answer.result},
            {"answer", TerminalText(answer.answer)},
        };
        std::cout << out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
        speakAnswer(std::cerr); // standard output holds only the object
        return spoken;
    }
    if (corrected) {
        std::cout << TerminalText(kCorrectionPrompt) << " " << TerminalText(restored) << "\n";
    }
    std::cout << TerminalText(answer.id != 0 ? std::string_view(answer.answer) : kNoAnswerText)
              << "\n";
    speakAnswer(std::cout);
    return spoken;
}

} // namespace velunia::terminal
