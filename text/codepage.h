// Conversion between the system's single-byte Windows-1250 text and UTF-8.
//
// Used only at the edges: terminal programs, data sources kept in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace velunia {

// Every Windows-1250 byte has a UTF-8 form (the five unassigned bytes map to
// U+FFFD).
std::string Cp1250ToUtf8(std::string_view cp1250);

// Characters with no Windows-1250 form become `replacement`. The comma-below
// letters ș ț Ș Ț become the cedilla forms ş ţ Ş Ţ (0xBA 0xFE 0xAA 0xDE), which
// is how Romanian is written in this code page. Invalid UTF-8 bytes also become
// `replacement`.
std::string Utf8ToCp1250(std::string_view utf8, char replacement = '?');

} // namespace velunia
