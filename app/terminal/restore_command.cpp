// `velunia restore [TEXT...]`: the diacritics check of the question road on a
// terminal. The text (or each line of standard input) is stripped of its
// diacritics, restored, and printed one line for each line, in UTF-8 with the
// comma-below letters ș ț Ș Ț.
#include "restore/restore_service.h"
#include "app/terminal/terminal_road.h"
#include "app/terminal/terminal_command.h"
#include "app/terminal/terminal_io.h"
#include "text/case_fold.h"
#include "text/codepage.h"

#include <iostream>
#include <string>
#include <string_view>

namespace velunia::terminal {
namespace {

void RestoreLine(RestoreService& service, std::string_view utf8) {
    if (!utf8.empty() && utf8.back() == '\r') utf8.remove_suffix(1);
    std::string text = Utf8ToCp1250(utf8);
    StripDiacritics(text);
    std::cout << TerminalText(service.Restore(text).text) << "\n";
}

} // namespace

int RunRestore(const Options& options, const std::vector<std::string>& args) {
    StderrMessageSink messages;
    RestoreService service(messages);
    const ContextLoadStatus status = service.Load(options.dataDir);
    if (status == ContextLoadStatus::kOpenFailed || status == ContextLoadStatus::kBadCounts) {
        std::cerr << "velunia: " << options.dataDir << ": datele de context lipsesc ("
                  << ContextLoadStatusName(status) << ")\n";
        return 1;
    }
    if (!args.empty()) {
        std::string text;
        for (const std::string& a : args)
            text += (text.empty() ? "" : " ") + a;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = text.find('\n', start);
            RestoreLine(service, std::string_view(text).substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return 0;
    }
    std::string line;
    while (std::getline(std::cin, line))
        RestoreLine(service, line);
    return 0;
}

} // namespace velunia::terminal
