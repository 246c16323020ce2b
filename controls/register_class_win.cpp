#include "controls/register_class_win.h"

namespace velunia {

std::string RegisterControlClass(HINSTANCE instance, const char* className, WNDPROC proc) {
    WNDCLASSA wc{};
    // Controls draw on their own and want double-clicks like the system's.
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorA(nullptr, IDC_IBEAM);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = className;
    if (::RegisterClassA(&wc) == 0)
        return std::string("Eroare inregistrare clasa: <") + className + ">.";
    return {};
}

} // namespace velunia
