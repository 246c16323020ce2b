// `velunia evaluate-answers [--verbose] FILE`: how well the assistant finds
// the prepared answers. FILE (UTF-8) holds one question a line after the id
// of the answer it should get and a tab; id 0 marks a question that is not
// about the program and must get no answer. Lines beginning with "#" are
// comments. Each question takes the road of `velunia ask` (a correction of
// its diacritics is accepted). Printed: the share of questions whose first
// choice is the expected answer, and the share of the others that got an
// answer at all. Exits 1 when the first is below 95% or the second above 0%.
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/terminal/terminal_command.h"
#include "base/tool_input.h"
#include "app/terminal/terminal_io.h"
#include "app/terminal/terminal_road.h"
#include "text/codepage.h"
#include "text/fixed_field.h"

namespace velunia::terminal {
namespace {

struct Counts {
    int asked = 0;
    int right = 0;
};

double Percent(const Counts& c) { return c.asked == 0 ? 0.0 : 100.0 * c.right / c.asked; }

} // namespace

int RunEvaluateAnswers(const Options& options, const std::vector<std::string>& args) {
    const ToolArgs parsed = ParseToolArgs(args, {}, {"verbose"});
    if (!parsed.ok() || parsed.positional.size() != 1) {
        if (!parsed.ok()) std::cerr << "velunia evaluate-answers: " << parsed.problem << "\n";
        Print(std::cerr, "velunia: evaluate-answers cere un singur fi\xBAier cu \xEEntreb\xE3ri\n");
        return kToolBadArguments;
    }
    const bool verbose = parsed.HasFlag("verbose");
    const std::string& path = parsed.positional[0];
    std::string problem;
    if (CheckInputFile(path, problem) != InputFileStatus::kOk) {
        std::cerr << "velunia evaluate-answers: " << problem << "\n";
        return kToolFailed;
    }
    std::ifstream in(path);
    if (!in) {
        std::cerr << "velunia evaluate-answers: " << path;
        Print(std::cerr, ": nu se poate citi\n");
        return kToolFailed;
    }
    TerminalRoad assistant;
    if (!assistant.LoadOrSay(options.dataDir)) return 1;
    QuestionRoad& road = assistant.road();

    Counts about;   // right: the expected answer came first
    Counts outside; // right: an answer came although none should
    std::string line;
    int line_number = 0;
    while (std::getline(in, line)) {
        ++line_number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const std::size_t tab = line.find('\t');
        int expected = -1;
        try {
            if (tab != std::string::npos) expected = std::stoi(line.substr(0, tab));
        } catch (const std::exception&) {
        }
        if (expected < 0) {
            std::cerr << path << ":" << line_number << ": expected \"ID<tab>question\"\n";
            return 2;
        }
        const std::string typed = Utf8ToCp1250(line.substr(tab + 1));
        // A correction of the diacritics is accepted, as `velunia ask` does.
        const RoadResult answer = road.AskAccepting(typed);
        const int id = answer.pick.matchCount >= 1 ? answer.pick.questionId : 0;
        const bool good = expected == 0 ? id == 0 : id == expected;
        Counts& counts = expected == 0 ? outside : about;
        ++counts.asked;
        if (expected == 0 ? id != 0 : good) ++counts.right;
        if (verbose && !good) {
            std::cout << "  " << expected << " -> " << id << "  " << line.substr(tab + 1) << "  ["
                      << TerminalText(answer.restored) << "] [" << answer.annotation.meanings
                      << "]\n";
        }
    }
    std::ostringstream summary;
    summary << std::fixed << std::setprecision(1) << "parafraze: " << about.right << "/"
            << about.asked << " cu r\xE3spunsul a\xBAteptat primul (" << Percent(about) << "%)\n"
            << "\xEEntreb\xE3ri din afara programului: " << outside.right << "/" << outside.asked
            << " au primit un r\xE3spuns (" << Percent(outside) << "%)\n";
    std::cout << TerminalText(summary.str());
    return Percent(about) >= 95.0 && outside.right == 0 ? 0 : 1;
}

} // namespace velunia::terminal
