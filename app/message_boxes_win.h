// The message boxes the program shows, one helper per kind.
#pragma once

#include <windows.h>

namespace velunia {

// What the data loaders show when a data file is missing or damaged: no
// owner, caption "Eroare", on top of everything, and the warning icon (not
// the error icon, despite the caption).
void ShowDataFileWarningBox(const char* text);
// A warning to the user about what was typed, owned by `owner`.
void ShowWarningBox(HWND owner, const char* text, const char* caption);
// A plain notice with no icon, owned by `owner`.
void ShowPlainBox(HWND owner, const char* text, const char* caption);
// A failure that stops the program: no owner, empty caption, error icon.
void ShowFatalBox(const char* text);

} // namespace velunia
