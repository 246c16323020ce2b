// `velunia evaluate FILE...`: how well diacritics are restored. Each line of
// the UTF-8 files (written with diacritics) is stripped of them, restored as a
// question would be (line by line, without the dialog's length limit), and
// compared word by word with the line as written.
#include "restore/restore_service.h"
#include "base/tool_input.h"
#include "app/terminal/terminal_command.h"
#include "app/terminal/terminal_io.h"
#include "language/restoration_score.h"
#include "text/case_fold.h"
#include "text/codepage.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace velunia::terminal {
namespace {

// Data faults met while restoring ("Cod incorect ...") are told once each,
// with how often they came, after the figures.
class CountingSink final : public MessageSink {
  public:
    void Show(std::string_view text, std::string_view, MessageKind) override {
        ++seen[std::string(text)];
    }
    std::map<std::string, long> seen;
};

std::string Percent(double share) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f%%", share * 100.0);
    return buf;
}

} // namespace

int RunEvaluate(const Options& options, const std::vector<std::string>& args) {
    if (args.empty()) {
        Print(std::cerr, "folosire: velunia evaluate FIŞIER... (text UTF-8 cu diacritice)\n");
        return 2;
    }
    // Every file is checked before the data load: a folder or an empty file
    // would otherwise give figures of nothing.
    for (const std::string& path : args) {
        std::string problem;
        if (CheckInputFile(path, problem) != InputFileStatus::kOk) {
            std::cerr << "velunia evaluate: " << problem << "\n";
            return 1;
        }
    }
    CountingSink sink;
    RestoreService service(sink);
    const ContextLoadStatus status = service.Load(options.dataDir);
    if (status != ContextLoadStatus::kOk) {
        Print(std::cerr, "velunia evaluate: datele din ");
        std::cerr << options.dataDir;
        Print(std::cerr, " nu s-au încărcat (");
        std::cerr << ContextLoadStatusName(status) << ")\n";
        return 1;
    }
    language::RestorationScore score;
    for (const std::string& path : args) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            Print(std::cerr, "velunia evaluate: nu pot citi ");
            std::cerr << path << "\n";
            return 1;
        }
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::string original = Utf8ToCp1250(line);
            std::string stripped = original;
            StripDiacritics(stripped);
            score.AddLine(original, service.Restore(stripped).text);
        }
    }
    if (score.lines == 0) {
        Print(std::cerr, "velunia evaluate: niciun rând de comparat în fişiere\n");
        return 1;
    }
    std::ostringstream out;
    out << "linii: " << score.lines << ", cuvinte: " << score.words << "\n"
        << "toate cuvintele corecte: " << Percent(score.Accuracy()) << "\n"
        << "cuvinte cu diacritice corecte: " << Percent(score.DiacriticAccuracy()) << " (din "
        << score.diacriticWords << ")\n"
        << "cuvinte fără diacritice stricate: " << Percent(score.SpoiledShare()) << " ("
        << score.plainSpoiled << " din " << score.plainWords << ")\n";
    if (score.mismatchedLines) out << "linii necomparabile: " << score.mismatchedLines << "\n";
    out << "confuzii frecvente (aşteptat -> obţinut):\n";
    for (const auto& [pair, count] : score.TopConfusions(20))
        out << "  " << pair.first << " -> " << pair.second << "  " << count << "\n";
    for (const auto& [text, count] : sink.seen)
        out << "mesaj de date (" << count << "x): " << text << "\n";
    Print(std::cout, out.str());
    return 0;
}

} // namespace velunia::terminal
