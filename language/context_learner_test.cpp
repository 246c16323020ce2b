#include "language/context_learner.h"

#include "language/test_utf8.h"

#include <gtest/gtest.h>

namespace velunia::language {
namespace {

std::vector<DictionaryRecord> Dictionary() {
    return {{"ca", "ca", "#adv"},
            {"ca", "că", "#conj"},
            {"sa", "să", "#conj"},
            {"fisier", "fişier", "#sub/n/sg/nea"},
            {"sterge", "şterge", "#vrb/inf/prz/p3/sg"}};
}

TEST(ContextLearner, LearnsCasesThatCorrectTheDefault) {
    LearnOptions options;
    options.plainWeight = 1;
    ContextLearner learner(Dictionary(), options);
    std::string corpus;
    for (int i = 0; i < 6; ++i)
        corpus += U8(u8"Ştiu că merge. Merge ca un fişier.\n");
    for (int i = 0; i < 4; ++i)
        corpus += U8(u8"Cred că şterge tot\n");
    for (int i = 0; i < 3; ++i)
        corpus += U8(u8"Merge ca vântul\n");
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
    EXPECT_EQ(report.learnedCorrect,
              19); // "ca" before "un" / "vantul" vs "că" after "stiu" / "cred"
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
    LearnOptions options; // plain words weigh more
    options.minLineWords = 0;
    ContextLearner learner(Dictionary(), options);
    learner.AddLines(U8(u8"ştiu că\nştiu că\nştiu că\nmerge ca\nmerge ca\n"));
    LearnReport report;
    const auto entries = learner.Learn(report);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].defaultForm, "ca"); // 2 x 2 against 3
    ASSERT_EQ(entries[0].cases.size(), 1u);
    EXPECT_EQ(entries[0].cases[0].form, "că");
    EXPECT_EQ(entries[0].gain, 3);
}

TEST(ContextLearner, WordListsJoinNeighboursTooRareAlone) {
    // Four different modal verbs come before the infinitive, each once: only
    // as one list do they make a case. A list that names a phrase also holds
    // wherever that phrase is found on the side, which the learner does not
    // see: it is not offered; naming a list changes nothing.
    const struct {
        const char* lists;
        const char* left; // the case learned; "" none
    } rows[] = {
        {"# a comment line\n602 pot poti, puteti vei $601\n12 un fisier\n", "<$602"},
        {"602 pot poti, puteti vei $12\n12 un fisier\n", ""},
    };
    for (const auto& row : rows) {
        LearnOptions options;
        options.plainWeight = 1;
        ContextLearner learner({{"muta", "muta", "#vrb/inf"}, {"muta", "mută", "#vrb/prz/p3/sg"}},
                               options);
        learner.SetWordLists(row.lists);
        std::string corpus;
        for (int i = 0; i < 6; ++i)
            corpus += U8(u8"Ea mută fişierul\n");
        for (const char8_t* modal : {u8"Pot", u8"Poţi", u8"Puteţi", u8"Vei"})
            corpus += U8(modal) + U8(u8" muta fişierul\n");
        learner.AddLines(corpus);
        LearnReport report;
        const auto entries = learner.Learn(report);
        ASSERT_EQ(entries.size(), *row.left ? 1u : 0u) << row.lists;
        if (!*row.left) continue;
        EXPECT_EQ(entries[0].defaultForm, "mută");
        ASSERT_EQ(entries[0].cases.size(), 1u);
        EXPECT_EQ(entries[0].cases[0].form, "muta");
        EXPECT_EQ(entries[0].cases[0].left, row.left);
    }
}

TEST(ContextLearner, WordsBeforeTheWordAreSeenAsRestored) {
    // Restoration reads "sa" before "ca" as already rewritten to "să", which
    // has no candidates and so no class: the case must say "<să".
    LearnOptions options;
    options.plainWeight = 1;
    ContextLearner learner(Dictionary(), options);
    std::string corpus;
    for (int i = 0; i < 4; ++i)
        corpus += U8(u8"mereu să ca el\n");
    for (int i = 0; i < 6; ++i)
        corpus += U8(u8"cred că el vine\n");
    learner.AddLines(corpus);
    LearnReport report;
    const auto entries = learner.Learn(report);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].defaultForm, "că");
    ASSERT_EQ(entries[0].cases.size(), 1u);
    EXPECT_EQ(entries[0].cases[0].form, "ca");
    EXPECT_EQ(entries[0].cases[0].left, "<să");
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
    LearnOptions options;
    options.minLineWords = 0;
    ContextLearner learner(Dictionary(), options);
    std::string corpus;
    // "ştiu" stands before the full stop: a left-word case must not use it.
    for (int i = 0; i < 5; ++i)
        corpus += U8(u8"ştiu. ca un\nştiu că\n");
    learner.AddLines(corpus);
    LearnReport report;
    for (const ContextEntryDraft& e : learner.Learn(report))
        for (const ContextCase& c : e.cases)
            if (c.form == "ca") {
                EXPECT_EQ(c.left.find("stiu"), std::string::npos) << c.left;
            }
}

TEST(ContextLearner, LabelsAndChanceWordsAreNotLearnedFrom) {
    // Two-word labels say "că"; only sentences count.
    std::string labels;
    for (int i = 0; i < 9; ++i)
        labels += U8(u8"ştiu că\n");
    for (int i = 0; i < 4; ++i)
        labels += U8(u8"merge ca un fişier\n");
    ContextLearner learner(Dictionary(), LearnOptions{});
    learner.AddLines(labels);
    LearnReport report;
    learner.Learn(report);
    EXPECT_EQ(report.ambiguousWords, 4);
    EXPECT_EQ(report.defaultCorrect, 4);

    // "tot" somewhere to the right goes with "că" a few times: too few for a
    // word anywhere on a side, enough for the word right after.
    const struct {
        int repeats;
        bool distantCase;
    } rows[] = {{5, false}, {25, true}};
    for (const auto& row : rows) {
        std::string corpus;
        for (int i = 0; i < 6 * row.repeats; ++i)
            corpus += U8(u8"merge ca un fişier\n");
        for (int i = 0; i < row.repeats; ++i)
            corpus += U8(u8"cred că el vrea tot\n");
        for (int i = 0; i < row.repeats; ++i)
            corpus += U8(u8"zic că ea are tot\n");
        ContextLearner distant(Dictionary(), LearnOptions{});
        distant.AddLines(corpus);
        const auto entries = distant.Learn(report);
        ASSERT_EQ(entries.size(), 1u) << row.repeats;
        bool found = false;
        for (const ContextCase& c : entries[0].cases)
            found |= c.right == "tot";
        EXPECT_EQ(found, row.distantCase) << row.repeats;
    }
}

} // namespace
} // namespace velunia::language
