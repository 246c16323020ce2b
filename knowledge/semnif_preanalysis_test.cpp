/*
 * Tests that pre-analysis rewrites every entry, including one with stale values, and that
 * AnnotationField cuts at 150 bytes without splitting a number. The numbers 1000 to 1039 have four
 * digits, so each one after the first takes five bytes with its blank.
 */
#include "knowledge/semnif_preanalysis.h"

#include <gtest/gtest.h>

#include "knowledge/semnif_test_support.h"

namespace velunia {
namespace {

TEST(SemnifPreAnalysis, EveryEntryGetsItsAnnotationAndWordCount) {
    ScopedTempDir dir("knowledge");
    test::OpenedVoc dictionary =
        test::MakeDictionary(dir, {{"tiparesc", {37}}, {"deviz", {30}}, {"nou", {31}}});
    const std::vector<SemanticClass> classes = {test::MakeClass(30, ""), test::MakeClass(31, ""),
                                                test::MakeClass(37, "")};
    const SemanticClassBook book(classes, {});
    CollectingMessageSink messages;
    const SemanticAnalyser analyser(dictionary.h(), dictionary.n, book, messages);

    QuestionTable table;
    table.Add(16, "Cum tiparesc un deviz nou?");
    table.Add(40, "Cine esti?");
    table.At(2)->annotation = PadField("99 98", kAnnotationWidth); // stale
    table.At(2)->word_count = 2;
    PreAnalyseQuestionTable(table, analyser);

    // All three classes have empty definitions; the expected order 31 30 37 is the reverse of
    // their words' order in the question.
    EXPECT_EQ(table.At(1)->annotation, PadField("31 30 37", kAnnotationWidth));
    EXPECT_EQ(table.At(1)->word_count, 3);
    // A question with no dictionary word gets an all-blank annotation and a count of 0, which
    // replace the stale values.
    EXPECT_EQ(table.At(2)->annotation, std::string(kAnnotationWidth, ' '));
    EXPECT_EQ(table.At(2)->word_count, 0);
}

TEST(SemnifAnnotationField, CutsAt150BeforeANumberThatWouldNotFit) {
    std::string meanings;
    for (int i = 0; i < 40; ++i)
        meanings += (i ? " " : "") + std::to_string(1000 + i);
    const std::string field = AnnotationField(PadField(meanings, kMeaningsWidth));
    ASSERT_EQ(field.size(), kAnnotationWidth);
    // 30 numbers take 149 characters; the 31st would be cut in two.
    EXPECT_EQ(TrimField(field), meanings.substr(0, 149));
    EXPECT_EQ(AnnotationField("12 34"), PadField("12 34", kAnnotationWidth));
    // Exactly 150 characters fit; one more drops the last number.
    const std::string exact = meanings.substr(0, 144) + " 77777";
    EXPECT_EQ(TrimField(AnnotationField(exact)), exact);
    // One more byte makes 151, so the last number would straddle the limit and is cut away,
    // leaving the first 144 bytes.
    EXPECT_EQ(TrimField(AnnotationField(exact + "7")), meanings.substr(0, 144));
}

} // namespace
} // namespace velunia
