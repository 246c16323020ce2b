// The terminal program `velunia`: one command per file, listed in main.cpp.
//
// Arguments and output are UTF-8 at this edge; inside, text is Windows-1250
// as everywhere else in the system.
#pragma once

#include <string>
#include <vector>

namespace velunia::terminal {

struct Options {
    std::string dataDir; // folder of the data files (--data DIR)
};

// A command's entry: its arguments after the command name. Returns the exit
// code of the program.
using CommandFn = int (*)(const Options& options, const std::vector<std::string>& args);

struct Command {
    const char* name;
    const char* usage; // one line, shown by `velunia help`
    CommandFn run;
};

// The interactive assistant, run when no command is named.
int RunInteractive(const Options& options);

} // namespace velunia::terminal
