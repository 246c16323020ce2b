/*
 * Shows the promotional invitation modally, with no owner. On opening it sets the window icon,
 * subclasses the avatar control and starts its idle animation. It then stores the greeting and
 * arms a one-shot 820 ms timer, whose tick speaks it through the avatar.
 */
#include "app/invitation_dialog_win.h"

#include "app/app_state_win.h"
#include "app/resource_ids.h"
#include "speech/avatar_win.h"
#include "text/fixed_field.h"

#include <string>

namespace velunia {

namespace {

constexpr UINT_PTR kTimerGreeting = 1; // 820 ms, one shot
constexpr char kGreeting[] = "helău, sînt gazda dumneavoastră. Dacă doriţi asistenţă tehnică "
                             "activaţi serviciul";

// Filled by PadField to width 1000 and passed through TrimField before speaking.
std::string g_speech; // 1000-character speech buffer of the dialog

INT_PTR CALLBACK InvitationDialogProc(HWND dialog, UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG: {
        HICON icon = ::LoadIconA(App().instance, "VELUNIAV");
        ::SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        ::SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
        HWND face = ::GetDlgItem(dialog, IDC_AVATAR);
        AvatarSubclass(face);
        StartIdleTimer(face);
        // The text is stored before the timer is armed, so the tick always finds it.
        g_speech = PadField(kGreeting, 1000);
        ::SetTimer(dialog, kTimerGreeting, 820, nullptr);
        return TRUE;
    }
    case WM_TIMER:
        if (wp == kTimerGreeting) {
            ::KillTimer(dialog, kTimerGreeting);
            Speak(::GetDlgItem(dialog, IDC_AVATAR), TrimField(g_speech), 0);
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
            ::EndDialog(dialog, LOWORD(wp));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

int RunInvitationDialog() {
    return static_cast<int>(::DialogBoxParamA(App().instance, MAKEINTRESOURCEA(IDD_INVITATION),
                                              nullptr, InvitationDialogProc, 0));
}

} // namespace velunia
