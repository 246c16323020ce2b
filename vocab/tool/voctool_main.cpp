/*
 * Passes the arguments after the program name to RunVoctool with the standard streams, run under
 * RunToolMain.
 */
#include <iostream>
#include <string>
#include <vector>

#include "base/tool_input.h"
#include "vocab/tool/voctool_commands.h"

namespace {

int Run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return velunia::RunVoctool(args, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) { return velunia::RunToolMain("voctool", Run, argc, argv); }
