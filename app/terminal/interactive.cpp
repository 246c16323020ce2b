// The interactive assistant on a terminal: `velunia` without a command.
//
// It greets, then asks for questions one by one. A question whose restored
// diacritics differ from what was typed is shown back, and the user accepts
// the correction, keeps the text as typed or types again, as in the
// program's confirmation dialog. The answer, or "Reformulaţi, vă rog!!", is
// printed. "iesire" or the end of input ends the run. When standard input is
// not a terminal, each line is a question and corrections are accepted.
#include <unistd.h>

#include <iostream>
#include <string>

#include "app/terminal/terminal_command.h"
#include "app/terminal/terminal_io.h"
#include "app/terminal/terminal_road.h"
#include "base/tool_input.h"
#include "knowledge/question_road.h"
#include "text/case_fold.h"
#include "text/codepage.h"
#include "text/fixed_field.h"
#include "text/trim.h"

namespace velunia::terminal {
namespace {

enum class Confirmation { kAccept, kKeepTyped, kTypeAgain };

// A UTF-8 letter takes at most 4 bytes.
constexpr std::size_t kQuestionLineBytes = 4 * kQuestionWorkLimit;

// The confirmation dialog's three buttons as one keystroke each.
Confirmation AskConfirmation() {
    std::cout << TerminalText(
        "  [d] Da   [n] Nu (aşa cum am tastat)   [t] Doresc să tastez din nou: ");
    std::cout.flush();
    std::string reply;
    if (!std::getline(std::cin, reply)) return Confirmation::kTypeAgain;
    std::string key = Utf8ToCp1250(Trim(reply, kLineBlanks));
    LowerRomanian(key);
    if (key == "d" || key == "da") return Confirmation::kAccept;
    if (key == "n" || key == "nu") return Confirmation::kKeepTyped;
    return Confirmation::kTypeAgain;
}

} // namespace

int RunInteractive(const Options& options) {
    TerminalRoad assistant;
    if (!assistant.LoadOrSay(options.dataDir)) return 1;
    QuestionRoad& road = assistant.road();
    const bool terminal = ::isatty(0) && ::isatty(1);
    if (terminal) {
        std::cout << "Velunia: " << TerminalText(kGreetingText)
                  << TerminalText(".\n(Scrieţi \"iesire\" sau apăsaţi Ctrl+D ca să încheiaţi.)\n");
    }
    for (;;) {
        if (terminal) {
            std::cout << TerminalText("\nÎntrebare: ");
            std::cout.flush();
        }
        // The road cuts a question at kQuestionWorkLimit characters; reading
        // stops keeping bytes well past that, so one endless line cannot fill
        // the memory.
        std::string line;
        const LineRead read = ReadLineCapped(std::cin, line, kQuestionLineBytes);
        if (read == LineRead::kEnd) break;
        if (read == LineRead::kTooLong) {
            std::cout << TerminalText("Velunia: întrebarea este prea lungă.") << "\n";
            continue;
        }
        const std::string typed = Utf8ToCp1250(Trim(line, kLineBlanks));
        if (typed == "iesire" || typed == "ie\xBAire") break;
        RoadResult result = road.Ask(typed);
        if (result.stop == RoadStop::kEmpty) {
            if (terminal) std::cout << TerminalText(kEmptyQuestionText) << "\n";
            continue;
        }
        if (result.stop == RoadStop::kConfirm) {
            std::cout << TerminalText(kAskConfirmText) << " " << TerminalText(result.restored)
                      << "\n";
            const Confirmation choice = terminal ? AskConfirmation() : Confirmation::kAccept;
            if (choice == Confirmation::kTypeAgain) continue;
            result = road.Settle(choice == Confirmation::kAccept ? result.restored : typed);
        }
        // With no server link, a question that is not understood is not kept.
        if (result.stop == RoadStop::kForward) static_cast<void>(road.Forward(result.send));
        std::cout << "Velunia: "
                  << TerminalText(result.stop == RoadStop::kForward ? result.speak : result.show)
                  << "\n";
    }
    if (terminal) std::cout << "\n";
    return 0;
}

} // namespace velunia::terminal
