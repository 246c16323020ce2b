// The EditTek edit control window class.
#pragma once

#include <windows.h>

#include <string>

namespace velunia {

// Registers class "EditTek"; an empty text on success, else the error text.
std::string RegisterEditTek(HINSTANCE instance);

} // namespace velunia
