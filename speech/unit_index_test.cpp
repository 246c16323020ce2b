/*
 * Tests UnitIndex on small indexes: the sign convention of Find, an empty index, little-endian
 * decoding of a record's offset and size, and cutting the input down to whole records under the
 * byte cap.
 */
#include "speech/unit_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "speech/test_voice.h"

namespace velunia {
namespace {

TEST(UnitIndex, FindReturnsRecordNumberOrMinusInsertionPoint) {
    const UnitIndex index = test::IndexOfNames({"b", "d", "f"});
    ASSERT_EQ(index.count(), 3u);
    struct Row {
        std::string name;
        int found;
    };
    // With the keys b, d and f, a miss returns minus the 1-based slot the name would take. For
    // example, "c" falls between b and d at slot 2, so it gives -2, and "g" comes after all three,
    // so it gives -4. The empty name is expected at slot 1.
    const std::vector<Row> rows = {
        {"b", 1}, {"d", 2}, {"f", 3}, {"a", -1}, {"c", -2}, {"e", -3}, {"g", -4}, {"", -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(index.Find(row.name), row.found) << row.name;
    EXPECT_TRUE(index.HasUnit("d"));
    EXPECT_FALSE(index.HasUnit("c"));
}

TEST(UnitIndex, EmptyIndexFindsNothing) {
    UnitIndex index;
    EXPECT_EQ(index.count(), 0u);
    EXPECT_EQ(index.Find("a"), -1);
    EXPECT_EQ(index.Record(1).size, 0u);
}

TEST(UnitIndex, RecordFieldsAreLittleEndian) {
    std::vector<std::uint8_t> bytes(32, 0);
    const IndexKeyBytes key = IndexKey("a-s");
    std::copy(key.begin(), key.end(), bytes.begin());
    const std::uint8_t fields[8] = {0x04, 0x03, 0x02, 0x01, 0x0A, 0x11, 0x00, 0x00};
    std::copy(fields, fields + 8, bytes.begin() + 24);
    UnitIndex index;
    index.Assign(bytes);
    const UnitRecord r = index.Record(index.Find("a-s"));
    EXPECT_EQ(r.offset, 0x01020304u);
    // The bytes 0A 11 00 00, read little-endian, give 0x110A, which is 4362.
    EXPECT_EQ(r.size, 4362u);
    EXPECT_EQ(r.key, key);
    EXPECT_EQ(index.Record(0).offset, 0u);
    EXPECT_EQ(index.Record(2).offset, 0u);
}

TEST(UnitIndex, KeepsWholeRecordsOfAtMost160000Bytes) {
    UnitIndex index;
    index.Assign(std::vector<std::uint8_t>(100, 0xFF));
    // 100 bytes hold three whole 32-byte records (96 bytes), and the last 4 bytes are dropped.
    EXPECT_EQ(index.count(), 3u);
    index.Assign(std::vector<std::uint8_t>(200000, 0xFF));
    // 200000 bytes pass the 160000-byte cap, so only the first 5000 records are kept.
    EXPECT_EQ(index.count(), kUnitIndexMaxRecords);
    EXPECT_EQ(kUnitIndexMaxRecords, 5000u);
}

} // namespace
} // namespace velunia
