/*
 * Table tests of the phone-splitting and junction-naming contract: where digraphs split, including
 * the rule that a first-phone digraph needs a third letter; the doubling of the first and last
 * phones in junction names; and which strings have the shape of a junction name.
 */
#include "speech/junction_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velunia {
namespace {

// Builds every junction name of a word, one for each pair of neighbouring phones; a word of zero
// or one phone gives no names.
std::vector<std::string> AllJunctions(const std::string& word) {
    const std::vector<PhoneSpan> phones = SplitPhones(word);
    std::vector<std::string> names;
    for (std::size_t j = 0; j + 1 < phones.size(); ++j)
        names.push_back(JunctionName(word, phones, j));
    return names;
}

TEST(SplitPhones, DigraphsAndTheShortWordRule) {
    struct Row {
        std::string word;
        std::vector<std::string> phones;
    };
    // In "real" the prefix table marks the "ea" at position 2 as two phones, while "rea" is too
    // short for that prefix and keeps "ea" whole. "ochii" shows "ch" taken as a later phone.
    const std::vector<Row> rows = {
        {"casa", {"c", "a", "s", "a"}},
        {"ceas", {"ce", "a", "s"}},
        {"ce", {"c", "e"}}, // a first-phone digraph needs a third letter
        {"cea", {"ce", "a"}},
        {"face", {"f", "a", "ce"}},
        {"real", {"r", "e", "a", "l"}},
        {"rea", {"r", "ea"}},
        {"ochii", {"o", "ch", "i", "i"}},
        {"o", {"o"}},
        {"", {}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> phones;
        for (const PhoneSpan& p : SplitPhones(row.word))
            phones.push_back(row.word.substr(p.start, p.length));
        EXPECT_EQ(phones, row.phones) << row.word;
    }
}

TEST(JunctionName, DoublesTheFirstAndLastPhones) {
    EXPECT_EQ(AllJunctions("casa"), (std::vector<std::string>{"cc-a", "a-s", "s-aa"}));
    EXPECT_EQ(AllJunctions("la"), (std::vector<std::string>{"ll-aa"}));
    EXPECT_EQ(AllJunctions("ce"), (std::vector<std::string>{"cc-ee"}));
    // "ceea" splits into "ce" and "ea", so its one junction doubles both digraphs.
    EXPECT_EQ(AllJunctions("ceea"), (std::vector<std::string>{"cece-eaea"}));
    EXPECT_EQ(AllJunctions("o"), (std::vector<std::string>{}));
}

TEST(LooksLikeJunctionName, SidesArePhonesOrDoubledPhones) {
    struct Row {
        std::string name;
        bool junction;
    };
    // "s-au" fails because "au" is neither a phone nor a doubled phone; "nu-i" and "pauza-250ms"
    // fail on their left sides; "ce-a" passes because "ce" is a digraph on its own.
    const std::vector<Row> rows = {
        {"s-a", true},          {"cc-a", true},  {"s-aa", true},  {"cece-eaea", true},
        {"r-gege1", true},      {"i-a", true},   {"s-au", false}, {"nu-i", false},
        {"pauza-250ms", false}, {"casa", false}, {"-a", false},   {"a-", false},
        {"a-b-c", false},       {"ab-c", false}, {"ce-a", true},  {"ceea-a", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LooksLikeJunctionName(row.name), row.junction) << row.name;
}

} // namespace
} // namespace velunia
