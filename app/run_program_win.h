// Run-and-continue: starts another program.
#pragma once

#include <string>
#include <string_view>

namespace velunia {

// Starts `command` (trimmed; fewer than 512 characters). Waits for the program
// to end only when `waitFlag` is null or points to a non-zero value. Returns 0,
// -1 for a command too long, or the system's error code.
int RunProgram(std::string_view command, const int* waitFlag);

// Starts program file `name` of `folder` (wide: any letter in the folder's
// name) with no arguments; waits as RunProgram does. Returns 0 or the
// system's error code.
int RunProgramFile(const std::wstring& folder, std::wstring_view name, const int* waitFlag);

} // namespace velunia
