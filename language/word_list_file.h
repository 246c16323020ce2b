// Hand-kept word lists under data/language/: one word a line, UTF-8, "#"
// starts a comment, blank lines ignored.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace velunia::language {

// The words (Windows-1250) of a list's text.
std::unordered_set<std::string> ParseWordList(std::string_view utf8);

} // namespace velunia::language
