// Trimming text at its ends. One rule, with the set of characters to drop
// chosen by the caller: blanks and tabs for words and items, the carriage
// return of CR LF lines as well for lines of text files. (Blank-padded
// fields lose their trailing blanks with TrimField, fixed_field.h.)
#pragma once

#include <string_view>

namespace velunia {

inline bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// Blanks and tabs.
inline constexpr std::string_view kBlanks = " \t";
// Blanks, tabs and the carriage return left by CR LF line ends.
inline constexpr std::string_view kLineBlanks = " \t\r";

inline std::string_view TrimLeft(std::string_view text, std::string_view drop = kBlanks) {
    const std::size_t first = text.find_first_not_of(drop);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

inline std::string_view TrimRight(std::string_view text, std::string_view drop = kBlanks) {
    const std::size_t last = text.find_last_not_of(drop);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

inline std::string_view Trim(std::string_view text, std::string_view drop = kBlanks) {
    return TrimRight(TrimLeft(text, drop), drop);
}

// `text` without the blanks and tabs at either end.
inline std::string_view TrimBlanks(std::string_view text) { return Trim(text, kBlanks); }

} // namespace velunia
