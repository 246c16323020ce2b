// Values that start-up fills and the dialogs read, process-wide.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace velunia {

struct AppState {
    HINSTANCE instance = nullptr;
    std::string programDirectory; // ends in a separator; the current directory
    HFONT dialogFont = nullptr;   // created once, never deleted
    std::int32_t clientNumber = 0; // 0: none known, nothing is queued
};

AppState& App();

} // namespace velunia
