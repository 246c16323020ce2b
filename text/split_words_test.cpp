/*
 * Table-driven checks of the three splitters. Each Row gives a text, M, the field width and the
 * expected words. CheckRows gives every row a new WordArray and calls the splitter through a
 * lambda. Run checks that the returned count equals the array's size and that every field is
 * exactly the width, then hands back the trimmed words. Tests that pass an explicit length or hold
 * a 0x00 byte call the splitters directly, and SplitBySeparators has its own row type because it
 * also takes the separator set.
 */
#include "text/split_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velunia {
namespace {

using Words = std::vector<std::string>;

struct Row {
    std::string text;
    // M of the array; 0 makes it full from the start, so no row with 0 can store a word.
    std::size_t max_words;
    std::size_t width;
    // Words as Word returns them, without padding; a width of 0 yields empty strings.
    Words expected;
};

// Runs one splitter over the text and checks every stored field has the
// array's width, then returns the words without their padding.
template <typename Split> Words Run(Split split, const Row& row, WordArray& out) {
    const std::size_t count = split(row.text, out);
    EXPECT_EQ(count, out.size());
    Words words;
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out.Field(i).size(), row.width) << "field " << i;
        words.emplace_back(out.Word(i));
    }
    return words;
}

template <typename Split> void CheckRows(Split split, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        WordArray out(row.max_words, row.width);
        EXPECT_EQ(Run(split, row, out), row.expected) << "text: \"" << row.text << "\"";
    }
}

// Windows-1250 bytes of the Romanian letters, spelled out so the tests do
// not depend on the source file's encoding.
const std::string kStiinta = "\xBAtiin\xFE\xE3";   // ştiinţă
// Ş is a letter only in text mode; in speech mode it is a separator, so the word comes out as
// "tiinţă".
const std::string kStiintaUp = "\xAAtiin\xFE\xE3"; // Ştiinţă
const std::string kVirgula = "virgul\xE3";         // virgulă
const std::string kDoua = "dou\xE3";               // două
const std::string kSi = "\xBAi";                   // şi
const std::string kPause = "pauza-250ms";

// The text ends at its last non-blank byte, and text mode drops a separator between numbers, as
// "2,5" and "10:30" show. High bytes that the splitter does not take as letters split words.
TEST(SplitTextWords, SplitsWordsAndNumbers) {
    CheckRows([](std::string_view t, WordArray& o) { return SplitTextWords(t, o); },
              {
                  {"unu doi trei", 100, 24, {"unu", "doi", "trei"}},
                  {"  unu,doi!  trei. ", 100, 24, {"unu", "doi", "trei"}},
                  {"abc123", 100, 24, {"abc", "123"}},
                  {"123abc45", 100, 24, {"123", "abc", "45"}},
                  {"Cuvinte MARI", 100, 24, {"Cuvinte", "MARI"}},
                  {kStiinta, 100, 24, {kStiinta}},
                  {kStiintaUp, 100, 24, {kStiintaUp}},
                  {"\xC2\xCE\xC3\xAA\xDE", 100, 24, {"\xC2\xCE\xC3\xAA\xDE"}},
                  {"2,5", 100, 24, {"2", "5"}},
                  {"10:30", 100, 24, {"10", "30"}},
                  {"a\r\nb", 100, 24, {"a", "b"}},
                  // Comma-below ş in UTF-8 (C8 99) and other high bytes are separators.
                  {"a\xC8\x99z", 100, 24, {"a", "z"}},
                  {"caf\xE9 na\xEFve", 100, 24, {"caf", "na", "ve"}},
                  {"", 100, 24, {}},
                  {"      ", 100, 24, {}},
                  {"...", 100, 24, {}},
              });
}

// In "a--b" the first hyphen is not followed by a letter, so it ends the word; the second comes
// after a separator, not a word, and is dropped too. A leading hyphen, or one between digits,
// never joins, since joining needs a word in progress.
TEST(SplitTextWords, HyphenJoinsOnlyTwoLetters) {
    CheckRows([](std::string_view t, WordArray& o) { return SplitTextWords(t, o); },
              {
                  {"e-mail", 100, 24, {"e-mail"}},
                  {"dintr-\xCEnsa", 100, 24, {"dintr-\xCEnsa"}}, // upper case joins too
                  {"a- b", 100, 24, {"a", "b"}},
                  {"a-", 100, 24, {"a"}},
                  {"a-   ", 100, 24, {"a"}},
                  {"a-1", 100, 24, {"a", "1"}},
                  {"a--b", 100, 24, {"a", "b"}},
                  {"-ab", 100, 24, {"ab"}},
                  {"1-2", 100, 24, {"1", "2"}},
                  {"a-b-c", 100, 24, {"a-b-c"}},
              });
}

// With M = 2, "abc123def" stops when the digit run is stored: that store fills the array and ends
// the scan before "def" starts. A width of 0 still stores each word, as an empty field.
TEST(SplitTextWords, StopsAtMaxWordsAndCutsToWidth) {
    CheckRows([](std::string_view t, WordArray& o) { return SplitTextWords(t, o); },
              {
                  {"unu doi trei", 2, 24, {"unu", "doi"}},
                  {"unu 22 trei", 2, 24, {"unu", "22"}},
                  {"abc123def", 2, 24, {"abc", "123"}},
                  {"unu doi", 0, 24, {}},
                  {"unu", 1, 24, {"unu"}},
                  {"abcdefghijklmno", 100, 12, {"abcdefghijkl"}},
                  {"abcdefghijklmno 1234567890123456", 100, 12, {"abcdefghijkl", "123456789012"}},
                  {"unu doi", 100, 0, {"", ""}},
              });
}

TEST(SplitTextWords, LengthAndEndOfText) {
    WordArray out(100, 24);
    // Byte 0x00 ends the scan; the token before it is kept.
    EXPECT_EQ(SplitTextWords(std::string_view("abc\0def", 7), out), 1u);
    EXPECT_EQ(out.Word(0), "abc");
    EXPECT_EQ(SplitTextWords(std::string_view("ab\0", 3), 3, out), 1u);

    // An explicit length cuts the text rather than trimming it: 3 bytes give "unu", 2 give "un", 0
    // give no words.
    EXPECT_EQ(SplitTextWords("unu doi", 3, out), 1u);
    EXPECT_EQ(out.Word(0), "unu");
    EXPECT_EQ(SplitTextWords("unu doi", 2, out), 1u);
    EXPECT_EQ(out.Word(0), "un");
    EXPECT_EQ(SplitTextWords("unu doi", 1000, out), 2u); // clamped to the text
    EXPECT_EQ(SplitTextWords("unu doi", 0, out), 0u);

    // A new call replaces the previous words.
    SplitTextWords("a b c", out);
    // The call clears the three earlier words first, so only "x" is left.
    EXPECT_EQ(SplitTextWords("x", out), 1u);
    EXPECT_EQ(out.Word(0), "x");
}

// A separator is spoken only while a number is being built and the very next byte is a digit. In
// "3 ,5" the comma follows the blank, not the 3, and in "am 3." nothing follows the point. Bytes
// outside the table, such as '/' and '-', stay silent even between digits.
TEST(SplitSpeechWords, SpeaksSeparatorsBetweenNumbers) {
    CheckRows([](std::string_view t, WordArray& o) { return SplitSpeechWords(t, o); },
              {
                  {"10:30", 100, 24, {"10", kDoua, "puncte", "30"}},
                  {"3,5", 100, 24, {"3", kVirgula, "5"}},
                  {"2,5", 100, 24, {"2", kVirgula, "5"}},
                  {"1.5", 100, 24, {"1", "punct", "5"}},
                  {"7;8", 100, 24, {"7", "punct", kSi, kVirgula, "8"}},
                  {"1.2.3", 100, 24, {"1", "punct", "2", "punct", "3"}},
                  // Only between two numbers, and only directly.
                  {"am 3.", 100, 24, {"am", "3"}},
                  {"am 3. apoi", 100, 24, {"am", "3", "apoi"}},
                  {"3. 5", 100, 24, {"3", "5"}},
                  {"3 ,5", 100, 24, {"3", "5"}},
                  {"a,5", 100, 24, {"a", "5"}},
                  {"3,a", 100, 24, {"3", "a"}},
                  {"3/5", 100, 24, {"3", "5"}},
                  {"3-5", 100, 24, {"3", "5"}},
              });
}

// Only lower-case letters make words, so a capital is a separator: "Abc dE" gives "bc" and "d". In
// "e-Mail" the hyphen is not followed by a word letter, so "e" ends there.
TEST(SplitSpeechWords, OnlyLowerCaseLettersMakeWords) {
    CheckRows([](std::string_view t, WordArray& o) { return SplitSpeechWords(t, o); },
              {
                  {kStiinta, 100, 24, {kStiinta}},
                  {kStiintaUp, 100, 24, {"tiin\xFE\xE3"}},
                  {"Abc dE", 100, 24, {"bc", "d"}},
                  {"abc123", 100, 24, {"abc", "123"}},
                  {"e-mail", 100, 24, {"e-mail"}},
                  {"e-\xE3", 100, 24, {"e-\xE3"}},
                  {"e-Mail", 100, 24, {"e", "ail"}},
                  {"e-\xC3", 100, 24, {"e"}},
                  {"a-", 100, 24, {"a"}},
                  {"a- b", 100, 24, {"a", "b"}},
                  {"a\xC8\x99z", 100, 24, {"a", "z"}},
                  {"abcdefghijklmno", 100, 12, {"abcdefghijkl"}},
                  {"", 100, 24, {}},
              });
}

// Trace of "unu\rdoi trei" with M = 4: storing "unu" leaves room 3, enough for both pauses, which
// leave room 1. "doi" then fills the array at the blank and the scan ends. With M = 3 the room is
// 2 at the carriage return, so no pause is stored. The line feed of CR LF is a plain separator.
// Width 5 cuts each marker to "pauza".
TEST(SplitSpeechWords, CarriageReturnAddsTwoPauses) {
    CheckRows([](std::string_view t, WordArray& o) { return SplitSpeechWords(t, o); },
              {
                  {"unu\rdoi", 100, 24, {"unu", kPause, kPause, "doi"}},
                  {"unu\r\ndoi", 100, 24, {"unu", kPause, kPause, "doi"}},
                  {"\r\r", 100, 24, {kPause, kPause, kPause, kPause}},
                  {"unu\n", 100, 24, {"unu"}},
                  // Three places left after "unu": both pauses, then the last word.
                  {"unu\rdoi trei", 4, 24, {"unu", kPause, kPause, "doi"}},
                  // Two places left: the scan ends at the carriage return.
                  {"unu\rdoi", 3, 24, {"unu"}},
                  {"\rdoi", 3, 24, {kPause, kPause, "doi"}},
                  {"\rdoi", 2, 24, {}},
                  {"unu\rdoi", 100, 5, {"unu", "pauza", "pauza", "doi"}},
              });
}

// "10:30" with M = 2: after "10", the first spoken word fills the array, and the scan stops before
// "puncte". With M = 4, the last number is stored by the end-of-text step.
TEST(SplitSpeechWords, SpokenWordsCountTowardMaxWords) {
    CheckRows([](std::string_view t, WordArray& o) { return SplitSpeechWords(t, o); },
              {
                  {"10:30", 1, 24, {"10"}},
                  {"10:30", 2, 24, {"10", kDoua}},
                  {"10:30", 3, 24, {"10", kDoua, "puncte"}},
                  {"10:30", 4, 24, {"10", kDoua, "puncte", "30"}},
                  {"1;2", 2, 24, {"1", "punct"}},
                  {"1;2", 3, 24, {"1", "punct", kSi}},
                  {"1;2 trei", 5, 24, {"1", "punct", kSi, kVirgula, "2"}},
                  {"unu doi trei", 2, 24, {"unu", "doi"}},
              });
}

TEST(SplitSpeechWords, ZeroByteEndsScan) {
    WordArray out(100, 24);
    EXPECT_EQ(SplitSpeechWords(std::string_view("ab\0 cd", 6), out), 1u);
    EXPECT_EQ(out.Word(0), "ab");
    // The scan stops at the 0x00 before the spoken-separator rule is checked, so "3" gets no
    // spoken word.
    EXPECT_EQ(SplitSpeechWords(std::string_view("3\0z", 3), out), 1u);
    EXPECT_EQ(out.Word(0), "3");
}

// Runs between separator bytes, with no letter or digit rules: the hyphen of "3-4" stays inside
// its run, and an empty set keeps the whole text as one run. Any byte, even a Windows-1250 letter,
// can be a separator. Without a length the trailing blanks are cut first, so "a;   " gives only
// "a".
TEST(SplitBySeparators, TakesRunsBetweenSeparators) {
    struct SepRow {
        std::string text;
        std::string separators;
        std::size_t max_words;
        std::size_t width;
        Words expected;
    };
    const std::vector<SepRow> rows = {
        {"a;b;;c", ";", 100, 24, {"a", "b", "c"}},
        {";;a;", ";", 100, 24, {"a"}},
        {"a b,c", " ,", 100, 24, {"a", "b", "c"}},
        {"12 3-4", " ", 100, 24, {"12", "3-4"}},
        {"a;b;c", ";", 2, 24, {"a", "b"}},
        {"a;b", ";", 0, 24, {}},
        {"abc", "", 100, 24, {"abc"}},
        {"abcdef;g", ";", 100, 3, {"abc", "g"}},
        {"a\xBAz", "\xBA", 100, 24, {"a", "z"}},
        {";;;", ";", 100, 24, {}},
        {"", ";", 100, 24, {}},
        // Trailing blanks are not part of the text.
        {"a;   ", ";", 100, 24, {"a"}},
    };
    for (const SepRow& row : rows) {
        WordArray out(row.max_words, row.width);
        EXPECT_EQ(SplitBySeparators(row.text, row.separators, out), row.expected.size());
        Words words;
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out.Field(i).size(), row.width);
            words.emplace_back(out.Word(i));
        }
        EXPECT_EQ(words, row.expected) << "text: \"" << row.text << "\"";
    }
}

TEST(SplitBySeparators, ExplicitLength) {
    WordArray out(100, 24);
    // With an explicit length the trailing blanks are a run of their own.
    EXPECT_EQ(SplitBySeparators("a;   ", 5, ";", out), 2u);
    EXPECT_EQ(out.Word(0), "a");
    // The run of three blanks is padded to the width, so its Word would be empty; the whole field
    // is compared instead.
    EXPECT_EQ(out.Field(1), std::string(24, ' '));
    // Length 4 cuts the text to "ab;c", so the second run is "c".
    EXPECT_EQ(SplitBySeparators("ab;cd", 4, ";", out), 2u);
    EXPECT_EQ(out.Word(1), "c");
    EXPECT_EQ(SplitBySeparators("ab;cd", 99, ";", out), 2u);
    // 0x00 is an ordinary byte here.
    EXPECT_EQ(SplitBySeparators(std::string_view("a\0b;c", 5), ";", out), 2u);
    EXPECT_EQ(out.Word(0), std::string_view("a\0b", 3));
}

} // namespace
} // namespace velunia
