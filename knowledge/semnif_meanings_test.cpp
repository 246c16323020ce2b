/*
 * Tests SemanticAnalyser against a small dictionary built in a temporary directory and five
 * classes. Classes 30, 37 and 80 have empty definitions and are scored at their first word; 81 and
 * 12 have definitions. Each row pairs a text with its expected trimmed meanings, and is also
 * checked for the 400-byte width and for empty(). MeaningsText is tested on its own for leaving
 * out numbers that do not fit whole.
 */
#include "knowledge/semnif_meanings.h"

#include <gtest/gtest.h>

#include "knowledge/semnif_test_support.h"

namespace velunia {
namespace {

class SemnifMeanings : public ::testing::Test {
  protected:
    void SetUp() override {
        dictionary_ = test::MakeDictionary(dir_, {
                                                     {"tip\xE3resc", {37}},
                                                     {"tiparesc", {37}},
                                                     {"devizul", {30}},
                                                     {"deviz", {30}},
                                                     {"nu", {}},
                                                     {"porne\xBAte", {80, 81, 999}},
                                                     {"imprimanta", {37, 30}},
                                                     {"fara", {12}},
                                                 });
    }
    SemanticMeaningsResult Run(const std::string& text) {
        // Each run gets a fresh book and analyser; the analyser only refers to the book, which
        // lives until the result is returned.
        const SemanticClassBook book(classes_, {});
        const SemanticAnalyser analyser(dictionary_.h(), dictionary_.n, book, messages_);
        return analyser.SemanticMeanings(text);
    }

    ScopedTempDir dir_{"knowledge"};
    test::OpenedVoc dictionary_;
    std::vector<SemanticClass> classes_ = {
        test::MakeClass(30, ""),      test::MakeClass(37, ""),
        test::MakeClass(80, ""),      test::MakeClass(81, "NU, >PORNE\xAATE"),
        test::MakeClass(12, "NIMIC"), // never met
    };
    CollectingMessageSink messages_;
};

struct MeaningsRow {
    std::string text;
    std::string meanings;
};

TEST_F(SemnifMeanings, ClassesOfTheWordsThatQualifyByDescendingScore) {
    // The order of 30 and 37 follows their words' positions. Where the word of 30 comes later, as
    // "deviz" at the end of the first row, 30 is first; where "DEVIZUL" comes first, 37 is. With
    // one word carrying both ("imprimanta"), the tie falls back to class number.
    const std::vector<MeaningsRow> rows = {
        {"Cum tip\xE3resc un deviz?", "30 37"},
        {"cum tiparesc devizul", "30 37"},
        {"DEVIZUL TIP\xC3RESC", "37 30"},      // upper case is looked up the same
        {"devizul, devizul, deviz", "30"},     // each class once
        {"Programul nu porne\xBAte", "80 81"}, // 999 has no definition
        {"Programul porne\xBAte", "80"},       // 81 needs "NU" before it
        {"imprimanta", "30 37"},               // equal scores: by number
        {"fara sens", ""},                     // 12's definition is not met
        {"", ""},
        {"1234 !!", ""},
    };
    for (const MeaningsRow& row : rows) {
        const SemanticMeaningsResult r = Run(row.text);
        // The comparison ignores the padding; the size check below confirms it fills 400 bytes.
        EXPECT_EQ(TrimField(r.meanings), row.meanings) << row.text;
        EXPECT_EQ(r.meanings.size(), kMeaningsWidth);
        // empty() looks at the class list, so it must agree with the text.
        EXPECT_EQ(r.empty(), row.meanings.empty());
    }
}

TEST_F(SemnifMeanings, DisplayTextCarriesTheHeading) {
    EXPECT_EQ(Run("tiparesc devizul").DisplayText(), "Semnificatii semantice:30 37");
    EXPECT_EQ(Run("nimic").DisplayText(), "Semnificatii semantice:");
}

TEST_F(SemnifMeanings, WithoutADictionaryNoWordHasAClass) {
    const SemanticClassBook book(classes_, {});
    // A dictionary handle of 0 makes the analyser skip every lookup.
    const SemanticAnalyser analyser(0, 0, book, messages_);
    EXPECT_TRUE(analyser.SemanticMeanings("tiparesc devizul").empty());
}

TEST(SemnifMeaningsText, NumbersThatDoNotFitWholeAreLeftOut) {
    // Eighty numbers take 80 × 4 + 79 = 399 bytes, and an 81st would bring the text to 404, past
    // the 400 limit.
    std::vector<int> classes(200, 1234); // 5 characters each with the blank
    const std::string text = MeaningsText(classes);
    ASSERT_EQ(text.size(), kMeaningsWidth);
    EXPECT_EQ(classes.size(), 80u);
    EXPECT_EQ(TrimField(text).size(), 80u * 5 - 1);
    std::vector<int> none;
    // An empty list gives an all-blank field of full width.
    EXPECT_EQ(MeaningsText(none), std::string(kMeaningsWidth, ' '));
}

} // namespace
} // namespace velunia
