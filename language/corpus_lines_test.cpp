/*
 * Checks LineJudge's verdicts against a small form table, and that held-out lines follow the hash
 * share: none at 0, all at 100, about a tenth at 10.
 */
#include "language/corpus_lines.h"

#include "language/form_table.h"
#include "language/test_utf8.h"

#include <gtest/gtest.h>

namespace velunia::language {
namespace {

TEST(CorpusLines, JudgesLines) {
    FormTable forms;
    forms.AddSpellingForms(U8(u8"fişierul\nnu\npoate\nfi\ndeschis\nsă\nsa\nîncă\nacum\n"));
    const LineJudge judge(forms);
    struct Row {
        const char* line;
        LineVerdict verdict;
    };
    // In the row with "in", three of four letter words are known, and 30 is not below 28, so the
    // line passes; "12 34" has no all-letter words, so it counts zero.
    const Row rows[] = {
        {"Fişierul nu poate fi deschis.", LineVerdict::kGood},
        {"Fisierul nu poate fi deschis.", LineVerdict::kMissingDiacritic}, // typed without them
        {"Nu poate fi deschis încă", LineVerdict::kGood},
        {"sînt acum deschis", LineVerdict::kMissingDiacritic}, // old spelling
        {"The file cannot be opened", LineVerdict::kNotRomanian},
        {"deschis in fişierul acum", LineVerdict::kGood},
        {"deschis in the fişierul acum", LineVerdict::kNotRomanian}, // an English word
        {"Deschis", LineVerdict::kTooFewWords},
        {"12 34", LineVerdict::kTooFewWords},
    };
    for (const Row& r : rows)
        EXPECT_EQ(judge.Judge(r.line), r.verdict) << r.line;
}

TEST(CorpusLines, HeldOutLinesAreStable) {
    // With no bytes the loop never runs, so the hash is its starting value.
    EXPECT_EQ(LineHash(""), 14695981039346656037ULL);
    EXPECT_EQ(LineHash("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_FALSE(IsHeldOut("orice", 0));
    EXPECT_TRUE(IsHeldOut("orice", 100));
    int held = 0;
    for (int i = 0; i < 1000; ++i)
        held += IsHeldOut("linia " + std::to_string(i), 10);
    EXPECT_GT(held, 60);
    EXPECT_LT(held, 140);
}

} // namespace
} // namespace velunia::language
