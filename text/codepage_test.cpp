#include "text/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace velunia {
namespace {

const std::string kUtf8Replacement = "\xEF\xBF\xBD"; // U+FFFD

bool Unassigned(int b) { return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98; }

TEST(Codepage, EveryAssignedByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        if (Unassigned(b)) continue;
        const std::string one(1, static_cast<char>(b));
        const std::string utf8 = Cp1250ToUtf8(one);
        EXPECT_NE(utf8, kUtf8Replacement) << b;
        EXPECT_EQ(utf8.size() == 1, b < 0x80) << b;
        EXPECT_EQ(Utf8ToCp1250(utf8), one) << b;
        all += one;
    }
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all)), all);
}

TEST(Codepage, KnownCharacters) {
    struct Row {
        unsigned char byte;
        std::string utf8;
    };
    const Row rows[] = {
        {0xE3, "\xC4\x83"},     // ă U+0103
        {0xE2, "\xC3\xA2"},     // â
        {0xEE, "\xC3\xAE"},     // î
        {0xBA, "\xC5\x9F"},     // ş U+015F
        {0xFE, "\xC5\xA3"},     // ţ U+0163
        {0xC3, "\xC4\x82"},     // Ă
        {0xC2, "\xC3\x82"},     // Â
        {0xCE, "\xC3\x8E"},     // Î
        {0xAA, "\xC5\x9E"},     // Ş
        {0xDE, "\xC5\xA2"},     // Ţ
        {0x80, "\xE2\x82\xAC"}, // €
        {0x8A, "\xC5\xA0"},     // Š
        {0x96, "\xE2\x80\x93"}, // en dash
        {0xA0, "\xC2\xA0"},     // no-break space
        {0xFF, "\xCB\x99"},     // dot above
    };
    for (const Row& r : rows) {
        const std::string one(1, static_cast<char>(r.byte));
        EXPECT_EQ(Cp1250ToUtf8(one), r.utf8) << int(r.byte);
        EXPECT_EQ(Utf8ToCp1250(r.utf8), one) << int(r.byte);
    }
}

TEST(Codepage, UnassignedBytes) {
    for (int b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        const std::string utf8 = Cp1250ToUtf8(std::string(1, static_cast<char>(b)));
        EXPECT_EQ(utf8, kUtf8Replacement) << b;
        EXPECT_EQ(Utf8ToCp1250(utf8), "?") << b;
    }
}

TEST(Codepage, CommaBelowBecomesCedilla) {
    EXPECT_EQ(Utf8ToCp1250("\xC8\x99"), "\xBA"); // ș
    EXPECT_EQ(Utf8ToCp1250("\xC8\x9B"), "\xFE"); // ț
    EXPECT_EQ(Utf8ToCp1250("\xC8\x98"), "\xAA"); // Ș
    EXPECT_EQ(Utf8ToCp1250("\xC8\x9A"), "\xDE"); // Ț
    // "știință" as it is usually typed today.
    EXPECT_EQ(Utf8ToCp1250("\xC8\x99tiin\xC8\x9B\xC4\x83"), "\xBAtiin\xFE\xE3");
}

TEST(Codepage, InvalidUtf8BecomesReplacement) {
    struct Row {
        std::string utf8;
        std::string expected;
    };
    const Row rows[] = {
        {"\x80", "?"}, // stray continuation byte
        {"a\xBFz", "a?z"},
        {"\xC3", "?"},       // truncated at the end
        {"\xC3Z", "?Z"},     // truncated: the next character survives
        {"\xE2\x82x", "?x"}, // truncated three-byte form
        {"\xF0\x9F\x98", "?"},
        {"\xC0\x80", "??"}, // overlong NUL
        {"\xC1\xBF", "??"},
        {"\xE0\x80\x80", "???"},      // overlong three-byte form
        {"\xF0\x80\x80\x80", "????"}, // overlong four-byte form
        {"\xED\xA0\x80", "???"},      // surrogate
        {"\xF4\x90\x80\x80", "????"}, // beyond U+10FFFF
        {"\xF5\x80", "??"},
        {"\xFF\xFE", "??"},
        {"\xF0\x9F\x98\x80", "?"}, // valid, but no Windows-1250 form
        {"\xE4\xB8\xAD", "?"},
        {"\xEF\xBF\xBD", "?"}, // U+FFFD itself
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Utf8ToCp1250(r.utf8), r.expected) << "input size " << r.utf8.size();
    }
    EXPECT_EQ(Utf8ToCp1250("\x80x", '_'), "_x");
}

} // namespace
} // namespace velunia
