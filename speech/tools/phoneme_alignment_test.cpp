/*
 * Tests AlignLetters on made-up phoneme runs. The runs cover one-to-one words, two-letter
 * spellings, "x", silent and inserted phonemes, odd readings and empty input. They check both
 * costs and sample spans.
 */
#include "speech/tools/phoneme_alignment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velunia::voice {
namespace {

// Phonemes of 100 samples each, from sample 1000.
std::vector<PhonemeSpan> Phonemes(const std::vector<std::string>& names) {
    // Each phoneme is 100 samples long, so span boundaries fall on whole hundreds from 1000.
    std::vector<PhonemeSpan> spans;
    std::size_t at = 1000;
    for (const std::string& n : names) {
        spans.push_back({n, at, at + 100});
        at += 100;
    }
    return spans;
}

std::vector<std::pair<std::size_t, std::size_t>> Spans(const Alignment& a) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (const LetterSpan& s : a.letters)
        spans.push_back({s.start, s.end});
    return spans;
}

using SpanList = std::vector<std::pair<std::size_t, std::size_t>>;

TEST(AlignLetters, OneLetterOnePhoneme) {
    const Alignment a = AlignLetters("casa", Phonemes({"k", "a", "s", "a"}));
    // Every letter spells its phoneme, so no move costs anything.
    EXPECT_EQ(a.cost, 0);
    EXPECT_EQ(Spans(a), (SpanList{{1000, 1100}, {1100, 1200}, {1200, 1300}, {1300, 1400}}));
}

TEST(AlignLetters, TwoLettersShareOnePhonemeHalfAndHalf) {
    // "ceas": c -> tS, "ea" -> one diphthong.
    const Alignment a = AlignLetters("ceas", Phonemes({"tS", "ea", "s"}));
    EXPECT_EQ(a.cost, 0);
    EXPECT_EQ(Spans(a), (SpanList{{1000, 1100}, {1100, 1150}, {1150, 1200}, {1200, 1300}}));
    // "ochi": "ch" -> k.
    EXPECT_EQ(AlignLetters("ochi", Phonemes({"o", "k", "I^"})).cost, 0);
}

TEST(AlignLetters, LetterWithTwoPhonemesAndSilentLetters) {
    const Alignment x = AlignLetters("xa", Phonemes({"k", "s", "a"}));
    EXPECT_EQ(x.cost, 0);
    // "x" takes both "k" and "s", 1000 to 1200.
    EXPECT_EQ(Spans(x), (SpanList{{1000, 1200}, {1200, 1300}}));
    // "ciorbă": the "i" is not heard.
    const Alignment c = AlignLetters("ciorbă", Phonemes({"tS", "o", "r", "b", "@"}));
    // c→tS 0, silent "i" after "c" 0.3, the rest 0: total 0.3.
    EXPECT_LT(c.cost, 0.5);
    EXPECT_EQ(c.letters[1].start, c.letters[1].end);
    // "c" ends at 1100, so the silent "i" sits there with zero length.
    EXPECT_EQ(c.letters[1].start, 1100u);
}

TEST(AlignLetters, InsertedPhonemesBelongToTheLetterBefore) {
    // A short vowel between "d" and "r", and a palatal mark.
    const Alignment a = AlignLetters("dr", Phonemes({"d", "@-", "r"}));
    EXPECT_LT(a.cost, 0.5);
    // "@-" is a filler at 0.1 and is added to "d", which then runs to 1200.
    EXPECT_EQ(Spans(a), (SpanList{{1000, 1200}, {1200, 1300}}));
    const Alignment first = AlignLetters("a", Phonemes({";", "a"}));
    // The palatal mark comes before the only letter, so "a" starts at its start.
    EXPECT_EQ(Spans(first), (SpanList{{1000, 1200}}));
}

TEST(AlignLetters, StrangePronunciationsCostMore) {
    const double good = AlignLetters("pdf", Phonemes({"p", "d", "f"})).cost;
    const double letters = AlignLetters("pdf", Phonemes({"p", "e", "d", "e", "f", "e"})).cost;
    const double wrong = AlignLetters("casa", Phonemes({"m", "i", "n", "e"})).cost;
    EXPECT_EQ(good, 0);
    EXPECT_GT(letters, good);
    // Four like-for-like substitutions at 1.0 each make 4.0.
    EXPECT_GT(wrong, 3);
    // Letter names add vowels but change no letter; another word does.
    EXPECT_EQ(AlignLetters("pdf", Phonemes({"p", "e", "d", "e", "f", "e"})).substitutions, 0u);
    EXPECT_EQ(AlignLetters("casa", Phonemes({"m", "i", "n", "e"})).substitutions, 4u);
}

TEST(AlignLetters, EmptyInputs) {
    EXPECT_TRUE(AlignLetters("", Phonemes({"a"})).letters.empty());
    // With no phonemes both letters are silent at 1.5 each and get zero-length spans at 0.
    const Alignment a = AlignLetters("ab", {});
    ASSERT_EQ(a.letters.size(), 2u);
    EXPECT_EQ(a.letters[0].start, a.letters[0].end);
}

} // namespace
} // namespace velunia::voice
