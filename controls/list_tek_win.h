// The ListTek list control window class.
#pragma once

#include <windows.h>

#include <string>

namespace velunia {

// Registers class "ListTek"; an empty text on success, else the error text.
std::string RegisterListTek(HINSTANCE instance);

} // namespace velunia
