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

// Whether `c` is one of `set` (a handful of characters: a loop beats the
// library's search, which is called once per character of the text).
inline bool OneOf(char c, std::string_view set) {
    for (char s : set)
        if (c == s) return true;
    return false;
}

inline std::string_view TrimLeft(std::string_view text, std::string_view drop = kBlanks) {
    std::size_t first = 0;
    while (first < text.size() && OneOf(text[first], drop))
        ++first;
    return text.substr(first);
}

inline std::string_view TrimRight(std::string_view text, std::string_view drop = kBlanks) {
    std::size_t end = text.size();
    while (end > 0 && OneOf(text[end - 1], drop))
        --end;
    return text.substr(0, end);
}

inline std::string_view Trim(std::string_view text, std::string_view drop = kBlanks) {
    return TrimRight(TrimLeft(text, drop), drop);
}

// `text` without the blanks and tabs at either end.
inline std::string_view TrimBlanks(std::string_view text) { return Trim(text, kBlanks); }

} // namespace velunia
