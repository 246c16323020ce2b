// Character classes of the system's Windows-1250 text.
//
// Only the ten Romanian letters ă â î ş ţ Ă Â Î Ş Ţ are known beyond ASCII;
// every other byte of 0x80..0xFF (the comma-below ş ţ included, which the code
// page does not even have) is a separator for the word splitters.
#pragma once

namespace velunia {

inline constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline constexpr bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }

inline constexpr bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }

inline constexpr bool IsAsciiLetter(char c) { return IsAsciiLower(c) || IsAsciiUpper(c); }

// ă â î ş ţ
inline constexpr bool IsRomanianLower(char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b == 0xE3 || b == 0xE2 || b == 0xEE || b == 0xBA || b == 0xFE;
}

// Ă Â Î Ş Ţ
inline constexpr bool IsRomanianUpper(char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b == 0xC3 || b == 0xC2 || b == 0xCE || b == 0xAA || b == 0xDE;
}

// A letter of either case, as the text splitter sees it.
inline constexpr bool IsLetter(char c) {
    return IsAsciiLetter(c) || IsRomanianLower(c) || IsRomanianUpper(c);
}

// A letter as the speech splitter sees it: its text is lower-cased first, so
// an upper-case letter there is treated as a separator.
inline constexpr bool IsLowerLetter(char c) { return IsAsciiLower(c) || IsRomanianLower(c); }

} // namespace velunia
