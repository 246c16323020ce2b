#include "text/trim.h"

#include <gtest/gtest.h>

#include <string>

#include "text/fixed_field.h"

namespace velunia {
namespace {

TEST(Trim, EndsOnlyAndTheChosenCharacters) {
    struct Case {
        std::string_view text, left, right, both;
    } cases[] = {
        {"", "", "", ""},
        {" \t ", "", "", ""},
        {"word", "word", "word", "word"},
        {" \ta b\t ", "a b\t ", " \ta b", "a b"},           // inner blanks stay
        {"\xBA\xFE ", "\xBA\xFE ", "\xBA\xFE", "\xBA\xFE"}, // Windows-1250 letters are not blanks
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimLeft(c.text), c.left) << c.text;
        EXPECT_EQ(TrimRight(c.text), c.right) << c.text;
        EXPECT_EQ(Trim(c.text), c.both) << c.text;
        EXPECT_EQ(TrimBlanks(c.text), c.both) << c.text;
    }
    // A CR LF line keeps its carriage return unless the line set is asked for.
    EXPECT_EQ(Trim(" line \r"), "line \r");
    EXPECT_EQ(Trim(" line \r", kLineBlanks), "line");
    // A field loses trailing blanks only: tabs and leading blanks are its text.
    EXPECT_EQ(TrimField("  ab\t  "), "  ab\t");
    EXPECT_EQ(FieldLength("  ab\t  "), 5u);
}

} // namespace
} // namespace velunia
