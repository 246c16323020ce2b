// Terminal output: the system's texts are Windows-1250 (so are narrow string
// literals in our sources); the terminal wants UTF-8.
#pragma once

#include "text/codepage.h"

#include <ostream>
#include <string_view>

namespace velunia::terminal {

inline void Print(std::ostream& out, std::string_view cp1250) { out << Cp1250ToUtf8(cp1250); }

} // namespace velunia::terminal
