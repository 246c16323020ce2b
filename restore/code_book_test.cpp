/*
 * Checks CodeBook's tokenizing and lookup and the digit rules for "$" codes, using entries padded
 * as the loaded table holds them.
 */
#include "restore/code_book.h"

#include <gtest/gtest.h>

#include "text/fixed_field.h"

namespace velunia {
namespace {

// An entry as the table stores it: the label padded to four characters and the body padded to its
// field width.
CodeEntry Code(std::int16_t code, std::string body) {
    return {code, PadField(std::to_string(code), 4), PadField(body, kCodeBodyWidth)};
}

TEST(CodeBook, PhrasesAndListsAreCutIntoTokens) {
    const std::vector<CodeEntry> codes = {Code(12, "de  la,\tpana"),
                                          Code(501, "mare, mic $12 $7x $"), Code(12, "alta")};
    const CodeBook book(codes);
    const PreparedCode* phrase = book.Find(12);
    ASSERT_NE(phrase, nullptr);
    EXPECT_FALSE(phrase->isList);
    EXPECT_EQ(phrase->words, (std::vector<std::string>{PadField("de", 24), PadField("la", 24),
                                                       PadField("pana", 24)}));
    const PreparedCode* list = book.Find(501);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isList);
    EXPECT_EQ(list->words, (std::vector<std::string>{PadField("mare", 24), PadField("mic", 24)}));
    EXPECT_EQ(list->subcodes, (std::vector<int>{12, 7}));
    // 0 and 13 are in range but absent; -1, 10000 and 99999 fall outside the slot range.
    for (int absent : {-1, 0, 13, 10000, 99999})
        EXPECT_EQ(book.Find(absent), nullptr) << absent;
}

TEST(CodeBook, DigitsOfACode) {
    struct Row {
        std::string text;
        std::string digits;
        int number;
    };
    const Row rows[] = {
        {"12", "12", 12}, {"1234", "123", 123}, {"7x", "7", 7}, {"x", "", -1}, {"", "", -1}};
    for (const Row& row : rows) {
        EXPECT_EQ(CodeDigits(row.text), row.digits) << row.text;
        EXPECT_EQ(CodeNumber(CodeDigits(row.text)), row.number) << row.text;
    }
}

} // namespace
} // namespace velunia
