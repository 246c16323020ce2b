// `velunia restore [TEXT...]`: the diacritics check of the question road on a
// terminal. The text (or each line of standard input) is stripped of its
// diacritics, restored, and printed one line for each line, in UTF-8 with the
// comma-below letters ș ț Ș Ț. A line of kCheckTextLimit characters or more,
// which the dialog's window cannot hold, is refused (exit 1).
#include "restore/restore_service.h"
#include "base/tool_input.h"
#include "context/context_damage.h"
#include "restore/diacritics_restorer.h"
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

// The dialog's window takes at most kCheckTextLimit - 1 characters; a UTF-8
// letter is at most 4 bytes, so no line under the limit is longer than this.
constexpr std::size_t kLineBytes = 4 * kCheckTextLimit;

// A line the window could not hold is not restored: it is told on standard
// error by its number and an empty line keeps the output line for line.
bool Refuse(std::size_t number) {
    Print(std::cerr, "velunia restore: linia " + std::to_string(number) + " are " +
                         std::to_string(kCheckTextLimit) +
                         " de caractere sau mai multe (limita ferestrei); nu se reface\n");
    std::cout << "\n";
    return false;
}

// False when the line was refused.
bool RestoreLine(RestoreService& service, std::string_view utf8, std::size_t number) {
    if (!utf8.empty() && utf8.back() == '\r') utf8.remove_suffix(1);
    if (utf8.size() > kLineBytes) return Refuse(number);
    std::string text = Utf8ToCp1250(utf8);
    if (text.size() >= kCheckTextLimit) return Refuse(number);
    StripDiacritics(text);
    std::cout << TerminalText(service.Restore(text).text) << "\n";
    return true;
}

} // namespace

int RunRestore(const Options& options, const std::vector<std::string>& args) {
    StderrMessageSink messages;
    RestoreService service(messages);
    const ContextLoadStatus status = service.Load(options.dataDir);
    if (status == ContextLoadStatus::kOpenFailed) {
        std::cerr << "velunia: " << options.dataDir << ": datele de context lipsesc ("
                  << ContextLoadStatusName(status) << ")\n";
        return 1;
    }
    // A damaged context.dat loads a part of its tables; restoring with them
    // would print wrong text with no warning.
    const ContextDamage damage = CheckContextData(status, service.loader().tables());
    if (damage != ContextDamage::kNone) {
        Print(std::cerr, "velunia: " + ContextDamageMessage(damage) + "\n");
        return 1;
    }
    if (!args.empty()) {
        std::string text;
        for (const std::string& a : args)
            text += (text.empty() ? "" : " ") + a;
        std::size_t start = 0;
        bool all = true;
        for (std::size_t number = 1;; ++number) {
            const std::size_t end = text.find('\n', start);
            all = RestoreLine(service, std::string_view(text).substr(start, end - start), number) &&
                  all;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return all ? 0 : 1;
    }
    // Line by line with a cap: one endless line must not fill the memory.
    std::string line;
    bool all = true;
    for (std::size_t number = 1;; ++number) {
        const LineRead read = ReadLineCapped(std::cin, line, kLineBytes);
        if (read == LineRead::kEnd) break;
        all =
            (read == LineRead::kLine ? RestoreLine(service, line, number) : Refuse(number)) && all;
    }
    return all ? 0 : 1;
}

} // namespace velunia::terminal
