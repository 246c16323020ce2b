/*
 * Tests the posting lists of a vocabulary file. Numbers are added, removed, compacted and merged
 * through the posting calls, then read back with PostingOpen and PostingNext. The tests also read
 * each word's raw blocks by key, so they can check the exact layout. Each word has an entry block,
 * number 1, which holds an 18-byte header, a marker and the most recent numbers. When block 1 is
 * full, the older numbers move to main blocks numbered from 2.
 */
#include "vocab/posting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "text/fixed_field.h"
#include "vocab/voc_hash.h"
#include "vocab/voc_scramble.h"
#include "vocab/voc_store.h"
#include "vocab/voc_test_support.h"

namespace velunia {
namespace {

class Postings : public ::testing::Test {
  protected:
    // Each test gets a new file in its own temporary directory. The index points at list 1, which
    // is the same list id Block uses to build keys.
    void SetUp() override {
        f_ = test::CreateAndOpen(dir_, "P.VOC", 500);
        index_.file = f_.h();
        index_.n = f_.n;
        index_.list_id = 1;
    }

    // Returns every number the reader yields, in order, and can also return the marker PostingOpen
    // reported. A read failure fails the test rather than silently shortening the list.
    std::vector<std::int32_t> All(const std::string& word, std::int32_t* marker = nullptr) {
        PostingReader reader;
        std::int32_t m = -1;
        // kNone is an answer too: a word without postings reads as empty.
        EXPECT_NE(PostingOpen(reader, index_, word, m), PostingStatus::kError) << word;
        if (marker != nullptr) *marker = m;
        std::vector<std::int32_t> out;
        for (std::int32_t r = PostingNext(reader); r != kPostingEnd; r = PostingNext(reader))
            out.push_back(r);
        EXPECT_FALSE(reader.failed());
        return out;
    }

    // The raw value of a block, or "" when absent.
    std::string Block(const std::string& word, int number) {
        // `value` goes in as the key. When VocRead finds it, `value` comes back as the whole
        // stored block, and its first 16 bytes are that key.
        std::string value = PostingKey(1, word, number);
        return VocRead(value, 16, f_.n, f_.h(), kVocHashText).status == VocStatus::kOk ? value : "";
    }

    // Decodes the little-endian 32-bit integers after the 18-byte header. The first is the marker
    // and the rest are postings.
    static std::vector<std::int32_t> Elements(const std::string& block) {
        std::vector<std::int32_t> out;
        for (std::size_t at = 18; at + 4 <= block.size(); at += 4) {
            out.push_back(static_cast<std::int32_t>(
                static_cast<std::uint8_t>(block[at]) |
                static_cast<std::uint8_t>(block[at + 1]) << 8 |
                static_cast<std::uint8_t>(block[at + 2]) << 16 |
                static_cast<std::uint32_t>(static_cast<std::uint8_t>(block[at + 3])) << 24));
        }
        return out;
    }

    ScopedTempDir dir_{"vocab"};
    test::OpenedVoc f_;
    VocIndex index_;
};

// With the flag set, 17 is both the marker and the only posting. After the 16-byte key come two
// zero bytes; byte 17 is the flag that main blocks follow.
TEST_F(Postings, EntryBlockLayout) {
    ASSERT_EQ(PostingAdd(index_, "ALFA", 17, true), PostingAddStatus::kOk);
    const std::string block = Block("ALFA", 1);
    ASSERT_EQ(block.size(), 26u); // 18 + 4 * (marker + one number)
    std::string word = PadField("ALFA", 12);
    VocScramble(word.data(), word.size());
    EXPECT_EQ(block.substr(0, 16), test::Int16Bytes(1) + word + test::Int16Bytes(1));
    EXPECT_EQ(block[16], 0);
    EXPECT_EQ(block[17], 0);
    EXPECT_EQ(Elements(block), (std::vector<std::int32_t>{17, 17}));
}

// Duplicates are dropped and the recent numbers stay sorted. Unflagged adds leave the marker at 0,
// and the reader reports the marker without yielding it.
TEST_F(Postings, AddKeepsRecentNumbersAscendingAndOnce) {
    for (std::int32_t r : {5, 3, 9, 3, 5})
        ASSERT_EQ(PostingAdd(index_, "W", r, false), PostingAddStatus::kOk);
    EXPECT_EQ(Elements(Block("W", 1)), (std::vector<std::int32_t>{0, 3, 5, 9}));
    std::int32_t marker = -1;
    EXPECT_EQ(All("W", &marker), (std::vector<std::int32_t>{3, 5, 9}));
    EXPECT_EQ(marker, 0);
    EXPECT_EQ(PostingAdd(index_, "W", 0, false), PostingAddStatus::kFailed)
        << "0 is never a posting";
}

// A full block 1 is 18 + 4 * 123 = 510 bytes: the marker plus 122 postings. The flagged add of 120
// (r = 60) sets the marker, and the marker survives compaction. The 123rd add, of 7, moves the 122
// older numbers to block 2 and leaves 7 alone in block 1, with the flag byte set. The reader still
// merges both into one ascending list.
TEST_F(Postings, The123rdPostingCompactsIntoMainBlocks) {
    std::vector<std::int32_t> expected;
    for (std::int32_t r = 1; r <= 122; ++r) {
        ASSERT_EQ(PostingAdd(index_, "CASA", r * 2, r == 60), PostingAddStatus::kOk);
        expected.push_back(r * 2);
    }
    ASSERT_EQ(Block("CASA", 1).size(), 510u) << "marker and 122 numbers fill block 1";
    EXPECT_EQ(Block("CASA", 2), "");
    EXPECT_EQ(All("CASA"), expected);

    ASSERT_EQ(PostingAdd(index_, "CASA", 7, false), PostingAddStatus::kOk);
    expected.insert(expected.begin() + 3, 7);
    std::int32_t marker = 0;
    EXPECT_EQ(All("CASA", &marker), expected);
    EXPECT_EQ(marker, 120);
    const std::string entry = Block("CASA", 1);
    EXPECT_EQ(entry[17], 1) << "main blocks follow";
    EXPECT_EQ(Elements(entry), (std::vector<std::int32_t>{120, 7}));
    const std::string main = Block("CASA", 2);
    EXPECT_EQ(main[17], 0);
    EXPECT_EQ(Elements(main).size(), 122u);
}

// The numbers 1000 to 1699 are added in a fixed shuffled order and must read back sorted. Main
// blocks are then walked from 2 until one is missing.
TEST_F(Postings, ManyPostingsInAnyOrderReadBackAscending) {
    std::vector<std::int32_t> numbers(700);
    std::iota(numbers.begin(), numbers.end(), 1000);
    std::mt19937 rng(99);
    std::shuffle(numbers.begin(), numbers.end(), rng);
    for (std::int32_t r : numbers)
        ASSERT_EQ(PostingAdd(index_, "=", r, false), PostingAddStatus::kOk);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(All("="), numbers);
    // Main blocks of 123 each but the last, ascending across blocks.
    std::int32_t previous = 0;
    for (int b = 2; !Block("=", b).empty(); ++b) {
        const std::string block = Block("=", b);
        const auto e = Elements(block);
        ASSERT_FALSE(e.empty());
        // A set flag means another main block follows, so only the last block may hold fewer than
        // 123 numbers.
        if (block[17] == 1) {
            EXPECT_EQ(e.size(), 123u);
        }
        EXPECT_TRUE(std::is_sorted(e.begin(), e.end()));
        EXPECT_GT(e.front(), previous);
        previous = e.back();
    }
}

// After 130 adds, 1 to 122 sit in block 2 and 123 to 130 sit in block 1. Removing the flagged 125
// also resets the marker to 0.
TEST_F(Postings, RemoveFromEitherStreamAndDeleteTheLastOne) {
    for (std::int32_t r = 1; r <= 130; ++r)
        ASSERT_EQ(PostingAdd(index_, "BETA", r, r == 125), PostingAddStatus::kOk);
    ASSERT_FALSE(Block("BETA", 2).empty());
    EXPECT_EQ(PostingRemove(index_, "BETA", 125), PostingStatus::kOk); // in block 1, and the marker
    EXPECT_EQ(PostingRemove(index_, "BETA", 50), PostingStatus::kOk);  // in block 2
    EXPECT_EQ(PostingRemove(index_, "BETA", 999), PostingStatus::kOk); // nowhere
    std::int32_t marker = -1;
    std::vector<std::int32_t> rest = All("BETA", &marker);
    EXPECT_EQ(marker, 0);
    EXPECT_EQ(rest.size(), 128u);
    EXPECT_EQ(std::count(rest.begin(), rest.end(), 50), 0);
    EXPECT_EQ(std::count(rest.begin(), rest.end(), 125), 0);

    // Each removal returns kOk until the last one. The last returns kNone because the word is left
    // with no postings and its blocks are deleted.
    for (std::int32_t r : rest) {
        const PostingStatus s = PostingRemove(index_, "BETA", r);
        ASSERT_EQ(s, r == rest.back() ? PostingStatus::kNone : PostingStatus::kOk) << r;
    }
    EXPECT_EQ(Block("BETA", 1), "");
    EXPECT_EQ(Block("BETA", 2), "");
    EXPECT_EQ(All("BETA"), std::vector<std::int32_t>{});
    EXPECT_EQ(PostingRemove(index_, "BETA", 1), PostingStatus::kOk) << "absent word";
}

// Compacting moves even the only posting into block 2, which leaves block 1 with just the marker.
// A word that was never added compacts to kNone.
TEST_F(Postings, CompactWithoutPostingsDeletesTheEntryBlock) {
    ASSERT_EQ(PostingAdd(index_, "GAMA", 4, true), PostingAddStatus::kOk);
    EXPECT_EQ(PostingCompact(index_, "GAMA"), PostingStatus::kOk);
    EXPECT_EQ(Elements(Block("GAMA", 1)), std::vector<std::int32_t>{4});
    EXPECT_EQ(Elements(Block("GAMA", 2)), std::vector<std::int32_t>{4});
    EXPECT_EQ(PostingRemove(index_, "GAMA", 4), PostingStatus::kNone);
    EXPECT_EQ(Block("GAMA", 1), "");
    EXPECT_EQ(PostingCompact(index_, "NONE"), PostingStatus::kNone);
}

// Merges the word's odd postings into an ascending array, skipping numbers already there. The
// filter applies only to the postings: 100 is kept even though it is not a multiple of 3. When the
// result exceeds the capacity, the first entries are kept and overflow is set.
TEST_F(Postings, MergeIntoASortedArray) {
    for (std::int32_t r : {1, 3, 5, 7, 9, 11, 13, 15, 17})
        ASSERT_EQ(PostingAdd(index_, "M", r, false), PostingAddStatus::kOk) << r;
    const struct {
        std::vector<std::int32_t> before;
        std::size_t capacity;
        PostingFilter filter;
        std::vector<std::int32_t> after;
        bool overflow;
    } cases[] = {
        {{2, 4, 6}, 20, {}, {1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 17}, false},
        {{2, 4, 6}, 10, {}, {1, 2, 3, 4, 5, 6, 7, 9, 11, 13}, true}, // 12 would not fit
        {{3, 9}, 20, {}, {1, 3, 5, 7, 9, 11, 13, 15, 17}, false},    // equal numbers once
        {{}, 20, [](std::int32_t r) { return r > 10; }, {11, 13, 15, 17}, false},
        {{100}, 5, [](std::int32_t r) { return r % 3 == 0; }, {3, 9, 15, 100}, false},
    };
    for (const auto& c : cases) {
        std::vector<std::int32_t> ids(c.capacity, -1);
        std::copy(c.before.begin(), c.before.end(), ids.begin());
        std::int32_t count = static_cast<std::int32_t>(c.before.size());
        const PostingMergeResult r = PostingMerge(index_, "M", ids, count, c.filter);
        EXPECT_EQ(r.overflow, c.overflow);
        EXPECT_FALSE(r.read_error);
        ids.resize(static_cast<std::size_t>(count));
        EXPECT_EQ(ids, c.after);
    }
}

} // namespace
} // namespace velunia
