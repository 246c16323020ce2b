// Case folding and diacritic stripping of Windows-1250 text, in place.
//
// Each function changes `length` bytes from `text` (nothing when `text` is
// null); the std::string overloads change the whole string.
#pragma once

#include <cstddef>
#include <string>

namespace velunia {

// "a".."z" to "A".."Z" only; the form in which word indexes store words.
void UpperAscii(char* text, std::size_t length);
void UpperAscii(std::string& text);

// ASCII and Romanian letters to upper case. Both â and ă become Ă (0xC3), and Â
// (0xC2) is left as it is, so vocabulary words written either way compare equal.
void UpperRomanian(char* text, std::size_t length);
void UpperRomanian(std::string& text);

// ASCII and Romanian letters to lower case; Â (0xC2) is left as it is.
void LowerRomanian(char* text, std::size_t length);
void LowerRomanian(std::string& text);

// ă â î ş ţ Ă Â Î Ş Ţ to a a i s t A A I S T; every other byte stays.
void StripDiacritics(char* text, std::size_t length);
void StripDiacritics(std::string& text);

// The single-byte mappings behind the functions above.
char UpperRomanianChar(char c);
char LowerRomanianChar(char c);
char StripDiacriticChar(char c);

} // namespace velunia
