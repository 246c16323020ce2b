/*
 * Joins a folder and a name with the separator of the build's platform.
 */
#include "base/path.h"

namespace velunia {
namespace {

#if defined(_WIN32)
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

} // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder);
    // For example, ("data/", "a.txt") gives "data/a.txt", ("", "a.txt") gives "a.txt", and
    // ("data", "a.txt") gives "data/a.txt" outside the Windows build.
    if (!path.empty() && !IsPathSeparator(path.back())) path += kPathSeparator;
    path.append(name);
    return path;
}

} // namespace velunia
