#include "language/context_learner.h"

#include "language/test_utf8.h"

#include <gtest/gtest.h>

namespace velunia::language {
namespace {

std::vector<DictionaryRecord> Dictionary() {
    return {{"ca", "ca", "#adv"}, {"ca", "că", "#conj"}, {"sa", "să", "#conj"},
            {"fisier", "fişier", "#sub/n/sg/nea"}, {"sterge", "şterge", "#vrb/inf/prz/p3/sg"}};
}

TEST(ContextLearner, LearnsCasesThatCorrectTheDefault) {
    LearnOptions options;
    options.plainWeight = 1;
    ContextLearner learner(Dictionary(), options);
    std::string corpus;
    for (int i = 0; i < 6; ++i) corpus += U8(u8"Ştiu că merge. Merge ca un fişier.\n");
    for (int i = 0; i < 4; ++i) corpus += U8(u8"Cred că şterge tot\n");
    for (int i = 0; i < 3; ++i) corpus += U8(u8"Merge ca vântul\n");
    learner.AddLines(corpus);
    LearnReport report;
    const auto entries = learner.Learn(report);
    ASSERT_EQ(entries.size(), 1u); // only "ca" has two spellings
    const ContextEntryDraft& ca = entries[0];
    EXPECT_EQ(ca.key, "ca");
    EXPECT_EQ(ca.occurrences, 19);
    EXPECT_EQ(ca.defaultForm, "că"); // 10 against 9
    ASSERT_FALSE(ca.cases.empty());
    EXPECT_EQ(ca.cases[0].form, "ca");
    EXPECT_EQ(report.ambiguousWords, 19);
    EXPECT_EQ(report.defaultCorrect, 10);
    EXPECT_EQ(report.learnedCorrect, 19); // "ca" before "un" / "vantul" vs "că" after "stiu" / "cred"
    EXPECT_LE(ca.cases.size(), kMaxContextCases);

    const std::string lines = FormatContextLines(entries);
    EXPECT_EQ(lines.substr(0, lines.find('\n')), "ca (că)");
    // Every case line is "key left (form) right" with the key first.
    std::size_t n = 0, start = 0;
    while (start < lines.size()) {
        const std::size_t end = lines.find('\n', start);
        const std::string line = lines.substr(start, end - start);
        EXPECT_EQ(line.substr(0, 3), "ca ");
        EXPECT_NE(line.find('('), std::string::npos);
        start = end + 1;
        ++n;
    }
    EXPECT_EQ(n, ca.cases.size() + 1);
}

TEST(ContextLearner, PlainWordsWeighMoreForTheDefault) {
    ContextLearner learner(Dictionary(), LearnOptions{}); // plain words weigh double
    learner.AddLines(U8(u8"ştiu că\nştiu că\nştiu că\nmerge ca\nmerge ca\n"));
    LearnReport report;
    const auto entries = learner.Learn(report);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].defaultForm, "ca"); // 2 x 2 against 3
    ASSERT_EQ(entries[0].cases.size(), 1u);
    EXPECT_EQ(entries[0].cases[0].form, "că");
    EXPECT_EQ(entries[0].gain, 3);
}

TEST(ContextLearner, RespectsTheTableLimitsAndSkipsUnknownSpellings) {
    LearnOptions options;
    options.maxEntries = 0;
    ContextLearner learner(Dictionary(), options);
    learner.AddLines(U8(u8"ştiu cà ca\nca că ca că ca că\n"));
    LearnReport report;
    EXPECT_TRUE(learner.Learn(report).empty());
    EXPECT_EQ(report.entries, 0u);
    EXPECT_EQ(report.ambiguousWords, 7);
}

TEST(ContextLearner, WindowStopsAtTheSentenceStart) {
    ContextLearner learner(Dictionary(), LearnOptions{});
    std::string corpus;
    // "ştiu" stands before the full stop: a left-word case must not use it.
    for (int i = 0; i < 5; ++i) corpus += U8(u8"ştiu. ca un\nştiu că\n");
    learner.AddLines(corpus);
    LearnReport report;
    for (const ContextEntryDraft& e : learner.Learn(report))
        for (const ContextCase& c : e.cases)
            if (c.form == "ca") {
                EXPECT_EQ(c.left.find("stiu"), std::string::npos) << c.left;
            }
}

} // namespace
} // namespace velunia::language
