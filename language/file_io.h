// Whole-file reading and writing for the language-data tools.
#pragma once

#include <string>
#include <string_view>

namespace velunia::language {

// False when the file cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& out);

// Writes to a temporary file beside `path` and renames it over `path`, so an
// interrupted build never leaves half a file that looks finished.
bool WriteWholeFile(const std::string& path, std::string_view text);

} // namespace velunia::language
