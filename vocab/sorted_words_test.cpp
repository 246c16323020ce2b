/*
 * Tests the sorted word arrays. WordArrayFind is checked for found positions, insertion points and
 * bad arguments on five 4-byte entries. Insert and delete run against 16 bytes of storage, which
 * holds exactly four entries.
 */
#include "vocab/sorted_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velunia {
namespace {

// Packs the words end to end, each cut or blank-padded to `width`.
std::string Entries(std::initializer_list<const char*> words, std::size_t width = 4) {
    std::string out;
    for (const char* w : words) {
        std::string e(w);
        e.resize(width, ' ');
        out += e;
    }
    return out;
}

TEST(WordArrayFind, FoundPositionsAndInsertionPoints) {
    const std::string a = Entries({"ANA", "CAS", "CASA", "CASE", "ZZ"});
    const struct {
        const char* key;
        int compare;
        std::int32_t expected;
    } cases[] = {
        {"ANA", 4, 1},   {"CASA", 4, 3},  {"ZZ", 4, 5},  {"AAA", 4, -1}, {"B", 4, -2},
        {"CASB", 4, -4}, {"ZZZ", 4, -6},  {"CAS", 3, 2}, // first of the equal prefixes
        {"CAT", 3, -5},  {"\xE3", 1, -6},                // bytes compare unsigned
    };
    // A key that sorts after ZZ gets -6, a position past the last entry.
    for (const auto& c : cases) {
        EXPECT_EQ(WordArrayFind(a, 4, c.compare, 5, c.key), c.expected)
            << c.key << "/" << c.compare;
    }
    // With count 0, every key's insertion point is -1.
    EXPECT_EQ(WordArrayFind(a, 4, 4, 0, "ANA"), -1);
    EXPECT_EQ(WordArrayFind(a, 513, 4, 1, "ANA"), 0);
    EXPECT_EQ(WordArrayFind(a, 4, 5, 5, "ANA"), 0);
    EXPECT_EQ(WordArrayFind(a, 4, 0, 5, "ANA"), 0);
    // A count larger than the storage is held to what is there.
    EXPECT_EQ(WordArrayFind(a, 4, 4, 1000, "ZZZ"), -6);
}

TEST(WordArrayInsertDelete, KeepOrderAndRefuseBadPositions) {
    // Filled with # to show that each slot's bytes are all overwritten, by the entry or its
    // blanks.
    std::string storage(4 * 4, '#');
    std::int32_t count = 0;
    EXPECT_EQ(WordArrayInsert(storage, 4, count, 1, "MM"), WordArrayStatus::kOk);
    EXPECT_EQ(WordArrayInsert(storage, 4, count, 1, "AA"), WordArrayStatus::kOk);
    EXPECT_EQ(WordArrayInsert(storage, 4, count, 3, "ZZZZZZ"), WordArrayStatus::kOk); // cut to 4
    // With count 3, the valid positions run from 1 to 4.
    EXPECT_EQ(WordArrayInsert(storage, 4, count, 5, "XX"), WordArrayStatus::kFailed);
    EXPECT_EQ(WordArrayInsert(storage, 4, count, 0, "XX"), WordArrayStatus::kFailed);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(storage.substr(0, 12), "AA  MM  ZZZZ");
    EXPECT_EQ(WordArrayInsert(storage, 4, count, 2, "BB"), WordArrayStatus::kOk);
    // Four entries fill the 16 bytes, so even a valid position is refused.
    EXPECT_EQ(WordArrayInsert(storage, 4, count, 1, "00"), WordArrayStatus::kFailed) << "full";
    EXPECT_EQ(storage, "AA  BB  MM  ZZZZ");

    EXPECT_EQ(WordArrayDelete(storage, 4, count, 2), WordArrayStatus::kOk);
    EXPECT_EQ(WordArrayDelete(storage, 4, count, 0), WordArrayStatus::kFailed);
    // After the delete the count is 3, so position 4 is out of range.
    EXPECT_EQ(WordArrayDelete(storage, 4, count, 4), WordArrayStatus::kFailed);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(storage.substr(0, 12), "AA  MM  ZZZZ");
    EXPECT_STREQ(WordArrayStatusName(WordArrayStatus::kFailed), "kFailed");
}

} // namespace
} // namespace velunia
