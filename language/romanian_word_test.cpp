/*
 * Tests lower-casing, dictionary keys, the diacritic flag and line splitting with sentence breaks.
 */
#include "language/romanian_word.h"

#include <gtest/gtest.h>

namespace velunia::language {
namespace {

TEST(RomanianWord, KeysAndLowerCase) {
    struct Row {
        const char* word;
        const char* lower;
        const char* key;
        bool diacritic;
    };
    const Row rows[] = {
        {"Ştiinţă", "ştiinţă", "stiinta", true},
        {"ÎNCĂ", "încă", "inca", true},
        {"Âr", "âr", "ar", true}, // Â is lowered too
        {"Dă-mi", "dă-mi", "da-mi", true},
        {"mp3", "mp3", "mp3", false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(LowerWord(r.word), r.lower) << r.word;
        EXPECT_EQ(WordKey(r.word), r.key) << r.word;
        EXPECT_EQ(HasDiacritic(r.word), r.diacritic) << r.word;
    }
}

TEST(RomanianWord, SplitsLikeRestoration) {
    // Hyphens at a word's edge are dropped. Breaks mark "Apoi" after '.' and "mp3" after '?',
    // while the final '!' has no following word to mark.
    const auto words = SplitLineWords("Dă-mi fişierul. Apoi -x a- b? mp3!");
    const char* expected[] = {"Dă-mi", "fişierul", "Apoi", "x", "a", "b", "mp3"};
    const bool breaks[] = {false, false, true, false, false, false, true};
    ASSERT_EQ(words.size(), std::size(expected));
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].text, expected[i]) << i;
        EXPECT_EQ(words[i].sentenceBreakBefore, breaks[i]) << i;
    }
}

// Lines made only of separators and punctuation give no tokens.
TEST(RomanianWord, EmptyAndSeparatorOnlyLines) {
    EXPECT_TRUE(SplitLineWords("").empty());
    EXPECT_TRUE(SplitLineWords(" -- ...?! ").empty());
}

} // namespace
} // namespace velunia::language
