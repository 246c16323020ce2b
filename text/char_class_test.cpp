#include "text/char_class.h"

#include <gtest/gtest.h>

#include <string>

namespace velunia {
namespace {

// Every byte's class, checked against the lists the splitters rely on.
TEST(CharClass, ClassifiesEveryByte) {
    const std::string romanian_lower = "\xE3\xE2\xEE\xBA\xFE"; // ă â î ş ţ
    const std::string romanian_upper = "\xC3\xC2\xCE\xAA\xDE"; // Ă Â Î Ş Ţ
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const bool digit = b >= '0' && b <= '9';
        const bool lower = (b >= 'a' && b <= 'z') || romanian_lower.find(c) != std::string::npos;
        const bool upper = (b >= 'A' && b <= 'Z') || romanian_upper.find(c) != std::string::npos;
        EXPECT_EQ(IsDigit(c), digit) << b;
        EXPECT_EQ(IsLowerLetter(c), lower) << b;
        EXPECT_EQ(IsLetter(c), lower || upper) << b;
        EXPECT_EQ(IsRomanianLower(c), romanian_lower.find(c) != std::string::npos) << b;
        EXPECT_EQ(IsRomanianUpper(c), romanian_upper.find(c) != std::string::npos) << b;
    }
}

TEST(CharClass, NeighboursOfRomanianLettersAreNotLetters) {
    // Š š (0x8A 0x9A), Ä ä, and the bytes of comma-below ş in UTF-8 (C8 99).
    for (unsigned char b : {0x8A, 0x9A, 0xC4, 0xE4, 0xC8, 0x99, 0xE1, 0xBF, 0xFF, 0x80}) {
        EXPECT_FALSE(IsLetter(static_cast<char>(b))) << int(b);
    }
}

} // namespace
} // namespace velunia
