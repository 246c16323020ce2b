// The class is registered now so that dialogs can name it; its editing
// behaviour grows into this window procedure.
#include "controls/edit_tek_win.h"

#include "controls/register_class_win.h"

namespace velunia {

namespace {
LRESULT CALLBACK EditTekProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return ::DefWindowProcA(hwnd, msg, wp, lp);
}
} // namespace

std::string RegisterEditTek(HINSTANCE instance) {
    return RegisterControlClass(instance, "EditTek", EditTekProc);
}

} // namespace velunia
