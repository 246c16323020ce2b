/*
 * Exercises VocFind, VocRead, VocWrite and VocDelete on a newly created ten-record file, checking
 * both the results the calls return and the raw bytes of records, which ReadRaw and WriteRaw
 * access directly. KeyWithHome searches for keys whose hash lands on a chosen record, so each test
 * decides where probing starts. FullRecord and other hand-built records set up files that are full
 * or nearly full. Flag and Size read a slot's two header bytes; several tests use them to walk a
 * record's chunks from slot 1 to the tail, whose flag byte is zero.
 */
#include "vocab/voc_store.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "vocab/voc_hash.h"
#include "vocab/voc_scan.h"
#include "vocab/voc_test_support.h"

namespace velunia {
namespace {

using test::RawRecord;
using test::ReadRaw;
using test::WriteRaw;

constexpr int kText = kVocHashText;

// A key of length k whose home record is `home`.
std::string KeyWithHome(std::int32_t home, std::int32_t n, int k, const std::string& stem = "K") {
    for (int i = 0;; ++i) {
        std::string key = test::Numbered(stem, i);
        key.resize(static_cast<std::size_t>(k), '.');
        if (VocHash(key, k, n, kText) == home) return key;
    }
}

std::string RandomBytes(std::mt19937& rng, std::size_t size) {
    // Each byte is the low byte of one generator output, so zero bytes and bytes above 0x7F occur;
    // this checks that values are handled as bytes, not text.
    std::string s(size, '\0');
    for (char& c : s)
        c = static_cast<char>(rng());
    return s;
}

// Slot s owns bytes 2s-2 and 2s-1 of the record. The size byte holds the chunk's slot count minus
// one; the flag byte holds 0x80 free, 0x40 first, 0x20 last and the key length in its low five
// bits, with 0 marking the tail.
int Flag(const RawRecord& r, int slot) { return r[static_cast<std::size_t>(2 * slot - 1)]; }
int Size(const RawRecord& r, int slot) { return r[static_cast<std::size_t>(2 * slot - 2)]; }

// A record filled by one used chunk of all 256 slots under another key.
RawRecord FullRecord() {
    RawRecord r{};
    // Size 255 means one chunk of 256 slots, first and last, with the three-byte key "ZZZ". The
    // zeroed remainder is its data, so the record has no tail and no free slot.
    r[0] = 255;
    r[1] = 0x60 | 3;
    r[2] = 'Z';
    r[3] = 'Z';
    r[4] = 'Z';
    return r;
}

class VocStore : public ::testing::Test {
  protected:
    void SetUp() override { f_ = test::CreateAndOpen(dir_, "T.VOC", 10); } // N = 7

    VocStatus Put(const std::string& value, int k) {
        return VocWrite(value, k, f_.n, f_.h(), kText).status;
    }
    VocReadResult Get(const std::string& key, std::string& out, int capacity = 0) {
        out = key;
        return VocRead(out, static_cast<int>(key.size()), f_.n, f_.h(), kText, capacity);
    }

    ScopedTempDir dir_{"vocab"};
    test::OpenedVoc f_;
};

TEST_F(VocStore, SingleChunkValueIsLaidOutAsTheFormatSays) {
    ASSERT_EQ(f_.n, 7);
    const std::string key = KeyWithHome(3, f_.n, 4);
    const std::string value = key + "abcdef";
    const VocWriteResult w = VocWrite(value, 4, f_.n, f_.h(), kText);
    ASSERT_EQ(w.status, VocStatus::kOk);
    EXPECT_EQ(w.place, (VocPlace{3, 1}));

    const RawRecord r = ReadRaw(f_.path, 3);
    // Traced: 10 bytes of key and data plus the 2-byte slot header is 12 bytes, which is 6 slots
    // (1..6), stored as size 5.
    EXPECT_EQ(Size(r, 1), 5);        // (6 data + 4 key + 2) / 2 slots - 1
    EXPECT_EQ(Flag(r, 1), 0x60 | 4); // first and last, key length 4
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r[2]), 10), value);
    EXPECT_EQ(Flag(r, 7), 0); // the tail follows at slot 7

    std::string out;
    const VocReadResult read = Get(key, out);
    EXPECT_EQ(read.status, VocStatus::kOk);
    EXPECT_EQ(out, value);
    EXPECT_EQ(read.place, (VocPlace{3, 1}));
    const VocFindResult found = VocFind(key, 4, f_.n, f_.h(), kText);
    EXPECT_EQ(found.status, VocStatus::kOk);
    EXPECT_EQ(found.visited, 1);
}

TEST_F(VocStore, FullHomeRecordContinuesInTheNextAndWrapsPastTheHeader) {
    // Records 6 and 7 hold foreign keys and have no room. Probing from homes 6 and 7 must
    // therefore wrap, count record 1 and land in record 2.
    WriteRaw(f_.path, 7, FullRecord());
    WriteRaw(f_.path, 6, FullRecord());
    const struct {
        std::int32_t home;
        std::int32_t expected_record;
        std::int32_t visited;
    } cases[] = {
        {5, 5, 1}, // room at home
        {6, 2, 4}, // 6, 7 full; 1 is the header
        {7, 2, 3},
        {1, 2, 2}, // a home of 1 passes the header at once
    };
    // The cases run in order and share the file, so record 2 takes both the home-6 and home-7
    // values. The home-5 value stays in record 5 and is never in the way.
    for (const auto& c : cases) {
        const std::string key = KeyWithHome(c.home, f_.n, 6, "W");
        const std::string value = key + "value-" + std::to_string(10 + c.home);
        const VocWriteResult w = VocWrite(value, 6, f_.n, f_.h(), kText);
        ASSERT_EQ(w.status, VocStatus::kOk) << c.home;
        EXPECT_EQ(w.place.record, c.expected_record) << c.home;
        const VocFindResult found = VocFind(key, 6, f_.n, f_.h(), kText);
        EXPECT_EQ(found.status, VocStatus::kOk);
        EXPECT_EQ(found.visited, c.visited) << c.home;
        std::string out;
        EXPECT_EQ(Get(key, out).status, VocStatus::kOk);
        EXPECT_EQ(out, value);
    }
    EXPECT_EQ(ReadRaw(f_.path, 7), FullRecord());
}

TEST_F(VocStore, LongValueSpansRecordsAndReadsBackByteForByte) {
    std::mt19937 rng(7);
    // Small values first, so that the long one has to go round them.
    const std::string a = KeyWithHome(4, f_.n, 16, "A");
    // Records 4 and 5 get values first, so the long value, which also has home 4, must fit its
    // first chunk beside them and carry on into later records.
    ASSERT_EQ(Put(a + RandomBytes(rng, 100), 16), VocStatus::kOk);
    const std::string b = KeyWithHome(5, f_.n, 16, "B");
    ASSERT_EQ(Put(b + RandomBytes(rng, 60), 16), VocStatus::kOk);

    const std::string key = KeyWithHome(4, f_.n, 16, "L");
    const std::string value = key + RandomBytes(rng, 1600);
    ASSERT_EQ(Put(value, 16), VocStatus::kOk);
    std::string out;
    ASSERT_EQ(Get(key, out).status, VocStatus::kOk);
    EXPECT_EQ(out, value);

    // Its chunks: first in record 4, middles, the last in a later record; each
    // repeats the key.
    std::vector<int> flags;
    for (int rec = 4; rec <= 7; ++rec) {
        const RawRecord r = ReadRaw(f_.path, rec);
        // Walks chunk by chunk: from slot s the next chunk starts at s + size + 1. The walk stops
        // at the tail (flag 0) or past slot 256.
        for (int s = 1; s <= 256 && Flag(r, s) != 0; s += Size(r, s) + 1) {
            // Keeps only used chunks whose key length is 16 and whose key bytes match. The flags
            // should then read first, then only middles, then last.
            if ((Flag(r, s) & 0x80) == 0 && (Flag(r, s) & 0x1F) == 16 &&
                std::string(reinterpret_cast<const char*>(&r[static_cast<std::size_t>(2 * s)]),
                            16) == key) {
                flags.push_back(Flag(r, s));
            }
        }
    }
    ASSERT_GE(flags.size(), 4u);
    EXPECT_EQ(flags.front(), 0x40 | 16);
    for (std::size_t i = 1; i + 1 < flags.size(); ++i)
        EXPECT_EQ(flags[i], 16);
    EXPECT_EQ(flags.back(), 0x20 | 16);
    // The small values are untouched.
    EXPECT_EQ(Get(a, out).status, VocStatus::kOk);
    // 116 = the 16-byte key plus its 100 random data bytes, still whole after the long value went
    // round it.
    EXPECT_EQ(out.size(), 116u);
}

TEST_F(VocStore, ReplacingALongValueByAShortOneFreesTheOldChunks) {
    std::mt19937 rng(11);
    const std::string key = KeyWithHome(3, f_.n, 16);
    ASSERT_EQ(Put(key + RandomBytes(rng, 1800), 16), VocStatus::kOk); // records 3..6
    ASSERT_NE(Flag(ReadRaw(f_.path, 5), 1), 0);

    const std::string shorter = key + "short value!";
    ASSERT_EQ(Put(shorter, 16), VocStatus::kOk);
    std::string out;
    ASSERT_EQ(Get(key, out).status, VocStatus::kOk);
    EXPECT_EQ(out, shorter);
    for (int rec = 4; rec <= 6; ++rec) {
        const RawRecord r = ReadRaw(f_.path, rec);
        // Every chunk left in records 4..6 after the shrink must carry the free bit. Chunks with
        // the tail flag end the walk and are not checked.
        for (int s = 1; s <= 256 && Flag(r, s) != 0; s += Size(r, s) + 1) {
            EXPECT_NE(Flag(r, s) & 0x80, 0) << "record " << rec << " slot " << s << " still used";
        }
    }
    int values = 0;
    // Counts every value in the file through VocScan; exactly one means the long value left no
    // orphan chunk.
    EXPECT_EQ(VocScan(f_.h(), 0,
                      [&](std::string_view, int, std::int32_t, int) {
                          ++values;
                          return VocScanAction::kContinue;
                      }),
              VocStatus::kOk);
    EXPECT_EQ(values, 1);
    // The room is there again for another long value.
    const std::string other = KeyWithHome(4, f_.n, 16, "O");
    const std::string long_value = other + RandomBytes(rng, 2000);
    ASSERT_EQ(Put(long_value, 16), VocStatus::kOk);
    ASSERT_EQ(Get(other, out).status, VocStatus::kOk);
    EXPECT_EQ(out, long_value);
}

TEST_F(VocStore, GrowingAValueAcrossRecordsKeepsOthersIntact) {
    std::mt19937 rng(12);
    std::vector<std::string> values;
    for (int i = 0; i < 6; ++i) {
        const std::string key = KeyWithHome(2 + i % 6, f_.n, 10, test::Numbered("G", i));
        values.push_back(key + RandomBytes(rng, 80));
        ASSERT_EQ(Put(values.back(), 10), VocStatus::kOk);
    }
    // Values[2] is rewritten in turn as bigger, smaller and bigger again. After each rewrite all
    // six values are read back, so a rewrite that overwrote a neighbour's chunk would show here.
    for (std::size_t size : {300u, 900u, 40u, 1500u}) {
        values[2] = values[2].substr(0, 10) + RandomBytes(rng, size);
        ASSERT_EQ(Put(values[2], 10), VocStatus::kOk) << size;
        for (const std::string& v : values) {
            std::string out;
            ASSERT_EQ(Get(v.substr(0, 10), out).status, VocStatus::kOk);
            EXPECT_EQ(out, v);
        }
    }
}

TEST_F(VocStore, FreedNeighboursAreJoinedWhenAValueIsRewritten) {
    const std::string a = KeyWithHome(2, f_.n, 4, "A");
    const std::string b = KeyWithHome(2, f_.n, 4, "B");
    const std::string c = KeyWithHome(2, f_.n, 4, "C");
    // Traced: 4 key + 20 data + 2 header = 26 bytes = 13 slots per value, so B takes 14..26 and C
    // takes 27..39.
    ASSERT_EQ(Put(a + std::string(20, 'a'), 4), VocStatus::kOk); // slots 1..13
    ASSERT_EQ(Put(b + std::string(20, 'b'), 4), VocStatus::kOk); // slots 14..26
    ASSERT_EQ(Put(c + std::string(20, 'c'), 4), VocStatus::kOk); // slots 27..39
    ASSERT_EQ(VocDelete(b, 4, f_.n, f_.h(), kText).status, VocStatus::kOk);

    // A grows into the room that A and B leave together.
    const VocWriteResult w = VocWrite(a + std::string(40, 'A'), 4, f_.n, f_.h(), kText);
    ASSERT_EQ(w.status, VocStatus::kOk);
    // A's new value is 44 + 2 = 46 bytes = 23 slots. Only the merged 26 free slots of A and B hold
    // it in place, leaving slots 24..26 free before C at 27.
    EXPECT_EQ(w.place, (VocPlace{2, 1}));
    RawRecord r = ReadRaw(f_.path, 2);
    EXPECT_EQ(Size(r, 1), 22); // 23 slots
    EXPECT_EQ(Flag(r, 24) & 0x80, 0x80) << "the 3 slots left stay free";
    EXPECT_EQ(Flag(r, 27), 0x60 | 4);

    // Freed chunks that run into the tail become the tail.
    ASSERT_EQ(VocDelete(c, 4, f_.n, f_.h(), kText).status, VocStatus::kOk);
    // After C is freed, slots 24..39 reach the tail and merge into it. A's 6-byte value takes 4
    // slots (size 3), so the tail starts right after it at slot 5.
    ASSERT_EQ(Put(a + "x!", 4), VocStatus::kOk);
    r = ReadRaw(f_.path, 2);
    EXPECT_EQ(Size(r, 1), 3);
    EXPECT_EQ(Flag(r, 5), 0);
}

TEST_F(VocStore, TailTooSmallForAChunkIsTurnedIntoAFreeChunk) {
    RawRecord r{};
    // Flag 0x60 | 3 makes this a first-and-last chunk with key length 3. The six slots after it
    // are too few for the new value, which therefore goes on to record 5.
    r[0] = 249; // a used chunk of slots 1..250, the tail at 251 offers 6 slots
    r[1] = 0x60 | 3;
    WriteRaw(f_.path, 4, r);
    const std::string key = KeyWithHome(4, f_.n, 4); // needs at least k + 4 = 8 slots
    const VocWriteResult w = VocWrite(key + "data", 4, f_.n, f_.h(), kText);
    ASSERT_EQ(w.status, VocStatus::kOk);
    EXPECT_EQ(w.place, (VocPlace{5, 1}));
    const RawRecord after = ReadRaw(f_.path, 4);
    // The six leftover slots (251..256) become a free chunk of size 5, whose flag has the free bit
    // set, instead of remaining the tail.
    EXPECT_EQ(Size(after, 251), 5);
    EXPECT_EQ(Flag(after, 251), 0xFF);
    std::string out;
    EXPECT_EQ(Get(key, out).status, VocStatus::kOk);
}

TEST_F(VocStore, ReadCapacity) {
    std::mt19937 rng(3);
    const std::string key = KeyWithHome(2, f_.n, 8);
    const std::string value = key + RandomBytes(rng, 1200);
    ASSERT_EQ(Put(value, 8), VocStatus::kOk);
    const struct {
        int capacity;
        VocStatus status;
        std::size_t size;
    } cases[] = {
        {9, VocStatus::kBufferTooSmall, 8},   {10, VocStatus::kOk, 10},
        {700, VocStatus::kOk, 700},           {0, VocStatus::kOk, value.size()},
        {5000, VocStatus::kOk, value.size()},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(Get(key, out, c.capacity).status, c.status) << c.capacity;
        EXPECT_EQ(out, value.substr(0, c.size)) << c.capacity;
    }
}

TEST_F(VocStore, DeleteFreesEveryChunk) {
    std::mt19937 rng(5);
    const std::string key = KeyWithHome(6, f_.n, 12);
    // Home 6 and 1512 bytes spread the value over records 6, 7, 2 and 3, so deleting it has to
    // follow the chain past the header.
    ASSERT_EQ(Put(key + RandomBytes(rng, 1500), 12), VocStatus::kOk); // 6, 7, 2, 3
    const VocDeleteResult d = VocDelete(key, 12, f_.n, f_.h(), kText);
    EXPECT_EQ(d.status, VocStatus::kOk);
    EXPECT_EQ(d.record, 6);
    std::string out;
    EXPECT_EQ(Get(key, out).status, VocStatus::kNotFound);
    for (int rec = 2; rec <= 7; ++rec) {
        const RawRecord r = ReadRaw(f_.path, rec);
        for (int s = 1; s <= 256 && Flag(r, s) != 0; s += Size(r, s) + 1)
            EXPECT_NE(Flag(r, s) & 0x80, 0);
    }
    // A second delete finds nothing, which shows that freeing cleared the first chunk's key as
    // well.
    EXPECT_EQ(VocDelete(key, 12, f_.n, f_.h(), kText).status, VocStatus::kNotFound);
}

TEST_F(VocStore, FullFileIsReportedAndAFailedWriteChangesNothing) {
    std::mt19937 rng(9);
    std::vector<std::string> stored;
    for (int i = 0; i < 200; ++i) {
        // Keys are F1000.., F1001.., ... padded with blanks and cut to 10 bytes; with 200 data
        // bytes each value is 210 bytes. The loop fills the file until the first kFull.
        const std::string key = test::Numbered("F", 1000 + i) + "      ";
        const std::string value = key.substr(0, 10) + RandomBytes(rng, 200);
        const VocStatus s = Put(value, 10);
        if (s == VocStatus::kFull) break;
        ASSERT_EQ(s, VocStatus::kOk);
        stored.push_back(value);
    }
    ASSERT_GT(stored.size(), 5u);
    ASSERT_LT(stored.size(), 200u);
    std::vector<RawRecord> before;
    for (int rec = 1; rec <= 10; ++rec)
        before.push_back(ReadRaw(f_.path, rec));

    // A new value that does not fit, and an old one replaced by a longer one.
    EXPECT_EQ(Put("NEWKEY....." + RandomBytes(rng, 900), 10), VocStatus::kFull);
    EXPECT_EQ(Put(stored[0].substr(0, 10) + RandomBytes(rng, 2500), 10), VocStatus::kFull);
    for (int rec = 1; rec <= 10; ++rec)
        EXPECT_EQ(ReadRaw(f_.path, rec), before[static_cast<std::size_t>(rec - 1)]);
    for (const std::string& v : stored) {
        std::string out;
        ASSERT_EQ(Get(v.substr(0, 10), out).status, VocStatus::kOk);
        EXPECT_EQ(out, v);
    }
}

TEST_F(VocStore, EveryRecordFullWithoutAFreePlace) {
    // Records 2..7 are full and record 1 is the header, so a probe visits all 7 records and meets
    // neither the key nor any free place or tail.
    for (int rec = 2; rec <= 7; ++rec)
        WriteRaw(f_.path, rec, FullRecord());
    const std::string key = "ABSENT";
    const VocFindResult found = VocFind(key, 6, f_.n, f_.h(), kText);
    EXPECT_EQ(found.status, VocStatus::kFull);
    EXPECT_EQ(found.visited, 7);
    EXPECT_EQ(found.free, VocPlace{});
    std::string out;
    // VocRead looks the key up the same way, so it also reports kFull and not kNotFound.
    EXPECT_EQ(Get(key, out).status, VocStatus::kFull);
    EXPECT_EQ(Put(key + "xx", 6), VocStatus::kFull);
}

TEST_F(VocStore, OddLengthsLoseNoByte) {
    std::mt19937 rng(13);
    // An odd key whose value needs two chunks: the second holds key + data of
    // odd length and gets a zero byte to fill its last slot.
    const std::string key = KeyWithHome(2, f_.n, 5);
    // Key 5 + data 1001 is an even total, but each later chunk repeats the 5-byte key. Its key +
    // data is then odd, gets a zero byte, and the read returns one extra '\0'.
    const std::string value = key + RandomBytes(rng, 1001);
    ASSERT_EQ(Put(value, 5), VocStatus::kOk);
    std::string out;
    ASSERT_EQ(Get(key, out).status, VocStatus::kOk);
    EXPECT_EQ(out, value + '\0');

    const std::string odd_total = KeyWithHome(3, f_.n, 4) + "abc";
    ASSERT_EQ(Put(odd_total, 4), VocStatus::kOk);
    ASSERT_EQ(Get(odd_total.substr(0, 4), out).status, VocStatus::kOk);
    EXPECT_EQ(out, odd_total + '\0');
}

TEST_F(VocStore, OddKeyIsFoundWhateverFollowsItInTheBuffer) {
    const std::string key = "ABCDE";
    // Only the first 5 bytes are the key, so 'X' is the first data byte, and the same key must be
    // found whatever byte follows it in the caller's buffer.
    ASSERT_EQ(Put(key + "Xdata0", 5), VocStatus::kOk);
    std::string buffer = key + "\x99\x98 stale bytes";
    const VocReadResult r = VocRead(buffer, 5, f_.n, f_.h(), kText);
    ASSERT_EQ(r.status, VocStatus::kOk);
    // The stored value is 11 bytes, an odd total, so it reads back with a trailing zero byte, and
    // the stale bytes after the key are replaced.
    EXPECT_EQ(buffer, key + "Xdata0" + '\0');
    EXPECT_EQ(VocFind(key + "Q", 5, f_.n, f_.h(), kText).status, VocStatus::kOk);
    EXPECT_EQ(VocDelete(key + "Z", 5, f_.n, f_.h(), kText).status, VocStatus::kOk);
}

TEST_F(VocStore, TheHeaderKeyNeverReachesTheHeader) {
    const RawRecord header = ReadRaw(f_.path, 1);
    // A key of sixteen '*' bytes is written, read and deleted; record 1 must come out
    // byte-identical, so no step used the header as storage.
    const std::string key(16, '*');
    ASSERT_EQ(Put(key + "payload!", 16), VocStatus::kOk);
    std::string out;
    ASSERT_EQ(Get(key, out).status, VocStatus::kOk);
    EXPECT_EQ(out, key + "payload!");
    ASSERT_EQ(VocDelete(key, 16, f_.n, f_.h(), kText).status, VocStatus::kOk);
    EXPECT_EQ(ReadRaw(f_.path, 1), header);
}

TEST_F(VocStore, PositionedReadAndWrite) {
    const std::string key = KeyWithHome(4, f_.n, 6);
    ASSERT_EQ(Put(key + "first!", 6), VocStatus::kOk);
    const VocFindResult found = VocFind(key, 6, f_.n, f_.h(), kText);
    ASSERT_EQ(found.status, VocStatus::kOk);

    std::string out = key;
    VocReadResult r = VocRead(out, 6, f_.n, f_.h(), kText, 0, found.place);
    EXPECT_EQ(r.status, VocStatus::kOk);
    // For a positioned read, `free` reports the place that was read, here the same as the place
    // found.
    EXPECT_EQ(r.free, found.place);
    EXPECT_EQ(out, key + "first!");

    // A write that starts its search at the value replaces it.
    const VocWriteResult w = VocWrite(key + "second", 6, f_.n, f_.h(), kText, found.place);
    EXPECT_EQ(w.status, VocStatus::kOk);
    EXPECT_EQ(w.place, found.place);
    ASSERT_EQ(Get(key, out).status, VocStatus::kOk);
    EXPECT_EQ(out, key + "second");

    // No value starts in the tail or a free chunk; places outside the file are refused.
    out = key;
    // Slot 100 of record 4 lies inside the tail, not at the start of a value. Record 8 is beyond N
    // = 7, and slot 257 is beyond 256.
    EXPECT_EQ(VocRead(out, 6, f_.n, f_.h(), kText, 0, {4, 100}).status, VocStatus::kNotFound);
    EXPECT_EQ(VocRead(out, 6, f_.n, f_.h(), kText, 0, {8, 1}).status, VocStatus::kBadArgument);
    EXPECT_EQ(VocRead(out, 6, f_.n, f_.h(), kText, 0, {4, 257}).status, VocStatus::kBadArgument);
    // Deleting with start record 4 frees without a lookup, after which the old first place holds
    // no value.
    ASSERT_EQ(VocDelete(key, 6, f_.n, f_.h(), kText, 4).status, VocStatus::kOk);
    EXPECT_EQ(VocRead(out, 6, f_.n, f_.h(), kText, 0, found.place).status, VocStatus::kNotFound);
}

TEST_F(VocStore, CallsThatCannotBeCarriedOutAreRefused) {
    const struct {
        const char* what;
        std::string key;
        int k;
        std::int32_t n;
        VocHandle file;
        int method;
    } cases[] = {
        {"key length 0", "KEYS", 0, 7, f_.h(), kText},
        {"key length 32", std::string(40, 'k'), 32, 7, f_.h(), kText},
        {"key shorter than k", "KEY", 4, 7, f_.h(), kText},
        {"N = 0", "KEYS", 4, 0, f_.h(), kText},
        {"unknown method", "KEYS", 4, 7, f_.h(), 8},
        {"unknown handle", "KEYS", 4, 7, 63, kText},
        {"handle 0", "KEYS", 4, 7, 0, kText},
    };
    // Each bad argument must be refused by all four calls the same way, before any record is read.
    for (const auto& c : cases) {
        EXPECT_EQ(VocFind(c.key, c.k, c.n, c.file, c.method).status, VocStatus::kBadArgument)
            << c.what;
        std::string b = c.key;
        EXPECT_EQ(VocRead(b, c.k, c.n, c.file, c.method).status, VocStatus::kBadArgument) << c.what;
        EXPECT_EQ(VocWrite(c.key, c.k, c.n, c.file, c.method).status, VocStatus::kBadArgument)
            << c.what;
        EXPECT_EQ(VocDelete(c.key, c.k, c.n, c.file, c.method).status, VocStatus::kBadArgument)
            << c.what;
    }
    // 4 key bytes + 32767 data bytes = 32771 bytes, beyond kVocMaxValue.
    EXPECT_EQ(VocWrite("KEYS" + std::string(kVocMaxValue, 'x'), 4, f_.n, f_.h(), kText).status,
              VocStatus::kBadArgument);
}

} // namespace
} // namespace velunia
