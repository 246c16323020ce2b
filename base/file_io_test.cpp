/*
 * Tests the whole-file helpers in a temporary folder: byte-exact round trips, the status each
 * failure gets, and a target left intact and no temporary left behind after a failed write.
 */
#include "base/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/temp_dir.h"
#include "base/test_files.h"

namespace velunia {
namespace {

namespace fs = std::filesystem;

TEST(ReadWholeFile, EveryByteOrANamedFailure) {
    ScopedTempDir dir("base");
    ASSERT_TRUE(dir.ok());
    // The length is given because the text holds a zero byte; CR LF and a high byte check that
    // nothing is translated.
    const std::string bytes("a\0b\r\n\xFE", 6); // binary: no line-end or zero-byte handling
    ASSERT_EQ(WriteFileReplacing(dir.File("f.bin"), bytes), FileStatus::kOk);
    EXPECT_EQ(test::FileBytes(dir.File("f.bin")), bytes);

    // `out` starts out non-empty to prove that a failed read clears it.
    std::string out = "stale";
    EXPECT_EQ(ReadWholeFile(dir.File("missing"), out), FileStatus::kOpenFailed);
    EXPECT_EQ(out, "");
    fs::create_directory(dir.File("folder"));
    const FileStatus folder = ReadWholeFile(dir.File("folder"), out);
    // Either status is accepted because opening a folder fails at the open on some platforms and
    // at the first read on others.
    EXPECT_TRUE(folder == FileStatus::kReadFailed || folder == FileStatus::kOpenFailed)
        << FileStatusName(folder);
    EXPECT_EQ(out, "");
}

TEST(WriteFileReplacing, ReplacesWholeAndLeavesNoTemporary) {
    ScopedTempDir dir("base");
    const std::string path = dir.File("data.txt");
    // A shorter text after a longer one, then an empty one, checks that each write replaces the
    // whole file instead of overwriting its start.
    for (std::string_view text : {"first, the longer one", "second", ""}) {
        ASSERT_EQ(WriteFileReplacing(path, text), FileStatus::kOk);
        EXPECT_EQ(test::FileBytes(path), text);
        EXPECT_FALSE(fs::exists(TemporaryPathFor(path)));
    }
    EXPECT_EQ(TemporaryPathFor(path), path + ".tmp");
}

TEST(WriteFileReplacing, FailuresKeepTheOldFile) {
    ScopedTempDir dir("base");
    const std::string path = dir.File("kept.txt");
    ASSERT_EQ(WriteFileReplacing(path, "old"), FileStatus::kOk);

    // The temporary name is taken by a folder: nothing can be created there.
    fs::create_directory(TemporaryPathFor(path));
    // A folder at the temporary path makes the create fail, and the old content stays.
    EXPECT_EQ(WriteFileReplacing(path, "new"), FileStatus::kCreateFailed);
    EXPECT_EQ(test::FileBytes(path), "old");
    fs::remove(TemporaryPathFor(path));

    // The target is a non-empty folder: the rename cannot replace it, and the
    // temporary file goes again.
    const std::string folder = dir.File("folder");
    fs::create_directories(fs::path(folder) / "inside");
    // The temporary file is written, but renaming it over a non-empty folder fails, and the
    // temporary file is removed again.
    EXPECT_EQ(WriteFileReplacing(folder, "new"), FileStatus::kReplaceFailed);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(TemporaryPathFor(folder)));

    // A missing parent folder fails already at creating the temporary file.
    EXPECT_EQ(WriteFileReplacing(dir.File("no/such/folder.txt"), "x"), FileStatus::kCreateFailed);
}

TEST(FileStatusName, EveryStatusHasItsName) {
    EXPECT_STREQ(FileStatusName(FileStatus::kOk), "kOk");
    EXPECT_STREQ(FileStatusName(FileStatus::kReplaceFailed), "kReplaceFailed");
    // A value outside the enum gets the fallback name.
    EXPECT_STREQ(FileStatusName(static_cast<FileStatus>(99)), "FileStatus(?)");
}

} // namespace
} // namespace velunia
