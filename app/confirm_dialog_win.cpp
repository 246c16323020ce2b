/*
 * Shows the diacritics confirmation modally and returns one of the four kConfirm codes. The
 * question box's handle travels as the dialog parameter to WM_INITDIALOG. There it sets the shared
 * dialog font and moves the dialog to the rectangle ConfirmationPlacement derives from the box's
 * screen bounds.
 */
#include "app/confirm_dialog_win.h"

#include "app/app_state_win.h"
#include "app/resource_ids.h"
#include "app/startup_rules.h"

namespace velunia {

namespace {

void PlaceOverQuestionBox(HWND dialog, HWND questionBox) {
    RECT box{};
    ::GetWindowRect(questionBox, &box);
    ::SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(App().dialogFont), TRUE);
    // GetWindowRect gives screen coordinates, which MoveWindow takes for a dialog with no parent
    // window.
    Placement p = ConfirmationPlacement(box.left, box.top, box.right, box.bottom);
    ::MoveWindow(dialog, p.x, p.y, p.width, p.height, TRUE);
}

INT_PTR CALLBACK ConfirmDialogProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_INITDIALOG:
        PlaceOverQuestionBox(dialog, reinterpret_cast<HWND>(lp));
        // TRUE lets the system give focus to the first control.
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wp)) {
        case IDC_CONFIRM_YES:
            ::EndDialog(dialog, kConfirmYes);
            return TRUE;
        case IDC_CONFIRM_AS_TYPED:
            ::EndDialog(dialog, kConfirmAsTyped);
            return TRUE;
        case IDC_CONFIRM_RETYPE:
            ::EndDialog(dialog, kConfirmRetype);
            return TRUE;
        // Enter and Escape both end with kConfirmDismissed (-1), distinct from the three buttons.
        case IDOK:
        case IDCANCEL:
            ::EndDialog(dialog, kConfirmDismissed);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

} // namespace

int RunConfirmDialog(HWND owner, HWND questionBox) {
    return static_cast<int>(::DialogBoxParamA(App().instance, MAKEINTRESOURCEA(IDD_CONFIRM), owner,
                                              ConfirmDialogProc,
                                              reinterpret_cast<LPARAM>(questionBox)));
}

} // namespace velunia
