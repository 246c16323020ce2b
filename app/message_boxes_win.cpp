/*
 * Thin MessageBoxA wrappers; each fixes the owner, caption or icon flags, so callers choose a box
 * kind by name.
 */
#include "app/message_boxes_win.h"

namespace velunia {

void ShowDataFileWarningBox(const char* text) {
    ::MessageBoxA(nullptr, text, "Eroare", MB_TOPMOST | MB_SYSTEMMODAL | MB_ICONWARNING);
}

void ShowWarningBox(HWND owner, const char* text, const char* caption) {
    ::MessageBoxA(owner, text, caption, MB_ICONWARNING);
}

void ShowPlainBox(HWND owner, const char* text, const char* caption) {
    ::MessageBoxA(owner, text, caption, MB_OK);
}

void ShowFatalBox(const char* text) { ::MessageBoxA(nullptr, text, "", MB_ICONERROR); }

} // namespace velunia
