// The message boxes the program shows, one helper per kind.
#pragma once

#include <windows.h>

namespace velunia {

// The data-file error box: no owner, caption "Eroare", on top of everything.
void ShowErrorBox(const char* text);
// A warning to the user about what was typed, owned by `owner`.
void ShowWarningBox(HWND owner, const char* text, const char* caption);
// A plain notice with no icon, owned by `owner`.
void ShowPlainBox(HWND owner, const char* text, const char* caption);
// A failure that stops the program: no owner, empty caption, error icon.
void ShowFatalBox(const char* text);

} // namespace velunia
