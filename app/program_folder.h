// The program's own folder as Windows names it, in wide characters: a user's
// folder name may hold any letter (ş ţ with comma below, Greek, Cyrillic),
// which a Windows-1250 path cannot carry. Data files are then opened by bare
// name from that folder made current, so no narrow path ever names it.
#pragma once

#include <string>
#include <string_view>

namespace velunia {

// The folder of a program path, up to and including its last separator
// ('\\' or '/'); empty when the path names no folder.
std::wstring WideProgramFolder(std::wstring_view modulePath);

// The command line that starts program file `name` of `folder`: the full
// path in double quotes, so that blanks in the folder's name do not split it.
std::wstring QuotedProgramPath(std::wstring_view folder, std::wstring_view name);

} // namespace velunia
