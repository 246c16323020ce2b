// Small helpers for the texts of controls (Windows-1250).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace velunia {

// At most `limit` bytes of a control's text.
inline std::string ControlText(HWND control, int limit) {
    std::string text(static_cast<std::size_t>(limit) + 1, '\0');
    int n = ::GetWindowTextA(control, text.data(), limit + 1);
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
}

inline void SetControlText(HWND control, std::string_view text) {
    std::string z(text);
    ::SetWindowTextA(control, z.c_str());
}

} // namespace velunia
