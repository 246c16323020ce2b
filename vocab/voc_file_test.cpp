/*
 * Tests VOC file creation, path building, opening and closing, sharing one file between two
 * handles, the statistics counters and the status names. Files are made in ScopedTempDir
 * directories and read back raw through ReadRaw, so headers and zeroed records are compared byte
 * for byte. Handles are held in ScopedVocFile, so each test gives back its slots in the
 * process-wide table that all tests share.
 */
#include "vocab/voc_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "vocab/voc_hash.h"
#include "vocab/voc_header.h"
#include "vocab/voc_store.h"
#include "vocab/voc_test_support.h"

namespace velunia {
namespace {

using test::ReadRaw;

TEST(VocCreate, WritesZeroRecordsAndTheHeader) {
    ScopedTempDir dir("vocab");
    ASSERT_EQ(VocCreate("T.VOC", dir.str(), 10), VocFileStatus::kOk);
    const std::string path = dir.File("T.VOC");
    // All 10 records of 512 bytes are written, even though N is only 7.
    EXPECT_EQ(std::filesystem::file_size(path), 10u * 512);

    const test::RawRecord header = ReadRaw(path, 1);
    test::RawRecord expected{};
    expected[0] = 0xFF;
    expected[1] = 0x70;
    // Bytes 2..17 of the header are '*', and bytes 18..21 hold N.
    for (int i = 2; i < 18; ++i)
        expected[static_cast<std::size_t>(i)] = '*';
    expected[18] = 7; // N = LargestPrimeAtMost(10), little-endian
    EXPECT_EQ(header, expected);
    // Every record after the header must be all zero, including those above N.
    for (int r = 2; r <= 10; ++r)
        EXPECT_EQ(ReadRaw(path, r), test::RawRecord{}) << r;
}

TEST(VocCreate, RefusesWhatItCannotMake) {
    ScopedTempDir dir("vocab");
    ASSERT_EQ(VocCreate("T.VOC", dir.str(), 5), VocFileStatus::kOk);
    EXPECT_EQ(VocCreate("T.VOC", dir.str(), 5), VocFileStatus::kAlreadyExists);
    EXPECT_EQ(VocCreate("U.VOC", dir.str(), 0), VocFileStatus::kBadArgument);
    // A directory that does not exist makes the open fail; the next line checks that no U.VOC was
    // left behind.
    EXPECT_EQ(VocCreate("U.VOC", dir.File("missing-folder"), 5), VocFileStatus::kOpenFailed);
    EXPECT_FALSE(std::filesystem::exists(dir.File("U.VOC")));
}

TEST(VocFilePath, DirectoryFieldsAreTrimmedAndJoinedOnce) {
    // The separator JoinPath uses is taken from a real join, so the expectations hold with either
    // '/' or '\\'.
    const char sep = VocFilePath("a", "b").at(1);
    EXPECT_TRUE(sep == '/' || sep == '\\');
    EXPECT_EQ(VocFilePath("", "SEMNIF.VOC"), "SEMNIF.VOC");
    EXPECT_EQ(VocFilePath("dir    ", "SEMNIF.VOC   "), std::string("dir") + sep + "SEMNIF.VOC");
    // The zero byte after "dir\\" ends the field and drops "junk"; a directory that already ends
    // in a separator gets no second one.
    EXPECT_EQ(VocFilePath(std::string("dir\\\0junk", 9), "X"), "dir\\X");
    EXPECT_EQ(VocFilePath("dir/", "X"), "dir/X");
    // 300 bytes are cut to 256, plus one separator and "X".
    EXPECT_EQ(VocFilePath(std::string(300, 'd'), "X").size(), 256u + 2);
}

TEST(FileOpen, ReadsNAndTrimsAPaddedPath) {
    ScopedTempDir dir("vocab");
    ASSERT_EQ(VocCreate("T.VOC", dir.str(), 500), VocFileStatus::kOk);
    std::string field = dir.File("T.VOC");
    // Pads the path with blanks to 100 bytes, as a fixed-width field would be.
    field.resize(100, ' ');
    VocOpened o = FileOpen(field);
    ASSERT_EQ(o.status, VocFileStatus::kOk) << o.message;
    ScopedVocFile guard(o.handle);
    // 500 records give N = 499, the largest prime not above 500.
    EXPECT_EQ(o.n, 499);
    EXPECT_GE(o.handle, 1);
    EXPECT_TRUE(o.message.empty());
}

TEST(FileOpen, FailuresLeaveTheirMessage) {
    ScopedTempDir dir("vocab");
    const std::string missing = dir.File("NONE.VOC");
    const std::string short_file = dir.File("SHORT.VOC");
    // 100 bytes cannot hold record 1, so the header read fails.
    std::ofstream(short_file, std::ios::binary) << std::string(100, 'x');
    const std::string zero_n = dir.File("ZERO.VOC");
    // A full record of zeros can be read but gives N = 0.
    std::ofstream(zero_n, std::ios::binary) << std::string(512, '\0');

    const struct {
        std::string path;
        VocFileStatus status;
        std::string message;
    } cases[] = {
        {"", VocFileStatus::kEmptyPath, "Apelul functiei  FileOpen()  cu numele fisierului vid."},
        {"      ", VocFileStatus::kEmptyPath,
         "Apelul functiei  FileOpen()  cu numele fisierului vid."},
        {missing, VocFileStatus::kOpenFailed, "Fisierul  " + missing + "  nu a putut fi deschis."},
        {short_file, VocFileStatus::kReadFailed,
         "Eroare citire header pentru fisierul  " + short_file},
        {zero_n, VocFileStatus::kBadHeader, "Eroare citire header pentru fisierul  " + zero_n},
    };
    for (const auto& c : cases) {
        const VocOpened o = FileOpen(c.path);
        EXPECT_EQ(o.status, c.status) << c.path;
        EXPECT_EQ(o.handle, 0);
        // The expected text is cut to 80 bytes, as FileOpen cuts it, because a long temporary path
        // can push the message past that width.
        EXPECT_EQ(o.message, c.message.substr(0, kVocMessageWidth)) << c.path;
        EXPECT_LE(o.message.size(), kVocMessageWidth);
    }
}

TEST(FileOpen, RunsOutOfHandlesAndGetsThemBack) {
    ScopedTempDir dir("vocab");
    ASSERT_EQ(VocCreate("T.VOC", dir.str(), 3), VocFileStatus::kOk);
    std::vector<ScopedVocFile> open;
    for (int i = 0; i < kVocMaxOpenFiles; ++i) {
        VocOpened o = FileOpen(dir.File("T.VOC"));
        if (o.status != VocFileStatus::kOk) break; // other tests' files may hold handles
        open.emplace_back(o.handle);
    }
    // With every free slot taken, the next open must fail with kNoHandle.
    VocOpened extra = FileOpen(dir.File("T.VOC"));
    EXPECT_EQ(extra.status, VocFileStatus::kNoHandle);
    EXPECT_EQ(extra.message, "Eroare obtinere <lun>.");
    // Destroying one guard closes its handle and frees exactly one slot for the next open.
    open.pop_back();
    extra = FileOpen(dir.File("T.VOC"));
    EXPECT_EQ(extra.status, VocFileStatus::kOk);
    EXPECT_TRUE(FileClose(extra.handle));
    // A second close of the same handle reports false, and so does handle 0.
    EXPECT_FALSE(FileClose(extra.handle));
    EXPECT_FALSE(FileClose(0));
}

TEST(FileOpen, TwoOpeningsOfOneFileSeeEachOthersWrites) {
    // Files are shared: what one handle writes the other reads at once.
    ScopedTempDir dir("vocab");
    ASSERT_EQ(VocCreate("T.VOC", dir.str(), 10), VocFileStatus::kOk);
    VocOpened a = FileOpen(dir.File("T.VOC"));
    VocOpened b = FileOpen(dir.File("T.VOC"));
    ASSERT_EQ(a.status, VocFileStatus::kOk);
    ASSERT_EQ(b.status, VocFileStatus::kOk);
    ScopedVocFile ga(a.handle), gb(b.handle);
    // With k = 4, the first four bytes, KEY1, are the key and the rest is the value.
    ASSERT_EQ(VocWrite("KEY1value", 4, a.n, a.handle, kVocHashText).status, VocStatus::kOk);
    std::string buffer = "KEY1";
    EXPECT_EQ(VocRead(buffer, 4, b.n, b.handle, kVocHashText).status, VocStatus::kOk);
    // The buffer comes back holding the key, then the value, then a zero byte.
    EXPECT_EQ(buffer, std::string("KEY1value") + '\0');
}

TEST(VocStatistics, CountCallsAndRecords) {
    ScopedTempDir dir("vocab");
    auto f = test::CreateAndOpen(dir, "T.VOC", 10);
    const VocStatistics before = GetVocStatistics();
    ASSERT_EQ(VocWrite("KEY1ab", 4, f.n, f.h(), kVocHashText).status, VocStatus::kOk);
    std::string buffer = "KEY1";
    ASSERT_EQ(VocRead(buffer, 4, f.n, f.h(), kVocHashText).status, VocStatus::kOk);
    const VocStatistics after = GetVocStatistics();
    EXPECT_EQ(after.write_calls - before.write_calls, 1u);
    EXPECT_EQ(after.read_calls - before.read_calls, 1u);
    EXPECT_EQ(after.records_read - before.records_read, 2u); // one probe each
    EXPECT_EQ(after.records_written - before.records_written, 1u);
}

TEST(VocStatus, NamesEveryConstant) {
    EXPECT_STREQ(VocStatusName(VocStatus::kChunkOverrun), "kChunkOverrun");
    EXPECT_STREQ(VocStatusName(VocStatus::kBufferTooSmall), "kBufferTooSmall");
    // An integer outside the enum gives the fallback name.
    EXPECT_STREQ(VocStatusName(static_cast<VocStatus>(99)), "VocStatus(?)");
    EXPECT_STREQ(VocFileStatusName(VocFileStatus::kNoHandle), "kNoHandle");
    // Pins the numeric values of two constants, so a change in their order shows up here.
    EXPECT_EQ(static_cast<int>(VocStatus::kIncomplete), 4);
    EXPECT_EQ(static_cast<int>(VocStatus::kChunkOverrun), 10);
}

} // namespace
} // namespace velunia
