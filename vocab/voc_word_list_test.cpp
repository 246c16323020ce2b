/*
 * Tests loading vocabulary word lists and scanning vocabulary files, each test on a fresh
 * temporary file. The helpers write list data in two forms: scrambled word entries keyed by list
 * id, and saved parts of 41 twelve-byte fields that the header marks with a saved flag and a part
 * count. In the tests, VocLoadWordList reads marked parts in order and otherwise rebuilds the list
 * from its entries, sorted. The VocScan test checks the visitor's arguments, the progress callback
 * and the continue, stop and reread actions.
 */
#include "vocab/voc_word_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/fixed_field.h"
#include "vocab/voc_hash.h"
#include "vocab/voc_header.h"
#include "vocab/voc_scan.h"
#include "vocab/voc_scramble.h"
#include "vocab/voc_store.h"
#include "vocab/voc_test_support.h"

namespace velunia {
namespace {

using test::Int16Bytes;

// Key of one word entry: the list id, the word padded to 12 bytes and scrambled, then a trailing
// field set to 1.
std::string WordEntryKey(int list_id, const std::string& word) {
    std::string w = PadField(word, 12);
    VocScramble(w.data(), w.size());
    return Int16Bytes(list_id) + w + Int16Bytes(1);
}

// Saves `words` as "[*LISTACUV*]" parts of 41 words and marks them saved.
void SaveParts(const test::OpenedVoc& f, int list_id, const std::vector<std::string>& words) {
    // Rounds up to whole parts of 41 words, never fewer than one: 100 words give (100 + 40) / 41 =
    // 3 parts, and an empty list still writes one part of blanks.
    const int parts = std::max<int>(1, static_cast<int>((words.size() + 40) / 41));
    for (int p = 0; p < parts; ++p) {
        std::string block;
        for (int i = 0; i < 41; ++i) {
            const std::size_t at = static_cast<std::size_t>(p * 41 + i);
            block += PadField(at < words.size() ? words[at] : "", 12);
        }
        VocScramble(block.data(), block.size());
        // After the part key come a zero byte and a byte that is 1 while more parts follow and 0
        // on the last part.
        const std::string value = VocListPartKey(list_id, p + 1) + '\0' +
                                  static_cast<char>(p + 1 < parts ? 1 : 0) + block;
        // 16 key bytes, the two marker bytes and 41 fields of 12 bytes make 510.
        ASSERT_EQ(value.size(), 510u);
        ASSERT_EQ(VocWrite(value, 16, f.n, f.h(), kVocHashText).status, VocStatus::kOk);
    }
    // The header is rewritten after the parts, so the loader finds both the saved flag and the
    // part count.
    VocHeader header;
    ASSERT_EQ(ReadVocHeader(f.h(), header), VocStatus::kOk);
    header.set_list_saved(list_id, true);
    header.set_list_parts(list_id, parts);
    ASSERT_EQ(WriteVocHeader(f.h(), header), VocStatus::kOk);
}

std::vector<std::string> Words(const VocWordList& list) {
    std::vector<std::string> out;
    // Positions run from 1 to count, and trimming drops the field padding so words compare with
    // plain strings.
    for (std::int32_t p = 1; p <= list.count; ++p)
        out.emplace_back(TrimField(list.WordAt(p)));
    return out;
}

class WordLists : public ::testing::Test {
  protected:
    void SetUp() override { f_ = test::CreateAndOpen(dir_, "W.VOC", 500); }
    // The list is returned even when the status differs from `expected`, so count and capacity can
    // still be checked.
    VocWordList Load(int list_id, WordListStatus expected = WordListStatus::kOk) {
        VocWordList list;
        list.file = f_.h();
        list.n = f_.n;
        list.list_id = static_cast<std::int16_t>(list_id);
        EXPECT_EQ(VocLoadWordList(list), expected);
        return list;
    }
    void PutWord(int list_id, const std::string& word) {
        ASSERT_EQ(VocWrite(WordEntryKey(list_id, word) + std::string(6, '\0'), 16, f_.n, f_.h(),
                           kVocHashText)
                      .status,
                  VocStatus::kOk);
    }
    ScopedTempDir dir_{"vocab"};
    test::OpenedVoc f_;
};

TEST_F(WordLists, SavedPartsAreReadInOrder) {
    std::vector<std::string> words;
    for (int i = 0; i < 100; ++i)
        words.push_back(test::Numbered("W", 1000 + i));
    SaveParts(f_, 3, words); // three parts: 41 + 41 + 18
    // Entries that disagree with the parts: the parts are what counts.
    PutWord(3, "ZZZ");
    const VocWordList list = Load(3);
    EXPECT_EQ(Words(list), words);
    // Capacity grows in steps of 5000, so 100 words fit in the first step.
    EXPECT_EQ(list.capacity, 5000);
    EXPECT_EQ(list.list_id, 3);
}

TEST_F(WordLists, ListWithoutSavedPartsIsRebuiltFromItsEntriesSorted) {
    const std::vector<std::string> words = {"PAINE", "ABC", "casa", "Z9", "1TEST", "MAR"};
    for (const std::string& w : words)
        PutWord(2, w);
    // An entry of list 5 in the same file must not appear in list 2.
    PutWord(5, "OTHERLIST");
    // Parts written but not marked saved, and a word entry of block 2: neither is a word.
    SaveParts(f_, 2, {"STALE"});
    VocHeader header;
    ASSERT_EQ(ReadVocHeader(f_.h(), header), VocStatus::kOk);
    header.set_list_saved(2, false);
    ASSERT_EQ(WriteVocHeader(f_.h(), header), VocStatus::kOk);
    std::string block2 = WordEntryKey(2, "BLOCKTWO");
    // Byte 14 follows the two-byte list id and the 12-byte word, so this entry loses the trailing
    // 1 that WordEntryKey writes.
    block2[14] = 2;
    ASSERT_EQ(VocWrite(block2 + "xx", 16, f_.n, f_.h(), kVocHashText).status, VocStatus::kOk);

    const VocWordList list = Load(2);
    // a-z fold to upper case when sorting; other bytes by value.
    EXPECT_EQ(Words(list),
              (std::vector<std::string>{"1TEST", "ABC", "casa", "MAR", "PAINE", "Z9"}));
    EXPECT_EQ(Words(Load(5)), std::vector<std::string>{"OTHERLIST"});
}

TEST_F(WordLists, MarkedListWhosePartsAreMissingIsRebuilt) {
    PutWord(1, "BETA");
    PutWord(1, "ALFA");
    VocHeader header;
    ASSERT_EQ(ReadVocHeader(f_.h(), header), VocStatus::kOk);
    // Marks list 1 as saved without writing any of its parts.
    header.set_list_saved(1, true);
    ASSERT_EQ(WriteVocHeader(f_.h(), header), VocStatus::kOk);
    EXPECT_EQ(Words(Load(1)), (std::vector<std::string>{"ALFA", "BETA"}));
}

TEST_F(WordLists, ListIdsOutsideTheHeaderRangeAreRebuiltAndBadHandlesFail) {
    PutWord(40, "FORTY");
    EXPECT_EQ(Words(Load(40)), std::vector<std::string>{"FORTY"});
    // List 7 has no entries, so it loads as an empty list with status kOk.
    EXPECT_EQ(Load(7).count, 0);
    VocWordList bad;
    bad.file = 0;
    bad.list_id = 1;
    // A zero handle fails with kUnreadable instead of giving an empty list.
    EXPECT_EQ(VocLoadWordList(bad), WordListStatus::kUnreadable);
    EXPECT_STREQ(WordListStatusName(WordListStatus::kNoMemory), "kNoMemory");
}

TEST_F(WordLists, GrowsInStepsOf5000) {
    for (int i = 0; i < 5003; ++i)
        PutWord(4, test::Numbered("N", 100000 + i));
    const VocWordList list = Load(4);
    EXPECT_EQ(list.count, 5003);
    // 5003 words pass the first step of 5000, so capacity rises once, to 10000.
    EXPECT_EQ(list.capacity, 10000);
    const std::vector<std::string> words = Words(list);
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
}

TEST(VocScan, VisitsFirstChunksWithBlankPaddedKeysAndObeysTheVisitor) {
    ScopedTempDir dir("vocab");
    auto f = test::CreateAndOpen(dir, "S.VOC", 500);
    std::vector<std::string> keys;
    for (int i = 0; i < 30; ++i) {
        keys.push_back(test::Numbered("KEY", i));
        ASSERT_EQ(VocWrite(keys.back() + std::string(600, 'v'),
                           static_cast<int>(keys.back().size()), f.n, f.h(), kVocHashText)
                      .status,
                  VocStatus::kOk);
    }
    std::vector<std::string> seen;
    std::vector<std::int32_t> progress;
    ASSERT_EQ(VocScan(
                  f.h(), 0,
                  [&](std::string_view key32, int k, std::int32_t record, int slot) {
                      EXPECT_EQ(key32.size(), 32u);
                      // The key arrives padded with blanks to 32 bytes; only its first k bytes are
                      // the key.
                      EXPECT_EQ(key32.substr(static_cast<std::size_t>(k)),
                                std::string(32 - k, ' '));
                      // Record 1 and slot 0 are never reported.
                      EXPECT_GE(record, 2);
                      EXPECT_GE(slot, 1);
                      seen.emplace_back(key32.substr(0, static_cast<std::size_t>(k)));
                      return VocScanAction::kContinue;
                  },
                  [&](std::int32_t record, std::int32_t n) {
                      EXPECT_EQ(n, 499);
                      progress.push_back(record);
                  }),
              VocStatus::kOk);
    // Sorting both sides checks that each key is seen exactly once, whatever order the records are
    // walked in.
    std::sort(seen.begin(), seen.end());
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(seen, keys);
    // N = 499: every 4th record (499 / 100), from 4 to 496.
    ASSERT_EQ(progress.size(), 124u);
    EXPECT_EQ(progress.front(), 4);
    EXPECT_EQ(progress.back(), 496);

    int visits = 0;
    // kStop ends the walk at the third visit, and the scan still returns kOk.
    EXPECT_EQ(VocScan(f.h(), 0,
                      [&](std::string_view, int, std::int32_t, int) {
                          ++visits;
                          return visits == 3 ? VocScanAction::kStop : VocScanAction::kContinue;
                      }),
              VocStatus::kOk);
    EXPECT_EQ(visits, 3);

    // kReread: the visitor deleted the value; the record is walked again.
    int rereads = 0;
    std::vector<std::string> after_delete;
    EXPECT_EQ(VocScan(f.h(), 0,
                      [&](std::string_view key32, int k, std::int32_t, int) {
                          std::string key(key32.substr(0, static_cast<std::size_t>(k)));
                          after_delete.push_back(key);
                          if (key == keys[0]) {
                              ++rereads;
                              EXPECT_EQ(VocDelete(key, k, f.n, f.h(), kVocHashText).status,
                                        VocStatus::kOk);
                              return VocScanAction::kReread;
                          }
                          return VocScanAction::kContinue;
                      }),
              VocStatus::kOk);
    EXPECT_EQ(rereads, 1);
    // Once the record is walked again, the deleted key is not reported a second time.
    EXPECT_EQ(std::count(after_delete.begin(), after_delete.end(), keys[0]), 1);
    // A zero handle is rejected with kBadArgument.
    EXPECT_EQ(VocScan(0, 0, {}), VocStatus::kBadArgument);
}

} // namespace
} // namespace velunia
