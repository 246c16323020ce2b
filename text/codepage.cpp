#include "text/codepage.h"

namespace velunia {
namespace {

constexpr char32_t kReplacementChar = 0xFFFD;

// Unicode of the Windows-1250 bytes 0x80..0xFF; the five unassigned bytes
// (0x81 0x83 0x88 0x90 0x98) have no character and read as U+FFFD.
constexpr char16_t kHighHalf[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// Romanian written with the comma-below letters (the correct Unicode form)
// has no Windows-1250 form; the cedilla letters stand in for them.
struct Alias {
    char32_t code;
    unsigned char byte;
};
constexpr Alias kCommaBelow[] = {
    {0x0218, 0xAA}, // Ș
    {0x0219, 0xBA}, // ș
    {0x021A, 0xDE}, // Ț
    {0x021B, 0xFE}, // ț
};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Every character of the table lies in the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Windows-1250 byte of a character, or -1 when it has none.
int ToCp1250(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    if (c == kReplacementChar) return -1; // the unassigned bytes must not come back
    for (int i = 0; i < 128; ++i) {
        if (kHighHalf[i] == c) return 0x80 + i;
    }
    for (const Alias& a : kCommaBelow) {
        if (a.code == c) return a.byte;
    }
    return -1;
}

// Decodes one UTF-8 character at `pos`, advancing `pos`. An invalid sequence
// (stray continuation byte, overlong form, surrogate, beyond U+10FFFF,
// truncated) gives U+FFFD and consumes its lead byte and whatever continuation
// bytes were valid so far, so the next character is not swallowed.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
    const unsigned char lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) return lead;

    std::size_t extra;
    char32_t code;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        code = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0; // overlong
        if (lead == 0xED) hi = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        code = lead & 0x07;
        if (lead == 0xF0) lo = 0x90; // overlong
        if (lead == 0xF4) hi = 0x8F; // beyond U+10FFFF
    } else {
        return kReplacementChar; // continuation byte, C0, C1, F5..FF
    }

    for (std::size_t k = 0; k < extra; ++k) {
        if (pos >= s.size()) return kReplacementChar;
        const unsigned char b = static_cast<unsigned char>(s[pos]);
        if (b < lo || b > hi) return kReplacementChar;
        ++pos;
        code = (code << 6) | (b & 0x3F);
        lo = 0x80;
        hi = 0xBF;
    }
    return code;
}

} // namespace

std::string Cp1250ToUtf8(std::string_view cp1250) {
    std::string out;
    out.reserve(cp1250.size());
    for (char ch : cp1250) {
        const unsigned char b = static_cast<unsigned char>(ch);
        AppendUtf8(out, b < 0x80 ? char32_t{b} : char32_t{kHighHalf[b - 0x80]});
    }
    return out;
}

std::string Utf8ToCp1250(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const int b = ToCp1250(DecodeUtf8(utf8, pos));
        out += b < 0 ? replacement : static_cast<char>(b);
    }
    return out;
}

} // namespace velunia
