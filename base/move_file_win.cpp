#include "base/file_io.h"

#include <windows.h>

namespace velunia {

// The C library's rename fails when the target exists; MoveFileEx replaces it
// in one step, so there is no moment without the file.
bool MoveFileOver(const std::string& from, const std::string& to) {
    return ::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

} // namespace velunia
