// Numerals read as Romanian words (Windows-1250 text).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velunia {

enum class Gender { kMasculine, kFeminine };

// The words of v mod 1000: "o sută", "două sute", "douăzeci şi doi" ...; empty
// for 0. Only the units digit depends on the gender ("doi" / "două").
std::string HundredsToWords(std::int64_t value, Gender gender);

// The words of a whole number: "zero" for 0, "!err" from 1 000 000 000 up;
// a negative number is read with "minus" in front.
std::string IntegerToWords(std::int64_t value);

// The words of one numeral token: an optional leading "-", digits, and at most
// one decimal separator ("." or ","). "3,05" reads "trei virgulă zero cinci",
// "-7" reads "minus şapte". A whole number written with leading zeros reads
// them one by one ("05" is "zero cinci"), so that a decimal part that the
// speech splitter has already cut off ("3,05" -> "3" "virgulă" "05") keeps
// its value. Anything else (letters, two separators, no digit) is returned
// unchanged, without its trailing blanks.
std::string NumberToWords(std::string_view token);

} // namespace velunia
