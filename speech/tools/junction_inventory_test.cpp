/*
 * Tests how the inventory is filled. They check that every junction is found and that carriers are
 * ranked and cut to three. They also check simplification, hyphen removal, and that pauses and
 * unread numerals are left out.
 */
#include "speech/tools/junction_inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velunia::voice {
namespace {

TEST(JunctionInventory, CollectsEveryJunctionWithItsBestCarriers) {
    JunctionInventory inventory;
    // Upper- and lower-case "casa" count as one word, and the numeral "2" is read as a word.
    inventory.AddText("Casa, casa! La 2 case.", 0);
    const auto& j = inventory.junctions();
    for (const char* name : {"cc-a", "a-s", "s-aa", "ll-aa", "dd-o", "o-ii", "s-ee"})
        EXPECT_EQ(j.count(name), 1u) << name;
    // "casa" appears twice but is kept once, so "a-s" has only two carriers.
    EXPECT_EQ(j.at("a-s").size(), 2u); // "casa" and "case", each once
    EXPECT_EQ(j.at("a-s")[0].word, "casa");
    // "a-s" is the second junction of "casa", after "cc-a".
    EXPECT_EQ(j.at("a-s")[0].junction, 1u);
}

TEST(JunctionInventory, PrefersLowerRanksThenShorterWordsAndKeepsThree) {
    JunctionInventory inventory;
    // Ranks: "amasaaa" 2007, then "amasaa" 2006 and "amasa" 2005. "amas" 4 and "amase" 5 come in
    // with base 0, and each pushes out the worst one, leaving 4, 5 and 2005.
    inventory.AddText("amasaaa", 2000);
    inventory.AddText("amasaa amasa", 2000);
    inventory.AddText("amas", 0);
    inventory.AddText("amase", 0);
    const auto& carriers = inventory.junctions().at("m-a");
    ASSERT_EQ(carriers.size(), JunctionInventory::kCarriersPerName);
    EXPECT_EQ(carriers[0].word, "amas");
    EXPECT_EQ(carriers[1].word, "amase");
    EXPECT_EQ(carriers[2].word, "amasa"); // the longer words fell out
    EXPECT_EQ(carriers[0].junction, 1u);
}

TEST(JunctionInventory, WordsAreSimplifiedAndLoseTheirHyphens) {
    JunctionInventory inventory;
    inventory.AddText("s-a photo", 0);
    const auto& j = inventory.junctions();
    EXPECT_EQ(j.count("ss-aa"), 1u);
    EXPECT_EQ(j.count("ff-o"), 1u);
    EXPECT_EQ(j.count("pp-h"), 0u);
}

TEST(JunctionInventory, PausesAndUnreadNumeralsHaveNoJunctions) {
    JunctionInventory inventory;
    std::string many_words;
    for (int i = 0; i < 295; ++i)
        many_words += "la "; // 300 words with the numeral
    // Only "la" yields a junction. The line break and the long numeral add none.
    inventory.AddText("a\r\nb " + many_words + "12345", 0);
    EXPECT_EQ(inventory.junctions().size(), 1u); // only "ll-aa"
    EXPECT_FALSE(IsSpokenWord("pauza-250ms"));
    EXPECT_FALSE(IsSpokenWord("12"));
    EXPECT_TRUE(IsSpokenWord("s-a"));
}

TEST(WordCounts, CountsWordsAsTheFrontEndSeesThem) {
    // The line break gives the pause marker, which is not counted, and "2" is counted as its
    // spoken word "doi".
    const auto counts = WordCounts({"Programul porneşte. Programul!\r\n", "s-a photo 2"});
    EXPECT_EQ(counts.count("pauza-250ms"), 0u);
    EXPECT_EQ(counts.at("programul"), 2u);
    EXPECT_EQ(counts.at("s-a"), 1u);
    EXPECT_EQ(counts.at("foto"), 1u);
    EXPECT_EQ(counts.at("doi"), 1u);
}

} // namespace
} // namespace velunia::voice
