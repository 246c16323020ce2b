#include "app/program_folder.h"

namespace velunia {

std::wstring WideProgramFolder(std::wstring_view modulePath) {
    // Both separators count: "C:/mixed\\sep/x.exe" gives "C:/mixed\\sep/".
    const std::size_t last = modulePath.find_last_of(L"\\/");
    if (last == std::wstring_view::npos) {
        // "C:veluniaV.exe" still names the drive's current folder.
        if (modulePath.size() >= 2 && modulePath[1] == L':') return std::wstring(modulePath, 0, 2);
        // A bare name such as "veluniaV.exe" gives an empty folder.
        return {};
    }
    return std::wstring(modulePath.substr(0, last + 1));
}

std::wstring QuotedProgramPath(std::wstring_view folder, std::wstring_view name) {
    std::wstring line;
    // Two extra characters for the surrounding quotes.
    line.reserve(folder.size() + name.size() + 2);
    line += L'"';
    line += folder;
    line += name;
    line += L'"';
    return line;
}

} // namespace velunia
