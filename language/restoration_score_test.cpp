/*
 * Checks AddLine's counters, confusion map and TopConfusions on hand-counted lines, and that
 * misaligned lines are left unscored.
 */
#include "language/restoration_score.h"

#include <gtest/gtest.h>

namespace velunia::language {
namespace {

// Of nine words, ştergi, fişierul, apoi, să and meargă stay right, while Să, şi, casa and Ca
// change, giving four distinct confusions counted once each.
TEST(RestorationScore, CountsRightWrongAndSpoiledWords) {
    RestorationScore score;
    score.AddLine("Să ştergi fişierul şi apoi casa", "Sa ştergi fişierul si apoi casă");
    score.AddLine("Ca să meargă", "Că să meargă");
    EXPECT_EQ(score.lines, 2u);
    EXPECT_EQ(score.words, 9u);
    EXPECT_EQ(score.correct, 5u);
    EXPECT_EQ(score.diacriticWords, 6u); // Să ştergi fişierul şi să meargă
    EXPECT_EQ(score.diacriticCorrect, 4u);
    EXPECT_EQ(score.plainWords, 3u);   // apoi casa Ca
    EXPECT_EQ(score.plainSpoiled, 2u); // casa->casă, Ca->Că
    EXPECT_NEAR(score.Accuracy(), 5.0 / 9.0, 1e-9);
    const auto top = score.TopConfusions(10);
    ASSERT_EQ(top.size(), 4u);
    EXPECT_EQ(top[0].second, 1u);
    EXPECT_EQ(score.confusions.at({"să", "sa"}), 1u);
    EXPECT_EQ(score.confusions.at({"ca", "că"}), 1u);
}

// One line adds a word and the other replaces one; both are rejected, so no word is scored and the
// shares come out 0.0.
TEST(RestorationScore, LinesWithOtherWordsAreNotScored) {
    RestorationScore score;
    score.AddLine("unu doi", "unu doi trei");
    score.AddLine("unu doi", "unu trei");
    EXPECT_EQ(score.mismatchedLines, 2u);
    EXPECT_EQ(score.words, 0u);
    EXPECT_EQ(score.Accuracy(), 0.0);
    EXPECT_TRUE(score.TopConfusions(5).empty());
}

} // namespace
} // namespace velunia::language
