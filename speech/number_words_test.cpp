/*
 * Table tests of Romanian numeral reading: whole numbers up to the one-billion limit, decimal
 * separators, leading zeros and blank padding; tokens that must come back unchanged;
 * IntegerToWords at its bounds; and the gender argument of HundredsToWords, which changes only a
 * units two.
 */
#include "speech/number_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velunia {
namespace {

// One input token and the words expected for it.
struct Row {
    std::string input;
    std::string words; // Windows-1250 (narrow literals of this file)
};

TEST(NumberToWords, ReadsNumeralTokens) {
    // "101000" and "21000" show that "mii" or "de mii" follows the last two digits of the
    // thousands group: 101 ends in 01 and takes "mii", while 21 takes "de mii". "22000000" shows
    // the feminine "două" before "milioane". The 24-digit row reads "!err" because DigitsValue
    // stops at the limit.
    const std::vector<Row> rows = {
        {"0", "zero"},
        {"7", "şapte"},
        {"12", "doisprezece"},
        {"20", "douăzeci"},
        {"21", "douăzeci şi unu"},
        {"66", "şaizeci şi şase"},
        {"100", "o sută"},
        {"200", "două sute"},
        {"999", "nouă sute nouăzeci şi nouă"},
        {"2000", "două mii"},
        {"20000", "douăzeci de mii"},
        {"21000", "douăzeci şi unu de mii"},
        {"100000", "o sută de mii"},
        {"101000", "o sută unu mii"},
        {"1000000", "un milion"},
        {"1000001", "un milion unu"},
        {"2500000", "două milioane cinci sute de mii"},
        {"22000000", "douăzeci şi două milioane"},
        {"999999999", "nouă sute nouăzeci şi nouă milioane nouă sute nouăzeci şi nouă de mii "
                      "nouă sute nouăzeci şi nouă"},
        {"1000000000", "!err"},
        {"123456789012345678901234", "!err"}, // too long to hold: still "!err"
        {"-7", "minus şapte"},
        {"3,05", "trei virgulă zero cinci"},
        {"0.5", "zero virgulă cinci"},
        {"3,0", "trei virgulă zero"},
        {"-2,5", "minus doi virgulă cinci"},
        {"05", "zero cinci"}, // a decimal part cut off by the splitter keeps its value
        {"007", "zero zero şapte"},
        {"12    ", "doisprezece"}, // a blank-padded field
    };
    for (const Row& row : rows)
        EXPECT_EQ(NumberToWords(row.input), row.words) << row.input;
}

TEST(NumberToWords, LeavesWhatIsNotAPlainNumeralUnchanged) {
    // An unchanged token loses only its trailing blanks, as "7x   " shows.
    const std::vector<Row> rows = {
        {"1.2.3", "1.2.3"},                                 // two separators
        {"1,2.3", "1,2.3"}, {"12a", "12a"}, {"1-2", "1-2"}, // a minus only in front
        {"abc", "abc"},     {"-", "-"},                     // no digit at all
        {".", "."},         {"", ""},       {"7x   ", "7x"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(NumberToWords(row.input), row.words) << row.input;
}

TEST(IntegerToWords, ZeroAndTheUpperLimit) {
    EXPECT_EQ(IntegerToWords(0), "zero");
    // Checks that the integer path and the token path agree at the largest readable value.
    EXPECT_EQ(IntegerToWords(999999999), NumberToWords("999999999"));
    EXPECT_EQ(IntegerToWords(1000000000), "!err");
    // 2 147 483 647 is past the limit, so it reads "!err" like any larger value.
    EXPECT_EQ(IntegerToWords(2147483647), "!err");
    EXPECT_EQ(IntegerToWords(-12), "minus doisprezece");
}

TEST(HundredsToWords, GenderChangesOnlyTheUnitsDigitTwo) {
    struct GenderRow {
        long long value;
        std::string masculine;
        std::string feminine;
    };
    // 1215 is read modulo 1000. In 202, "două sute" stays the same in both genders, and only the
    // units two changes.
    const std::vector<GenderRow> rows = {
        {0, "", ""},
        {1, "unu", "unu"},
        {2, "doi", "două"},
        {12, "doisprezece", "doisprezece"},
        {22, "douăzeci şi doi", "douăzeci şi două"},
        {32, "treizeci şi doi", "treizeci şi două"},
        {40, "patruzeci", "patruzeci"},
        {60, "şaizeci", "şaizeci"},
        {202, "două sute doi", "două sute două"},
        {310, "trei sute zece", "trei sute zece"},
        {1215, "două sute cincisprezece", "două sute cincisprezece"}, // modulo 1000
    };
    // Each row checks the same value in both genders.
    for (const GenderRow& row : rows) {
        EXPECT_EQ(HundredsToWords(row.value, Gender::kMasculine), row.masculine) << row.value;
        EXPECT_EQ(HundredsToWords(row.value, Gender::kFeminine), row.feminine) << row.value;
    }
}

} // namespace
} // namespace velunia
