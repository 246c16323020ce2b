// Damaged files give statuses, never a crash, a hang or a read outside a record.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "vocab/voc_hash.h"
#include "vocab/voc_header.h"
#include "vocab/voc_scan.h"
#include "vocab/voc_store.h"
#include "vocab/voc_test_support.h"
#include "vocab/voc_word_list.h"

namespace velunia {
namespace {

using test::RawRecord;
using test::WriteRaw;

// Every key in these tests is hashed with the text method.
constexpr int kText = kVocHashText;

// Tries test::Numbered keys for i = 0, 1, ..., each cut or padded with '.' to k bytes. It returns
// the first one whose VocHash equals home, so a test can place a key in a chosen record.
std::string KeyWithHome(std::int32_t home, std::int32_t n, int k) {
    for (int i = 0;; ++i) {
        std::string key = test::Numbered("D", i);
        key.resize(static_cast<std::size_t>(k), '.');
        if (VocHash(key, k, n, kText) == home) return key;
    }
}

// Writes a chunk into a raw record. Slot s starts at byte 2s-2 with its size byte, then its flag
// byte, then the body from byte 2s on, cut at the end of r. Slot 1 uses bytes 0 and 1, and slot
// 256 the last two bytes, 510 and 511.
void PutChunk(RawRecord& r, int slot, int size, int flag, const std::string& body) {
    r[static_cast<std::size_t>(2 * slot - 2)] = static_cast<std::uint8_t>(size);
    r[static_cast<std::size_t>(2 * slot - 1)] = static_cast<std::uint8_t>(flag);
    for (std::size_t i = 0; i < body.size() && 2 * static_cast<std::size_t>(slot) + i < r.size();
         ++i) {
        r[2 * static_cast<std::size_t>(slot) + i] = static_cast<std::uint8_t>(body[i]);
    }
}

// Each test gets a fresh D.VOC made with R 10 in its own directory.
class Damaged : public ::testing::Test {
  protected:
    void SetUp() override { f_ = test::CreateAndOpen(dir_, "D.VOC", 10); } // N = 7
    // out starts as the key, as VocRead expects. capacity is 0 unless a test bounds the read.
    VocStatus Read(const std::string& key, std::string& out, int capacity = 0) {
        out = key;
        return VocRead(out, static_cast<int>(key.size()), f_.n, f_.h(), kText, capacity).status;
    }
    ScopedTempDir dir_{"vocab"};
    test::OpenedVoc f_;
};

TEST_F(Damaged, TruncatedFile) {
    const std::string in_file = KeyWithHome(2, f_.n, 4);
    // Puts a key in record 2, then releases the handle before the file is cut and opened again.
    ASSERT_EQ(VocWrite(in_file + "here", 4, f_.n, f_.h(), kText).status, VocStatus::kOk);
    f_.file.Reset();
    std::filesystem::resize_file(f_.path, 3 * 512 + 100); // records 1..3 and part of 4
    VocOpened reopened = FileOpen(f_.path);
    ASSERT_EQ(reopened.status, VocFileStatus::kOk);
    f_.file.Reset(reopened.handle);
    const std::string cut_off = KeyWithHome(4, f_.n, 4);
    const std::string beyond = KeyWithHome(6, f_.n, 4);
    std::string out;
    // Record 2 still reads. A key homed in the partial record 4 or the missing record 6 is a read
    // error, for VocFind as well as VocRead.
    EXPECT_EQ(Read(in_file, out), VocStatus::kOk);
    EXPECT_EQ(Read(cut_off, out), VocStatus::kReadError);
    EXPECT_EQ(Read(beyond, out), VocStatus::kReadError);
    EXPECT_EQ(VocFind(beyond, 4, f_.n, f_.h(), kText).status, VocStatus::kReadError);
    int seen = 0;
    EXPECT_EQ(VocScan(f_.h(), 0,
                      [&](std::string_view, int, std::int32_t, int) {
                          ++seen;
                          return VocScanAction::kContinue;
                      }),
              VocStatus::kOk);
    // The scan sees only the one key that was written and still ends with kOk at the cut.
    EXPECT_EQ(seen, 1);
    VocWordList list;
    list.file = f_.h();
    list.n = f_.n;
    list.list_id = 1;
    EXPECT_EQ(VocLoadWordList(list), WordListStatus::kOk);
    // The word list loads empty instead of failing.
    EXPECT_EQ(list.count, 0);
}

TEST_F(Damaged, FileShortenedWhileOpen) {
    // Another process cuts the file short while it is open: the records that
    // went are read errors, not a crash.
    ScopedTempDir dir("vocab");
    auto f = test::CreateAndOpen(dir, "LONG.VOC", 40); // N = 37, 20480 bytes
    const std::string far = KeyWithHome(30, f.n, 4);   // record 30 lies in the fourth page
    const std::string near = KeyWithHome(2, f.n, 4);
    ASSERT_EQ(VocWrite(far + "farx", 4, f.n, f.h(), kText).status, VocStatus::kOk);
    ASSERT_EQ(VocWrite(near + "near", 4, f.n, f.h(), kText).status, VocStatus::kOk);
    // 4096 bytes keep records 1 to 8, so record 2 stays and record 30 is gone while the handle is
    // still open.
    std::filesystem::resize_file(f.path, 4096);
    std::string out = far;
    EXPECT_EQ(VocRead(out, 4, f.n, f.h(), kText).status, VocStatus::kReadError);
    out = near;
    EXPECT_EQ(VocRead(out, 4, f.n, f.h(), kText).status, VocStatus::kOk);
    EXPECT_EQ(out, near + "near");
    // Grown again, the file is read as it is now.
    std::filesystem::resize_file(f.path, 40 * 512);
    out = far;
    // The regrown bytes are zeros, so the key is simply not found, and it can be written and read
    // again.
    EXPECT_EQ(VocRead(out, 4, f.n, f.h(), kText).status, VocStatus::kNotFound);
    ASSERT_EQ(VocWrite(far + "back", 4, f.n, f.h(), kText).status, VocStatus::kOk);
    EXPECT_EQ(VocRead(out, 4, f.n, f.h(), kText).status, VocStatus::kOk);
    EXPECT_EQ(out, far + "back");
}

TEST_F(Damaged, TruncatedHeaderCannotBeOpened) {
    // 300 bytes cannot hold the 512-byte header record.
    std::filesystem::resize_file(f_.path, 300);
    EXPECT_EQ(FileOpen(f_.path).status, VocFileStatus::kReadFailed);
}

// A chunk whose size reaches past slot 256, the last slot of a 512-byte record, must give
// kChunkOverrun and never a read past the record.
TEST_F(Damaged, ChunkReachingPastTheRecordEnd) {
    const std::string key = KeyWithHome(3, f_.n, 4);
    RawRecord r{};
    PutChunk(r, 1, 248, 0x80, "");                // free slots 1..249
    PutChunk(r, 250, 20, 0x60 | 4, key + "data"); // claims slots 250..270
    WriteRaw(f_.path, 3, r);
    std::string out;
    EXPECT_EQ(Read(key, out), VocStatus::kChunkOverrun);
    // Bounded by a capacity that stays inside the record, the read is fine.
    EXPECT_EQ(Read(key, out, 8), VocStatus::kOk);
    EXPECT_EQ(out, key + "data");

    // The same for a continuation chunk.
    RawRecord c{};
    PutChunk(c, 1, 4, 0x40 | 4, key + "head");
    PutChunk(c, 6, 243, 0x80, "");
    PutChunk(c, 250, 30, 0x20 | 4, key + "tail");
    WriteRaw(f_.path, 3, c);
    EXPECT_EQ(Read(key, out), VocStatus::kChunkOverrun);
    // The first chunk's key and head are already in out when the overrun is found.
    EXPECT_EQ(out.substr(0, 8), key + "head");
}

// A first chunk whose continuation never turns up gives kIncomplete, and the part already read
// stays in out.
TEST_F(Damaged, MissingContinuation) {
    const std::string key = KeyWithHome(5, f_.n, 4);
    RawRecord r{};
    PutChunk(r, 1, 4, 0x40 | 4, key + "part"); // a first chunk, then the tail
    WriteRaw(f_.path, 5, r);
    std::string out;
    EXPECT_EQ(Read(key, out), VocStatus::kIncomplete);
    EXPECT_EQ(out, key + "part");

    // No tail anywhere and no further piece: every record visited.
    RawRecord full{};
    // Filler chunks under another key cover every slot of records 2 to 7, leaving no room and no
    // tail anywhere.
    PutChunk(full, 1, 255, 0x60 | 3, "ZZZ");
    for (int rec = 2; rec <= 7; ++rec)
        WriteRaw(f_.path, rec, full);
    RawRecord first{};
    PutChunk(first, 1, 4, 0x40 | 4, key + "part");
    PutChunk(first, 6, 250, 0x60 | 3, "ZZZ");
    WriteRaw(f_.path, 5, first);
    EXPECT_EQ(Read(key, out), VocStatus::kIncomplete);
    // A first chunk that holds only the key: nothing of the value was read.
    PutChunk(first, 1, 2, 0x40 | 4, key);
    PutChunk(first, 4, 252, 0x60 | 3, "ZZZ");
    WriteRaw(f_.path, 5, first);
    // The test expects kFull here, a status that voctool's get and del report as an absent key.
    EXPECT_EQ(Read(key, out), VocStatus::kFull);
}

// A chunk at slot 256 with k 16. The scan must report its key as a full 32-byte field of spaces,
// not bytes past the record, and a read for a 16-space key finds nothing.
TEST_F(Damaged, KeyRunningOffTheRecordIsNeverReadBeyondIt) {
    RawRecord r{};
    PutChunk(r, 1, 254, 0x80, "");
    PutChunk(r, 256, 0, 0x60 | 16, ""); // its key would start at byte 512
    WriteRaw(f_.path, 2, r);
    std::set<std::string> keys;
    EXPECT_EQ(VocScan(f_.h(), 0,
                      [&](std::string_view key32, int k, std::int32_t, int) {
                          EXPECT_EQ(key32.size(), 32u);
                          EXPECT_EQ(k, 16);
                          keys.insert(std::string(key32));
                          return VocScanAction::kContinue;
                      }),
              VocStatus::kOk);
    EXPECT_EQ(keys, std::set<std::string>{std::string(32, ' ')});
    std::string out;
    EXPECT_EQ(Read(std::string(16, ' '), out), VocStatus::kNotFound);
}

TEST_F(Damaged, HeaderClaimingHugeN) {
    test::RawRecord header = test::ReadRaw(f_.path, 1);
    // Bytes 18 to 21 of the header hold N low byte first; these four bytes make N 2147483647, as
    // the next check confirms.
    header[18] = 0xFF;
    header[19] = 0xFF;
    header[20] = 0xFF;
    header[21] = 0x7F;
    WriteRaw(f_.path, 1, header);
    VocOpened o = FileOpen(f_.path);
    ASSERT_EQ(o.status, VocFileStatus::kOk);
    ScopedVocFile guard(o.handle);
    EXPECT_EQ(o.n, 2147483647);
    std::string out = "ABSENT";
    const VocStatus s = VocRead(out, 6, o.n, o.handle, kText).status;
    // With N far beyond the file's records, a read may fail or miss, but it must return.
    EXPECT_TRUE(s == VocStatus::kReadError || s == VocStatus::kNotFound) << VocStatusName(s);
    EXPECT_EQ(VocScan(o.handle, 0, {}), VocStatus::kOk); // ends at the end of the file
    VocWordList list;
    list.file = o.handle;
    list.n = o.n;
    list.list_id = 1;
    EXPECT_EQ(VocLoadWordList(list), WordListStatus::kOk);
}

// Sixty files of random bytes from a fixed seed, so a failure repeats on every run. Every
// operation on them must return one of the allowed statuses.
TEST(DamagedRandom, GarbageRecordsGiveStatusesOnly) {
    ScopedTempDir dir("vocab");
    std::mt19937 rng(31337);
    const std::set<VocStatus> allowed = {
        VocStatus::kOk,         VocStatus::kNotFound,  VocStatus::kWriteError,  VocStatus::kFull,
        VocStatus::kIncomplete, VocStatus::kReadError, VocStatus::kChunkOverrun};
    for (int file = 0; file < 60; ++file) {
        const std::string path = dir.File(test::Numbered("G", file) + ".VOC");
        {
            // Each file has 2 to 9 records. N is 1 to 20 for every third file, so it can point
            // past the end, and records - 1 otherwise.
            const int records = 2 + static_cast<int>(rng() % 8);
            std::string bytes(static_cast<std::size_t>(records) * 512, '\0');
            for (char& c : bytes)
                c = static_cast<char>(rng());
            // Often a plausible header and plausible flags, so the walks go deep.
            const std::int32_t n =
                file % 3 == 0 ? static_cast<std::int32_t>(rng() % 20 + 1) : records - 1;
            // N goes into header bytes 18 to 21, low byte first.
            for (int i = 0; i < 4; ++i)
                bytes[18 + static_cast<std::size_t>(i)] = static_cast<char>(n >> (8 * i));
            bytes[64] = 1; // list 1 claims saved parts
            // In even-numbered files, the second byte of every slot after the header record, the
            // flag byte in PutChunk's layout, is drawn from a fixed set.
            for (std::size_t i = 513; i < bytes.size() && file % 2 == 0; i += 2) {
                bytes[i] = static_cast<char>("\x50\x70\x10\x30\x90\x00"[rng() % 6]);
            }
            std::ofstream(path, std::ios::binary) << bytes;
        }
        VocOpened o = FileOpen(path);
        ASSERT_EQ(o.status, VocFileStatus::kOk);
        ScopedVocFile guard(o.handle);
        for (int op = 0; op < 40; ++op) {
            // Short keys of bytes 0 to 3 make the operations keep hitting the same keys.
            const int k = 1 + static_cast<int>(rng() % 16);
            std::string key(static_cast<std::size_t>(k), '\0');
            for (char& c : key)
                c = static_cast<char>(rng() % 4);
            std::string out = key;
            // Alternates capacity 0 with a capacity from k + 2 to k + 101.
            const int capacity = op % 2 == 0 ? 0 : k + 2 + static_cast<int>(rng() % 100);
            EXPECT_TRUE(allowed.count(VocRead(out, k, o.n, o.handle, kText, capacity).status));
            // A read that starts at a random record in 1..N and a random slot in 1..256.
            const VocPlace at{
                static_cast<std::int32_t>(1 + rng() % static_cast<std::uint32_t>(o.n)),
                static_cast<std::int16_t>(1 + rng() % 256)};
            out = key;
            EXPECT_TRUE(allowed.count(VocRead(out, k, o.n, o.handle, kText, 0, at).status));
            EXPECT_TRUE(allowed.count(VocWrite(key + "xy", k, o.n, o.handle, kText).status));
            EXPECT_TRUE(allowed.count(VocDelete(key, k, o.n, o.handle, kText).status));
        }
        // After all the writes and deletes, the scan still ends with kOk, and list 1, which the
        // header marks as saved, still loads.
        EXPECT_EQ(VocScan(o.handle, 0, {}), VocStatus::kOk);
        VocWordList list;
        list.file = o.handle;
        list.n = o.n;
        list.list_id = 1;
        const WordListStatus loaded = VocLoadWordList(list);
        EXPECT_EQ(loaded, WordListStatus::kOk);
    }
}

} // namespace
} // namespace velunia
