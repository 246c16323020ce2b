/*
 * Reads numerals as Romanian words in Windows-1250. NumberToWords checks the shape of a token and
 * passes its integer and fractional digit runs to IntegerToWords. IntegerToWords splits a value
 * below one billion into millions, thousands and units and spells each group with HundredsToWords.
 * The gender argument picks "doi" or "două" for a units two; the feminine form is used before
 * "milioane" and "mii". Any value that reaches kTooLarge reads "!err".
 */
#include "speech/number_words.h"

#include "text/char_class.h"
#include "text/fixed_field.h"

namespace velunia {
namespace {

// Narrow literals are Windows-1250 (the build's execution character set).
constexpr std::string_view kDigitsMasculine[10] = {"",      "unu",  "doi",   "trei", "patru",
                                                   "cinci", "şase", "şapte", "opt",  "nouă"};
// Indexed by the value minus 10, covering 10 through 19.
constexpr std::string_view kTeens[10] = {
    "zece",          "unsprezece",  "doisprezece",   "treisprezece", "paisprezece",
    "cincisprezece", "şaisprezece", "şaptesprezece", "optsprezece",  "nouăsprezece"};

// The first value that reads "!err"; DigitsValue also stops here.
constexpr std::int64_t kTooLarge = 1000000000;

std::string_view DigitWord(int digit, Gender gender) {
    // Only the digit two has a separate feminine form. Index 0 is the empty word, so a zero digit
    // adds nothing once it passes through Join.
    if (digit == 2 && gender == Gender::kFeminine) return "două";
    return kDigitsMasculine[digit];
}

std::string TensWord(int tens) {
    // Twenty and sixty have their own forms; every other tens digit appends "zeci" to the
    // masculine digit word, so 4 gives "patruzeci".
    if (tens == 2) return "douăzeci";
    if (tens == 6) return "şaizeci";
    return std::string(kDigitsMasculine[tens]) + "zeci";
}

std::string HundredsWord(int hundreds) {
    if (hundreds == 0) return {};
    // Hundreds of 1 and 2 use the feminine forms "o" and "două"; 3 to 9 append " sute" to the
    // digit word.
    if (hundreds == 1) return "o sută";
    if (hundreds == 2) return "două sute";
    return std::string(kDigitsMasculine[hundreds]) + " sute";
}

// Joins the non-empty parts with single blanks.
void Join(std::string& out, std::string_view part) {
    // Skipping empty parts keeps a zero group from leaving a double blank.
    if (part.empty()) return;
    if (!out.empty()) out += ' ';
    out += part;
}

// Value of a run of digits, saturating at kTooLarge so that any number too
// long to read still reads "!err".
std::int64_t DigitsValue(std::string_view digits) {
    std::int64_t v = 0;
    for (char c : digits) {
        // Checking after each digit keeps v below 10^10, so no overflow happens however many
        // digits follow; NumberToWords has already checked that every character is a digit.
        v = v * 10 + (c - '0');
        if (v >= kTooLarge) return kTooLarge;
    }
    return v;
}

// "zero" once for each leading "0", then the value unless it is 0.
std::string DigitsWithLeadingZeros(std::string_view digits) {
    std::string out;
    std::size_t zeros = 0;
    // For example, "007" gives two zeros, so "zero zero", and then 7 adds "şapte"; "00" gives
    // "zero zero" and no value word.
    while (zeros < digits.size() && digits[zeros] == '0')
        ++zeros;
    for (std::size_t i = 0; i < zeros; ++i)
        Join(out, "zero");
    const std::int64_t v = DigitsValue(digits.substr(zeros));
    if (v != 0) Join(out, IntegerToWords(v));
    return out;
}

} // namespace

std::string HundredsToWords(std::int64_t value, Gender gender) {
    // A negative value is read by its magnitude.
    if (value < 0) value = -value;
    // For example, 1215: v is 215, hundreds is 2, r is 15, tens is 1 and units is 5, which gives
    // "două sute cincisprezece".
    const int v = static_cast<int>(value % 1000);
    const int hundreds = v / 100;
    const int r = v % 100;
    const int tens = r / 10;
    const int units = r % 10;
    std::string out = HundredsWord(hundreds);
    // Tens of 0 and 1 add no tens word, because 1 to 19 are read whole below.
    if (tens >= 2) Join(out, TensWord(tens));
    if (r >= 1 && r <= 9) {
        Join(out, DigitWord(r, gender));
    } else if (r >= 10 && r <= 19) {
        Join(out, kTeens[r - 10]);
    } else if (r > 20 && units != 0) {
        Join(out, "şi");
        Join(out, DigitWord(units, gender));
    }
    return out;
}

std::string IntegerToWords(std::int64_t value) {
    if (value < 0) {
        // Bounding the negative side as well keeps -value in range, so the recursion runs only
        // once.
        if (value <= -kTooLarge) return "!err";
        return "minus " + IntegerToWords(-value);
    }
    if (value >= kTooLarge) return "!err";
    if (value == 0) return "zero";
    // For example, 2 500 000 gives millions 2, thousands 500 and units 0, which reads "două
    // milioane cinci sute de mii".
    const std::int64_t millions = value / 1000000;
    const std::int64_t thousands = value % 1000000 / 1000;
    const std::int64_t units = value % 1000;

    std::string out;
    if (millions == 1)
        Join(out, "un milion");
    else if (millions > 1)
        Join(out, HundredsToWords(millions, Gender::kFeminine) + " milioane");
    if (thousands == 1) {
        Join(out, "o mie");
    } else if (thousands > 1) {
        const std::int64_t r = thousands % 100;
        // A thousands group ending in 1 to 19 takes "mii" and any other takes "de mii": 2000 is
        // "două mii", 20 000 is "douăzeci de mii", and 100 000 ends in 00, so it is "o sută de
        // mii".
        Join(out, HundredsToWords(thousands, Gender::kFeminine) +
                      (r >= 1 && r <= 19 ? " mii" : " de mii"));
    }
    // A units group of 0 gives an empty string, which Join drops, so 2000 ends at "mii".
    Join(out, HundredsToWords(units, Gender::kMasculine));
    return out;
}

std::string NumberToWords(std::string_view token) {
    // The trimmed text is what an unreadable token returns, so "7x   " comes back as "7x".
    const std::string_view trimmed = TrimField(token);
    std::string_view text = trimmed;
    bool negative = false;
    // Only a leading minus is accepted; a later one, as in "1-2", fails the character check below.
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::size_t digits = 0;
    std::size_t separators = 0;
    std::size_t separator_at = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++digits;
        } else if (c == '.' || c == ',') {
            ++separators;
            separator_at = i;
        } else {
            // Any character other than a digit or a separator returns the token unchanged.
            return std::string(trimmed);
        }
    }
    // The digit count catches "-", "." and the empty token.
    if (separators > 1 || digits == 0) return std::string(trimmed);

    std::string words;
    if (separators == 0) {
        // Leading zeros are read digit by digit; a lone "0" and every other number are read as one
        // value, so "0" is "zero".
        words = text.size() > 1 && text[0] == '0' ? DigitsWithLeadingZeros(text)
                                                  : IntegerToWords(DigitsValue(text));
    } else {
        // The digits before the separator; an empty integer part, as in ".5", gives the value 0,
        // which reads "zero".
        words = IntegerToWords(DigitsValue(text.substr(0, separator_at)));
        words += " virgulă";
        // The fraction keeps its leading zeros, so "3,05" adds "zero cinci"; "3," has an empty
        // fraction, so only " virgulă" is added.
        const std::string fraction = DigitsWithLeadingZeros(text.substr(separator_at + 1));
        if (!fraction.empty()) words += " " + fraction;
    }
    // The minus is added once, after both parts, so "-2,5" reads "minus doi virgulă cinci".
    if (negative) words = "minus " + words;
    return words;
}

} // namespace velunia
