// Terminal output: the system's texts are Windows-1250 (so are narrow string
// literals in our sources); the terminal wants UTF-8.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace velunia::terminal {

// UTF-8 for the terminal: CR LF as one line break, and ş ţ Ş Ţ with the comma
// below (ș ț Ș Ț), as Romanian is written; Windows-1250 has only the cedilla
// forms.
std::string TerminalText(std::string_view cp1250);

inline void Print(std::ostream& out, std::string_view cp1250) { out << TerminalText(cp1250); }

} // namespace velunia::terminal
