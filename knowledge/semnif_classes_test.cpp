/*
 * Tests how class definitions are split into items and how SemanticClassBook scores them on
 * annotated word tables. Helpers build fixed-width class and code entries in the form the context
 * tables hold. The fixture scores a class on a fresh table and log, with trigger 7 by default so
 * that definitions without items show up clearly. The cases cover item order, '>' adjacency,
 * phrases and nested lists, tags, variants, unknown codes and lists that name each other.
 */
#include "knowledge/semnif_classes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/fixed_field.h"

namespace velunia {
namespace {

using Items = std::vector<std::string>;

SemanticClass Class(int number, const std::string& definition) {
    // The definition is padded to its field width as the table stores it; the trimming in
    // ClassDefinitionItems removes the padding again.
    return {static_cast<std::int16_t>(number), PadField(definition, kClassDefinitionWidth)};
}

CodeEntry Code(int code, const std::string& body) {
    // The label holds the code number as text, and both label and body are padded to their table
    // widths.
    return {static_cast<std::int16_t>(code), PadField(std::to_string(code), kCodeLabelWidth),
            PadField(body, kCodeBodyWidth)};
}

TEST(SemnifClassItems, CutsTrimsAndDropsABlankLastItem) {
    EXPECT_EQ(ClassDefinitionItems(PadField("DEVIZ", 2400)), Items{"DEVIZ"});
    EXPECT_EQ(ClassDefinitionItems(" NU ,\t>SE, >MERGE ,  "), (Items{"NU", ">SE", ">MERGE"}));
    EXPECT_EQ(ClassDefinitionItems("A,,B"), (Items{"A", "", "B"}));
    // An all-blank definition splits into one blank item, which is dropped as the last one,
    // leaving no items.
    EXPECT_EQ(ClassDefinitionItems(PadField("", 2400)), Items{});
    // Items are cut at 100 characters, definitions at 500.
    EXPECT_EQ(ClassDefinitionItems(std::string(150, 'X'))[0], std::string(100, 'X'));
    const std::string late = std::string(495, ' ') + ",LATEWORD";
    EXPECT_EQ(ClassDefinitionItems(late), (Items{"", "LATE"}));
}

class SemnifClassBook : public ::testing::Test {
  protected:
    // The score of `number` on the upper-case words of `text`.
    int Score(const SemanticClassBook& book, int number, const std::string& text, int trigger = 7) {
        // The table is built from the text; the rows show that it keeps '#' tags on a word and
        // drops '?'.
        AnnotatedWordTable table(text);
        DecisionLog log(messages_, nullptr);
        return book.Evaluate(number, table, trigger, log);
    }
    CollectingMessageSink messages_;
};

struct ScoreRow {
    std::string definition;
    std::string text;
    int score; // 0: does not qualify
};

TEST_F(SemnifClassBook, ItemsMatchInOrderAndScoreAtTheFirstMatch) {
    const std::vector<CodeEntry> codes = {
        Code(12, "COPIE DE SIGURAN\xDE\xC3"), // phrase
        Code(510, "PRINTEZ TIP\xC3RESC $12"), // list with a phrase in it
        Code(520, "$510 IMPRIM"),             // list of a list
    };
    // Without '>' an item may match far to the right: 'NU, MERGE' on 'NU STIU DE CE MERGE' scores
    // 1, while '>MERGE' needs MERGE as word 2 and fails.
    const std::vector<ScoreRow> rows = {
        {"DEVIZ", "CUM TIPARESC UN DEVIZ", 4},
        {"DEVIZ", "CUM TIPARESC", 0},
        {"NU, >MERGE", "IMPRIMANTA NU MERGE", 2},
        {"NU, >MERGE", "NU STIU DE CE MERGE", 0},
        {"NU, MERGE", "NU STIU DE CE MERGE", 1},
        {"MERGE, NU", "NU MERGE", 0}, // order counts
        {"NU, >SE, >DESCHIDE", "PROGRAMUL NU SE DESCHIDE", 2},
        {">CUM", "CUM FAC", 1}, // the first word counts as next
        {">FAC", "CUM FAC", 0},
        {"$510", "CUM PRINTEZ", 2},
        {"$510", "CUM FAC O COPIE DE SIGURAN\xDE\xC3", 4},
        {"$510, >DEVIZUL", "TIP\xC3RESC DEVIZUL", 1},
        {"$12, >ACUM", "O COPIE DE SIGURAN\xDE\xC3 ACUM", 2}, // cursor after the phrase
        {"$12", "O COPIE DE", 0},                             // phrase cut short
        {"$520", "IMPRIM", 1},
        {"$520", "PRINTEZ", 1},
        {"FAC, >$510", "FAC ACUM PRINTEZ", 0},
        {"DEVIZ?", "DEVIZ?", 0}, // the table drops "?"
        {"DEVIZ", "DEVIZ?", 1},
        {"#VRB", "MERG #VRB/IND", 1}, // tags from an annotated text
        {"#VRB IND", "MERG #VRB/IND", 1},
        {"#VRB SUBJ", "MERG #VRB/IND", 0},
        {"A,,B", "A B", 1}, // a blank item asks nothing
        {"", "ORICE", 7},   // no item: the trigger's place
        {" , ", "ORICE", 7},
    };
    // A new book for each row makes that row's definition the only variant of class 5.
    for (const ScoreRow& row : rows) {
        const std::vector<SemanticClass> classes = {Class(5, row.definition)};
        const SemanticClassBook book(classes, codes);
        EXPECT_EQ(Score(book, 5, row.text), row.score) << row.definition << " on " << row.text;
    }
    // Every code the rows use exists, so no error reaches the sink.
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(SemnifClassBook, RepeatedNumbersAreVariantsTriedInOrder) {
    const std::vector<SemanticClass> classes = {
        Class(81, "NU, >PORNE\xAATE"),
        Class(81, "NU, >SE, >DESCHIDE"),
        Class(90, "E\xAATI"),
    };
    const SemanticClassBook book(classes, {});
    // size() counts class numbers, so the two variants of class 81 count once.
    EXPECT_EQ(book.size(), 2u);
    EXPECT_EQ(Score(book, 81, "NU PORNE\xAATE"), 1);
    // The first variant fails because the word after NU is SE, so the second variant holds and
    // scores at NU, word 2.
    EXPECT_EQ(Score(book, 81, "KODREX NU SE DESCHIDE"), 2);
    EXPECT_EQ(Score(book, 81, "CUM SE DESCHIDE"), 0);
    EXPECT_EQ(Score(book, 90, "CINE E\xAATI"), 2);
    EXPECT_FALSE(book.Knows(91));
    EXPECT_EQ(Score(book, 91, "ORICE"), 0) << "a class without a definition never qualifies";
}

TEST_F(SemnifClassBook, UnknownCodesFailTheirItemAndAreReportedOncePerQuestion) {
    // '$' alone has no digits, so its report shows an empty code.
    const std::vector<SemanticClass> classes = {Class(5, "$777, DEVIZ"), Class(6, "$")};
    const std::vector<CodeEntry> codes = {Code(600, "$777 DEVIZ")};
    const SemanticClassBook book(classes, codes);
    AnnotatedWordTable table("UN DEVIZ");
    DecisionLog log(messages_, nullptr);
    // The failing first item stops the definition, so DEVIZ is never tried and the score is 0 even
    // though the text holds DEVIZ.
    EXPECT_EQ(book.Evaluate(5, table, 1, log), 0);
    // A second evaluation on the same log adds no second report of $777, as the expected messages
    // show.
    EXPECT_EQ(book.Evaluate(5, table, 1, log), 0);
    EXPECT_EQ(book.Evaluate(6, table, 1, log), 0);
    const std::vector<CollectingMessageSink::Message> expected = {
        {"Cod incorect ($777)!", "Velunia Virtuala", MessageKind::kError},
        {"Cod incorect ($)!", "Velunia Virtuala", MessageKind::kError},
    };
    EXPECT_EQ(messages_.messages, expected);
}

TEST_F(SemnifClassBook, ListsThatNameEachOtherEndTheirSearch) {
    const std::vector<SemanticClass> classes = {Class(5, "$600")};
    const std::vector<CodeEntry> codes = {Code(600, "$601"), Code(601, "$600")};
    const SemanticClassBook book(classes, codes);
    // Lists 600 and 601 recurse into each other until the depth limit is reached, and then the
    // class scores 0.
    EXPECT_EQ(Score(book, 5, "ORICE CUVANT"), 0);
}

} // namespace
} // namespace velunia
