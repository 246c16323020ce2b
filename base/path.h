// Joining a folder and a file name: the one way every subsystem builds a path.
#pragma once

#include <string>
#include <string_view>

namespace velunia {

// True for both separators: Windows accepts "/" as well as "\", and the
// program folder may come with either.
inline bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// `name` inside `folder`. An empty folder means the current folder (the name
// alone); a folder that already ends in a separator gets no second one.
// Otherwise the platform's own separator is put between them ("\" in the
// Windows build, "/" elsewhere).
std::string JoinPath(std::string_view folder, std::string_view name);

} // namespace velunia
