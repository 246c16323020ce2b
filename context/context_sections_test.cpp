/*
 * Checks the context.dat section parsers against hand-made lines: how a section 1 line splits into
 * pieces, how lines with the same key become one entry with cases, the first- and last-word
 * markers, the width and count limits, and the expression, code and class parsers. Most checks
 * trim the field first; a few look at the raw field to confirm it is padded to exactly its width.
 */
#include "context/context_sections.h"

#include <gtest/gtest.h>

#include "text/fixed_field.h"

namespace velunia {
namespace {

// Strips the blank padding, so an expected value can be written as plain text.
std::string T(std::string_view field) { return std::string(TrimField(field)); }

TEST(ContextSection, SplitsKeyConditionsAndForm) {
    struct Row {
        std::string line;
        ContextLinePieces expected;
    };
    // Each row tests one rule. Runs of blanks inside a condition shrink to one, and outer blanks
    // are dropped. A tab also ends the key. Text with no "(" is all left condition. An unclosed
    // "(" still yields its form. A final carriage return is dropped.
    const Row rows[] = {
        {"sa (s\xE3)", {"sa", "", "s\xE3", ""}},
        {"  sa   <de,  #vrb   (sa)   fie  , $12 ", {"sa", "<de, #vrb", "sa", "fie , $12"}},
        {"sa\t<de (sa)", {"sa", "<de", "sa", ""}},
        {"sa fara paranteze", {"sa", "fara paranteze", "", ""}},
        {"sa (neinchis", {"sa", "", "neinchis", ""}},
        {"sa (x)\r", {"sa", "", "x", ""}},
    };
    for (const Row& row : rows) {
        const ContextLinePieces p = SplitContextLine(row.line);
        EXPECT_EQ(p.key, row.expected.key) << row.line;
        EXPECT_EQ(p.left, row.expected.left) << row.line;
        EXPECT_EQ(p.form, row.expected.form) << row.line;
        EXPECT_EQ(p.right, row.expected.right) << row.line;
    }
}

TEST(ContextSection, SameKeyLinesMakeOneEntryWithCases) {
    std::vector<ContextEntry> table;
    ContextSectionBuilder builder(table);
    // The first line of a key gives only the key and the default form; its conditions "<o" and
    // "mea" are not stored.
    builder.AddLine("tara <o (\xFE"
                    "ara) mea"); // opens the entry: default form
    builder.AddLine("tara <#prep (\xFE"
                    "ar\xE3)");         // case 1
    builder.AddLine("tara (tara) <ce"); // case 2
    builder.AddLine("");                // skipped
    builder.AddLine("si (\xBAi)");      // a new entry
    ASSERT_EQ(table.size(), 2u);
    const ContextEntry& tara = table[0];
    EXPECT_EQ(tara.key, PadField("tara", 24));
    EXPECT_EQ(tara.defaultForm, PadField("\xFE"
                                         "ara",
                                         24));
    EXPECT_EQ(tara.note, std::string(100, ' '));
    ASSERT_EQ(tara.cases.size(), 2u);
    EXPECT_EQ(T(tara.cases[0].form), "\xFE"
                                     "ar\xE3");
    EXPECT_EQ(T(tara.cases[0].left), "<#prep");
    EXPECT_EQ(tara.cases[0].left.size(), 100u);
    EXPECT_EQ(T(tara.cases[1].right), "<ce");
    EXPECT_EQ(T(table[1].defaultForm), "\xBAi");
    EXPECT_TRUE(table[1].cases.empty());
}

TEST(ContextSection, FirstAndLastWordForms) {
    std::vector<ContextEntry> table;
    ContextSectionBuilder builder(table);
    // This line only opens the entry, so the next four lines become cases 0 to 3.
    builder.AddLine("sa (s\xE3)");
    builder.AddLine("sa (sa1)");
    builder.AddLine("sa <x (sa1) y");
    builder.AddLine("sa (sa9)");
    builder.AddLine("sa x (sa9) y");
    ASSERT_EQ(table[0].cases.size(), 4u);
    const auto& c = table[0].cases;
    EXPECT_EQ(T(c[0].form), "sa");
    // "sa1" loses its digit, and the left condition gets the three-character prefix " 1 ", even
    // though the line had no left condition.
    EXPECT_EQ(c[0].left.substr(0, 3), " 1 ");
    EXPECT_EQ(T(c[0].right), "");
    EXPECT_EQ(c[1].left.substr(0, 7), " 1 <x  ");
    EXPECT_EQ(T(c[2].form), "sa");
    // A last-word case puts "9," in front of the right condition, so "y" becomes "9, y"; the left
    // condition stays as written.
    EXPECT_EQ(T(c[2].right), "9,");
    EXPECT_EQ(T(c[3].right), "9, y");
    EXPECT_EQ(T(c[3].left), "x");
}

TEST(ContextSection, LimitsCutInsteadOfOverflowing) {
    std::vector<ContextEntry> table;
    ContextSectionBuilder builder(table);
    const std::string long_key(30, 'k');
    // The 30-character key and the 40-character form are cut to 24. The 150-character left
    // condition of each case line is cut to 100.
    builder.AddLine(long_key + " (" + std::string(40, 'f') + ")");
    for (int i = 0; i < 60; ++i)
        builder.AddLine(long_key + " " + std::string(150, 'l') + " (x) r");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].key, std::string(24, 'k'));
    EXPECT_EQ(table[0].defaultForm, std::string(24, 'f'));
    EXPECT_EQ(table[0].cases.size(), kMaxContextCases);
    EXPECT_EQ(table[0].cases[0].left, std::string(100, 'l'));
    // Sixty case lines against a limit of 50 leave 10 dropped.
    EXPECT_EQ(builder.dropped_cases(), 10u);

    std::vector<ContextEntry> many;
    ContextSectionBuilder more(many);
    // The 1001 keys are w0 to w1000. Keys w0 to w998 fill the 999 entries, so w999 and w1000 are
    // the two dropped.
    for (int i = 0; i < 1001; ++i) {
        more.AddLine("w" + std::to_string(i) + " (x)");
        more.AddLine("w" + std::to_string(i) + " a (y) b");
    }
    EXPECT_EQ(many.size(), kMaxContextEntries);
    EXPECT_EQ(more.dropped_entries(), 2u);
    // The cases of a dropped entry do not join the last stored one.
    EXPECT_EQ(many.back().cases.size(), 1u);
}

TEST(ExpressionLine, FillsTheFourFields) {
    struct Row {
        std::string line;
        std::string classes, filter, left, right;
    };
    // In row 2, the double blank right after "@" ends an empty filter. In row 3, a single blank
    // separates nothing, so all text up to "(" is the left condition.
    const Row rows[] = {
        {"#vrb/inf @~ea&!~ia  <sa, #prep (x) >#sub", "#vrb/inf", "~ea&!~ia", "<sa, #prep", ">#sub"},
        {"#sub #sg@  <un (x)", "#sub #sg", "", "<un", ""},
        {"#adj@ <foarte (x) , $12", "#adj", "", "<foarte", ", $12"},
        {"#vrb", "#vrb", "", "", ""},
        {"#vrb@<x", "#vrb", "", "<x", ""},
    };
    for (const Row& row : rows) {
        const std::optional<Expression> e = ParseExpressionLine(row.line);
        ASSERT_TRUE(e) << row.line;
        EXPECT_EQ(T(e->classCondition), row.classes) << row.line;
        EXPECT_EQ(T(e->endingFilter), row.filter) << row.line;
        EXPECT_EQ(T(e->left), row.left) << row.line;
        EXPECT_EQ(T(e->right), row.right) << row.line;
        EXPECT_EQ(e->classCondition.size(), 50u);
        EXPECT_EQ(e->left.size(), 150u);
    }
    EXPECT_FALSE(ParseExpressionLine(""));
    EXPECT_FALSE(ParseExpressionLine("   \r"));
}

TEST(CodeLine, LabelCodeAndBody) {
    const std::optional<CodeEntry> phrase = ParseCodeLine("12 de la, pana la", false);
    ASSERT_TRUE(phrase);
    EXPECT_EQ(phrase->code, 12);
    // The label keeps the digits as text, padded to four characters.
    EXPECT_EQ(phrase->label, "12  ");
    EXPECT_EQ(T(phrase->body), "de la, pana la");
    EXPECT_EQ(phrase->body.size(), 2500u);

    const std::optional<CodeEntry> upper = ParseCodeLine("501\tsa\xBA $12", true);
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->code, 501);
    // Upper-casing also changes Windows-1250 letters above ASCII, not only a to z.
    EXPECT_EQ(T(upper->body), "SA\xAA $12");

    // Rejected in turn: an empty line, blanks only, a letter first, five digits, and a leading
    // sign.
    for (const char* bad : {"", "   ", "abc de", "12345 prea lung", "-1 x"})
        EXPECT_FALSE(ParseCodeLine(bad, false)) << bad;
}

TEST(ClassLine, NumberAndUpperCaseDefinition) {
    const std::optional<SemanticClass> c = ParseClassLine("7 #vrb, >cont\xE3");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->number, 7);
    EXPECT_EQ(T(c->definition), "#VRB, >CONT\xC3");
    EXPECT_EQ(c->definition.size(), 2400u);
    EXPECT_FALSE(ParseClassLine(""));
}

} // namespace
} // namespace velunia
