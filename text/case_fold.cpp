/*
 * Builds three 256-entry byte tables at compile time (upper case, lower case and diacritic
 * stripping) and rewrites Windows-1250 text through them byte by byte, in place. MakeTable starts
 * from identity, shifts one ASCII case range, then writes the Romanian change list over it. Both
 * the buffer and std::string entry points end in MapInPlace, and the single-character functions
 * use Map directly; UpperAscii alone uses no table.
 */
#include "text/case_fold.h"

#include <array>

namespace velunia {
namespace {

using ByteTable = std::array<unsigned char, 256>;

// One byte rewrite: table entry `from` is set to `to`.
struct Change {
    unsigned char from;
    unsigned char to;
};

// Identity table with the ASCII letters of one case moved by `ascii_shift`
// and the listed Romanian bytes changed.
template <std::size_t N>
constexpr ByteTable MakeTable(int ascii_shift, const Change (&changes)[N]) {
    ByteTable t{};
    for (int b = 0; b < 256; ++b)
        t[b] = static_cast<unsigned char>(b);
    // The shift's sign picks the range: -0x20 moves 'a' (0x61) to 'A' (0x41); +0x20 moves 'A'..'Z'
    // up; a shift of 0, as kStrip uses, rewrites 'A'..'Z' to themselves.
    const int first = ascii_shift < 0 ? 'a' : 'A';
    for (int b = first; b < first + 26; ++b)
        t[b] = static_cast<unsigned char>(b + ascii_shift);
    // Applied after the ASCII pass so the listed bytes win; all of them lie at 0xAA or above,
    // outside both ASCII ranges.
    for (const Change& c : changes)
        t[c.from] = c.to;
    return t;
}

// â and ă share Ă: the upper-case vocabulary does not tell them apart.
constexpr Change kUpperChanges[] = {
    {0xBA, 0xAA}, {0xE2, 0xC3}, {0xE3, 0xC3}, {0xEE, 0xCE}, {0xFE, 0xDE}};
// Lists no entry for 0xC2, so Â stays as it is, and Ă becomes ă.
constexpr Change kLowerChanges[] = {{0xAA, 0xBA}, {0xC3, 0xE3}, {0xCE, 0xEE}, {0xDE, 0xFE}};
constexpr Change kStripChanges[] = {{0xBA, 's'}, {0xAA, 'S'}, {0xC2, 'A'}, {0xC3, 'A'},
                                    {0xCE, 'I'}, {0xDE, 'T'}, {0xE2, 'a'}, {0xE3, 'a'},
                                    {0xEE, 'i'}, {0xFE, 't'}};

constexpr ByteTable kUpper = MakeTable(-0x20, kUpperChanges);
constexpr ByteTable kLower = MakeTable(0x20, kLowerChanges);
constexpr ByteTable kStrip = MakeTable(0, kStripChanges);

char Map(const ByteTable& table, char c) {
    // The cast makes bytes 0x80..0xFF index 128..255 even where char is signed, instead of giving
    // a negative index.
    return static_cast<char>(table[static_cast<unsigned char>(c)]);
}

void MapInPlace(const ByteTable& table, char* text, std::size_t length) {
    if (text == nullptr) return;
    for (std::size_t i = 0; i < length; ++i)
        text[i] = Map(table, text[i]);
}

} // namespace

void UpperAscii(char* text, std::size_t length) {
    if (text == nullptr) return;
    for (std::size_t i = 0; i < length; ++i) {
        // Only bytes 'a'..'z' change; Romanian letters and all other bytes stay as they are.
        if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 0x20);
    }
}

void UpperRomanian(char* text, std::size_t length) { MapInPlace(kUpper, text, length); }
void LowerRomanian(char* text, std::size_t length) { MapInPlace(kLower, text, length); }
void StripDiacritics(char* text, std::size_t length) { MapInPlace(kStrip, text, length); }

void UpperAscii(std::string& text) { UpperAscii(text.data(), text.size()); }
void UpperRomanian(std::string& text) { UpperRomanian(text.data(), text.size()); }
void LowerRomanian(std::string& text) { LowerRomanian(text.data(), text.size()); }
void StripDiacritics(std::string& text) { StripDiacritics(text.data(), text.size()); }

char UpperRomanianChar(char c) { return Map(kUpper, c); }
char LowerRomanianChar(char c) { return Map(kLower, c); }
char StripDiacriticChar(char c) { return Map(kStrip, c); }

} // namespace velunia
