#include "base/file_io.h"

#include <cstdio>

namespace velunia {

// POSIX rename replaces an existing target atomically.
bool MoveFileOver(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace velunia
