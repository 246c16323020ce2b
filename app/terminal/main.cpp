// `velunia`: the assistant in a terminal, and the commands that run each step
// of the question road on text.
#include "app/terminal/terminal_command.h"
#include "app/terminal/terminal_io.h"
#include "app/terminal/speak_command.h"
#include "base/tool_input.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace velunia::terminal {

int RunRestore(const Options&, const std::vector<std::string>&); // restore_command.cpp
int RunAsk(const Options&, const std::vector<std::string>&);     // ask_command.cpp
int RunEvaluateAnswers(const Options&,
                       const std::vector<std::string>&);          // evaluate_answers_command.cpp
int RunEvaluate(const Options&, const std::vector<std::string>&); // evaluate_command.cpp
namespace {

int RunHelp(const Options&, const std::vector<std::string>&);

// Every command of the program; a new one is a new file and a line here.
const Command kCommands[] = {
    {"help", "velunia help", RunHelp},
    {"speak", "velunia speak [--out DOSAR] TEXT  (scrie vorbeste.wav, offjonct.txt)", RunSpeak},
    {"restore", "velunia restore [TEXT...]  (reface diacriticele)", RunRestore},
    {"ask", "velunia ask [--json] [--speak [--out DOSAR]] TEXT  (răspunsul la o întrebare)",
     RunAsk},
    {"evaluate-answers",
     "velunia evaluate-answers [--verbose] FIŞIER  (cât de des vine răspunsul aşteptat)",
     RunEvaluateAnswers},
    {"evaluate", "velunia evaluate FIŞIER...  (cât de bine se refac diacriticele)", RunEvaluate},
};

int RunHelp(const Options&, const std::vector<std::string>&) {
    Print(std::cout, "Folosire: velunia [--data DIR] [COMANDA ...]\n"
                     "Fără comandă: asistentul interactiv.\n");
    for (const Command& c : kCommands) {
        std::cout << "  ";
        Print(std::cout, c.usage);
        std::cout << "\n";
    }
    return 0;
}

// The program folder next to build/bin/, where the build puts the data.
std::string DefaultDataDir(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    return (exe.parent_path().parent_path() / "app").string();
}

} // namespace
} // namespace velunia::terminal

namespace {

int Run(int argc, char** argv) {
    using namespace velunia::terminal;
    Options options;
    options.dataDir = DefaultDataDir(argv[0]);
    std::vector<std::string> args(argv + 1, argv + argc);
    // --data DIR may stand anywhere.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data") {
            if (i + 1 >= args.size()) {
                Print(std::cerr, "velunia: --data cere un dosar\n");
                return 2;
            }
            options.dataDir = args[i + 1];
            args.erase(args.begin() + static_cast<long>(i),
                       args.begin() + static_cast<long>(i) + 2);
            break;
        }
    }
    if (args.empty()) return RunInteractive(options);
    for (const Command& c : kCommands)
        if (args[0] == c.name) return c.run(options, {args.begin() + 1, args.end()});
    Print(std::cerr, "velunia: comandă necunoscută: ");
    std::cerr << args[0] << " (vezi: velunia help)\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) { return velunia::RunToolMain("velunia", Run, argc, argv); }
