// The diacritics confirmation (template 130).
#pragma once

#include <windows.h>

namespace velunia {

constexpr int kConfirmYes = 1;        // "Da"
constexpr int kConfirmAsTyped = 2;    // "Nu (asa cum am tastat)"
constexpr int kConfirmRetype = 3;     // "Doresc sa tastez din nou"
constexpr int kConfirmDismissed = -1; // Enter or Escape

// Shows the dialog owned by `owner`, laid over the middle of `questionBox`.
int RunConfirmDialog(HWND owner, HWND questionBox);

} // namespace velunia
