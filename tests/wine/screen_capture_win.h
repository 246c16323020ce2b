// Saves what a window shows as a BMP file, for the test artifacts.
#pragma once

#include <windows.h>

#include <string>

namespace velunia::test {

// The window's rectangle of the screen as a 24-bit BMP; false on failure.
bool SaveWindowShot(HWND window, const std::string& bmpPath);

// The artifacts folder (ends in a backslash) that the test script names.
std::string ArtifactsFolder();

} // namespace velunia::test
