/*
 * Tests the dictionary against its fixed layout: lookup ranges over sorted records, the zero fill
 * and truncation done by Add, the limit of 300000 records, and the behaviour when no block could
 * be taken.
 */
#include "context/word_form_dictionary.h"

#include <gtest/gtest.h>

#include <string>

#include "text/fixed_field.h"

namespace velunia {
namespace {

std::string Record(std::string_view key, std::string_view form, std::string_view classes) {
    return PadField(key, 24) + " " + PadField(form, 24) + " " + PadField(classes, 50);
}

// An allocator that always returns null, so Allocate fails.
void* NoMemory(std::size_t) { return nullptr; }

TEST(WordFormDictionary, FindsTheFirstRecordOfAKeyAndItsFollowers) {
    WordFormDictionary d;
    ASSERT_TRUE(d.Allocate());
    for (const std::string& r :
         {Record("a", "a", "#art"), Record("sa", "s\xE3", "#conj"), Record("sa", "sa", "#pron"),
          Record("sa", "s\xE3", "#vrb"), Record("sala", "sal\xE3", "#sub"), Record("zz", "zz", "")})
        ASSERT_TRUE(d.Add(r));
    struct Row {
        std::string key;
        std::int32_t first, count;
    };
    // Keys are listed in ascending byte order as Find requires. "sal" is a prefix of "sala" but a
    // distinct padded key, and "zzz" sorts after every record, so both find nothing; an already
    // padded key matches like a short one.
    const Row rows[] = {{"sa", 1, 3},
                        {"a", 0, 1},
                        {"zz", 5, 1},
                        {"sal", 4, 0},
                        {"", 0, 0},
                        {"zzz", 6, 0},
                        {PadField("sala", 24), 4, 1}};
    for (const Row& row : rows) {
        const WordFormDictionary::Range r = d.Find(row.key);
        EXPECT_EQ(r.count, row.count) << row.key;
        // With no match, first is only an insertion point and is not compared.
        if (row.count > 0) {
            EXPECT_EQ(r.first, row.first) << row.key;
        }
    }
    EXPECT_EQ(d.Form(2), PadField("sa", 24));
    EXPECT_EQ(d.ClassText(3), PadField("#vrb", 50));
}

TEST(WordFormDictionary, ShortLinesLeaveZerosAndLongOnesAreCut) {
    WordFormDictionary d;
    ASSERT_TRUE(d.Allocate());
    ASSERT_TRUE(d.Add("abc"));
    ASSERT_TRUE(d.Add(std::string(150, 'x')));
    // A short line keeps its 3 bytes and 97 zeros; a long one is cut to 100 bytes.
    EXPECT_EQ(d.Record(0), std::string("abc") + std::string(97, '\0'));
    EXPECT_EQ(d.Record(1), std::string(100, 'x'));
    EXPECT_TRUE(d.Record(2).empty());
    EXPECT_TRUE(d.Record(-1).empty());
}

TEST(WordFormDictionary, HoldsAtMost300000Records) {
    WordFormDictionary d;
    ASSERT_TRUE(d.Allocate());
    // 300000 records fill the whole 30 000 000-byte block.
    for (std::int32_t i = 0; i < kMaxDictionaryRecords; ++i)
        ASSERT_TRUE(d.Add("k"));
    EXPECT_FALSE(d.Add("k"));
    EXPECT_EQ(d.count(), kMaxDictionaryRecords);
}

TEST(WordFormDictionary, WithoutItsBlockNothingIsStoredOrFound) {
    WordFormDictionary d;
    EXPECT_FALSE(d.Allocate(NoMemory));
    EXPECT_FALSE(d.Add("abc"));
    EXPECT_EQ(d.Find("abc").count, 0);
    EXPECT_EQ(d.count(), 0);
}

} // namespace
} // namespace velunia
