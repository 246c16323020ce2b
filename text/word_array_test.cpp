/*
 * Checks WordArray with M = 3 and width 5. Short words are blank-padded and long ones cut to five
 * bytes, and an empty word becomes five blanks. A fourth Add is refused, out-of-range reads are
 * empty, and Clear restores the room. An array with M = 0 refuses every Add.
 */
#include "text/word_array.h"

#include <gtest/gtest.h>

namespace velunia {
namespace {

TEST(WordArray, StoresPaddedOrCutFields) {
    WordArray words(3, 5);
    EXPECT_TRUE(words.empty());
    EXPECT_TRUE(words.Add("ab"));
    EXPECT_TRUE(words.Add("abcdefg"));
    EXPECT_TRUE(words.Add(""));
    EXPECT_EQ(words.Field(0), "ab   ");
    EXPECT_EQ(words.Field(1), "abcde");
    EXPECT_EQ(words.Field(2), "     ");
    EXPECT_EQ(words.Word(0), "ab");
    EXPECT_EQ(words.Word(2), "");
    EXPECT_TRUE(words.full());
    EXPECT_EQ(words.room(), 0u);

    // Full: refused, nothing changes.
    EXPECT_FALSE(words.Add("x"));
    EXPECT_EQ(words.size(), 3u);

    // Out of range reads are empty, not a crash.
    EXPECT_EQ(words.Field(3), "");
    EXPECT_EQ(words.Word(1000), "");

    words.Clear();
    EXPECT_EQ(words.size(), 0u);
    EXPECT_EQ(words.room(), 3u);
}

TEST(WordArray, ZeroMaxWordsIsAlwaysFull) {
    WordArray words(0, 24);
    EXPECT_TRUE(words.full());
    EXPECT_FALSE(words.Add("a"));
    EXPECT_TRUE(words.fields().empty());
}

} // namespace
} // namespace velunia
