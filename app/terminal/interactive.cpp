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

#include "app/terminal/question_road.h"
#include "app/terminal/terminal_command.h"
#include "text/case_fold.h"
#include "text/codepage.h"
#include "text/fixed_field.h"

namespace velunia::terminal {
namespace {

std::string Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return std::string(s);
}

enum class Confirmation { kAccept, kKeepTyped, kTypeAgain };

// The confirmation dialog's three buttons as one keystroke each.
Confirmation AskConfirmation() {
    std::cout << TerminalText("  [d] Da   [n] Nu (aşa cum am tastat)   [t] Doresc să tastez din nou: ");
    std::cout.flush();
    std::string reply;
    if (!std::getline(std::cin, reply)) return Confirmation::kTypeAgain;
    std::string key = Utf8ToCp1250(Trimmed(reply));
    LowerRomanian(key);
    if (key == "d" || key == "da") return Confirmation::kAccept;
    if (key == "n" || key == "nu") return Confirmation::kKeepTyped;
    return Confirmation::kTypeAgain;
}

} // namespace

int RunInteractive(const Options& options) {
    StderrMessageSink messages;
    QuestionRoad road(messages);
    if (!road.LoadOrSay(options.dataDir)) return 1;
    const bool terminal = ::isatty(0) && ::isatty(1);
    if (terminal) {
        std::cout << TerminalText("Velunia: helău, voi încerca să răspund la întrebările "
                                  "dumneavoastră tastate.\n(Scrieţi \"iesire\" sau apăsaţi Ctrl+D "
                                  "ca să încheiaţi.)\n");
    }
    for (;;) {
        if (terminal) {
            std::cout << TerminalText("\nÎntrebare: ");
            std::cout.flush();
        }
        std::string line;
        if (!std::getline(std::cin, line)) break;
        const std::string typed = Utf8ToCp1250(Trimmed(line));
        if (typed == "iesire" || typed == "ie\xBAire") break;
        if (typed.empty()) {
            if (terminal) std::cout << TerminalText("Completati intrebarea !\n");
            continue;
        }
        const std::string restored = road.Restore(typed);
        std::string question = typed;
        if (QuestionRoad::Differs(typed, restored)) {
            std::cout << TerminalText(kCorrectionPrompt) << " " << TerminalText(restored) << "\n";
            const Confirmation choice = terminal ? AskConfirmation() : Confirmation::kAccept;
            if (choice == Confirmation::kTypeAgain) continue;
            if (choice == Confirmation::kAccept) question = restored;
        }
        const RoadAnswer answer = road.Answer(question);
        std::cout << "Velunia: "
                  << TerminalText(answer.id != 0 ? std::string_view(answer.answer) : kNoAnswerText)
                  << "\n";
    }
    if (terminal) std::cout << "\n";
    return 0;
}

} // namespace velunia::terminal
