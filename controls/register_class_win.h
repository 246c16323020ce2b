// Registration of the program's own window classes.
#pragma once

#include <windows.h>

#include <string>

namespace velunia {

// Registers a window class named `className` with `proc`. Returns an empty
// text on success, or "Eroare inregistrare clasa: <name>." when Windows
// refuses it.
std::string RegisterControlClass(HINSTANCE instance, const char* className, WNDPROC proc);

} // namespace velunia
