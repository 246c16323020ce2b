// The class is registered now so that dialogs can name it; its list
// behaviour grows into this window procedure.
#include "controls/list_tek_win.h"

#include "controls/register_class_win.h"

namespace velunia {

namespace {
LRESULT CALLBACK ListTekProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return ::DefWindowProcA(hwnd, msg, wp, lp);
}
} // namespace

std::string RegisterListTek(HINSTANCE instance) {
    return RegisterControlClass(instance, "ListTek", ListTekProc);
}

} // namespace velunia
