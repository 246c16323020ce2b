// The interactive assistant on a terminal.
#include "app/terminal/terminal_command.h"
#include "app/terminal/terminal_io.h"

#include <filesystem>
#include <iostream>

namespace velunia::terminal {

int RunInteractive(const Options& options) {
    std::filesystem::path questions = std::filesystem::path(options.dataDir) / "intrebari.txt";
    if (!std::filesystem::exists(questions)) {
        Print(std::cout, "Velunia: fişierele de cunoştinţe nu sunt construite încă (lipseşte ");
        std::cout << questions.string() << ").\n";
        return 1;
    }
    Print(std::cout, "Velunia: asistentul în mod text nu răspunde încă la întrebări.\n");
    return 1;
}

} // namespace velunia::terminal
