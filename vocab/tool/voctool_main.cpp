#include <iostream>
#include <string>
#include <vector>

#include "vocab/tool/voctool_commands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return velunia::RunVoctool(args, std::cout, std::cerr);
}
