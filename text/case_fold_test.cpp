#include "text/case_fold.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace velunia {
namespace {

using ByteMap = std::map<int, int>;

ByteMap AsciiShift(char first, int shift) {
    ByteMap m;
    for (int b = first; b < first + 26; ++b)
        m[b] = b + shift;
    return m;
}

// Runs `fold` over one byte at a time and compares it with `changes`, every
// byte not listed staying as it is.
template <typename Fold> void CheckTable(Fold fold, const ByteMap& changes, const char* name) {
    for (int b = 0; b < 256; ++b) {
        std::string s(1, static_cast<char>(b));
        fold(s);
        const auto it = changes.find(b);
        const int expected = it == changes.end() ? b : it->second;
        EXPECT_EQ(static_cast<unsigned char>(s[0]), expected) << name << " of byte " << b;
    }
}

TEST(CaseFold, TablesOverAllBytes) {
    ByteMap upper = AsciiShift('a', -0x20);
    // â and ă both become Ă; Â is untouched.
    upper.insert({{0xBA, 0xAA}, {0xE2, 0xC3}, {0xE3, 0xC3}, {0xEE, 0xCE}, {0xFE, 0xDE}});
    ByteMap lower = AsciiShift('A', 0x20);
    lower.insert({{0xAA, 0xBA}, {0xC3, 0xE3}, {0xCE, 0xEE}, {0xDE, 0xFE}});
    const ByteMap strip = {{0xBA, 's'}, {0xAA, 'S'}, {0xC2, 'A'}, {0xC3, 'A'}, {0xCE, 'I'},
                           {0xDE, 'T'}, {0xE2, 'a'}, {0xE3, 'a'}, {0xEE, 'i'}, {0xFE, 't'}};

    CheckTable([](std::string& s) { UpperAscii(s); }, AsciiShift('a', -0x20), "UpperAscii");
    CheckTable([](std::string& s) { UpperRomanian(s); }, upper, "UpperRomanian");
    CheckTable([](std::string& s) { LowerRomanian(s); }, lower, "LowerRomanian");
    CheckTable([](std::string& s) { StripDiacritics(s); }, strip, "StripDiacritics");
    CheckTable([](std::string& s) { s[0] = UpperRomanianChar(s[0]); }, upper, "UpperRomanianChar");
    CheckTable([](std::string& s) { s[0] = LowerRomanianChar(s[0]); }, lower, "LowerRomanianChar");
    CheckTable([](std::string& s) { s[0] = StripDiacriticChar(s[0]); }, strip,
               "StripDiacriticChar");
}

TEST(CaseFold, Words) {
    struct Row {
        std::string in, upper_ascii, upper, lower, stripped;
    };
    const Row rows[] = {
        // "Ştiinţă" -> ascii "ŞTIINţă", upper "ŞTIINŢĂ", lower "ştiinţă", "Stiinta".
        {"\xAAtiin\xFE\xE3", "\xAATIIN\xFE\xE3", "\xAATIIN\xDE\xC3", "\xBAtiin\xFE\xE3", "Stiinta"},
        // "Când în" -> â folds to Ă, so lower gives ă, not â.
        {"C\xE2nd \xEEn", "C\xE2ND \xEEN", "C\xC3ND \xCEN", "c\xE2nd \xEEn", "Cand in"},
        {"\xC2NT", "\xC2NT", "\xC2NT", "\xC2nt", "ANT"},
        {"Abc-12 z!", "ABC-12 Z!", "ABC-12 Z!", "abc-12 z!", "Abc-12 z!"},
        {"", "", "", "", ""},
    };
    for (const Row& r : rows) {
        std::string s = r.in;
        UpperAscii(s);
        EXPECT_EQ(s, r.upper_ascii);
        s = r.in;
        UpperRomanian(s);
        EXPECT_EQ(s, r.upper);
        s = r.in;
        LowerRomanian(s);
        EXPECT_EQ(s, r.lower);
        s = r.in;
        StripDiacritics(s);
        EXPECT_EQ(s, r.stripped);
    }
}

TEST(CaseFold, BufferAndLength) {
    char buf[] = "abc def";
    UpperRomanian(buf, 3);
    EXPECT_STREQ(buf, "ABC def"); // only `length` bytes change
    LowerRomanian(buf, 0);
    EXPECT_STREQ(buf, "ABC def");
    UpperAscii(nullptr, 10); // no text, no change, no crash
    UpperRomanian(nullptr, 10);
    LowerRomanian(nullptr, 10);
    StripDiacritics(nullptr, 10);

    // Round trip loses only the â/ă distinction.
    std::string s = "\xE3\xE2\xEE\xBA\xFE";
    UpperRomanian(s);
    EXPECT_EQ(s, "\xC3\xC3\xCE\xAA\xDE");
    LowerRomanian(s);
    EXPECT_EQ(s, "\xE3\xE3\xEE\xBA\xFE");
}

} // namespace
} // namespace velunia
