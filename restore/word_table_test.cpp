/*
 * Checks AnnotatedWordTable and AppendClassTags through their public calls. The Tags helper trims
 * each padded tag, so expectations read as plain strings.
 */
#include "restore/word_table.h"

#include <gtest/gtest.h>

#include "text/fixed_field.h"

namespace velunia {
namespace {

std::vector<std::string> Tags(const WordTable& t, int k) {
    std::vector<std::string> out;
    for (const std::string& tag : t.Tags(k))
        out.emplace_back(TrimField(tag));
    return out;
}

TEST(AnnotatedWordTable, WordsTagsAndTheCurrentWord) {
    // Traced: "pe," becomes word 1 with tag "#prep"; "(sa)" is word 2, the current one, with no
    // tags; "masa" is word 3 with two tags; "mea." is word 4 and takes "#pron" across the double
    // blank; "ok" is word 5.
    const AnnotatedWordTable t(" pe, #prep, (sa), masa, #sub/f/sg, #vrb/ind, mea.  #pron? ok");
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t.Word(1), PadField("pe", 24));
    EXPECT_EQ(t.Word(5), PadField("ok", 24));
    EXPECT_EQ(t.Word(2), PadField("(sa)", 24)); // keeps its parentheses
    EXPECT_EQ(t.current(), 2);
    EXPECT_EQ(Tags(t, 1), (std::vector<std::string>{"#prep"}));
    EXPECT_TRUE(Tags(t, 2).empty());
    EXPECT_EQ(Tags(t, 3), (std::vector<std::string>{"#sub/f/sg", "#vrb/ind"}));
    EXPECT_EQ(Tags(t, 4), (std::vector<std::string>{"#pron"}));
    EXPECT_EQ(t.Word(0), "");
    EXPECT_EQ(t.Word(6), "");
    EXPECT_TRUE(t.Tags(9).empty());
}

TEST(AnnotatedWordTable, LimitsOfTagsWidthsAndText) {
    // The word is 36 characters and is cut to 24; the 12 tags after it are cut to the first 10.
    std::string text = " cuvant" + std::string(30, 'x') + ",";
    for (int i = 0; i < 12; ++i)
        text += " #t" + std::to_string(i) + ",";
    const AnnotatedWordTable t(text);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t.Word(1).size(), 24u);
    EXPECT_EQ(t.Tags(1).size(), kTableMaxTags);
    EXPECT_EQ(t.current(), 0);

    // A tag before any word has no word to go to; text past 15000 is not read.
    const AnnotatedWordTable u("#orfan " + std::string(15000, 'a') + " b");
    EXPECT_EQ(u.size(), 1);
    EXPECT_TRUE(u.Tags(1).empty());
    EXPECT_EQ(AnnotatedWordTable("").size(), 0);
    // Tokens of punctuation only are dropped, so no entry is made.
    EXPECT_EQ(AnnotatedWordTable(" , . ?").size(), 0);
}

TEST(ClassTags, EveryTokenOfAClassFieldIsATag) {
    std::vector<std::string> tags;
    AppendClassTags("#vrb/inf #aux", tags);
    AppendClassTags("#sub.", tags);
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(TrimField(tags[0]), "#vrb/inf");
    EXPECT_EQ(TrimField(tags[1]), "#aux");
    EXPECT_EQ(TrimField(tags[2]), "#sub");
}

} // namespace
} // namespace velunia
