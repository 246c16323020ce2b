/*
 * Tests the queued-message functions against a real folder: name building and its sort order, the
 * file-name pattern, writing with same-second suffixes, finding the oldest regular file, bounded
 * reads, deleting, and one-file-per-call retries. The fixture gives each test its own empty folder
 * under the system temp folder, named from the test name and the process id, and removes it
 * afterwards. The free-standing QueuedMessageName tests need no folder.
 */
#include "server/queued_messages.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace velunia {
namespace {

namespace fs = std::filesystem;

const QueueTime kTime{2026, 12, 12, 14, 30, 5};
// What every queued message begins with.
const std::string kHeader = "mesaj pt. VELUNIA VIRTUALA\r\n";

// A fresh empty folder per test, removed afterwards.
class QueuedMessagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("velunia_queued_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        // Clears anything a crashed earlier run left at the same path before the folder is made.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(dir_, ec);
    }

    void WriteFile(const std::string& name, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before the next call looks.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        // The folder's listing order is not defined, so names are sorted before being compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST(QueuedMessageName, FixedWidthDigits) {
    const std::vector<std::pair<QueueTime, std::string>> rows = {
        {{2026, 12, 12, 14, 30, 5}, "kvt_20261212143005.kvt"},
        {{2027, 1, 2, 3, 4, 5}, "kvt_20270102030405.kvt"},
        {{999, 1, 1, 0, 0, 0}, "kvt_09990101000000.kvt"},
        {{2026, 6, 30, 23, 59, 60}, "kvt_20260630235960.kvt"},
        // Out of range: no name, so nothing that breaks the sort order.
        {{2026, 0, 1, 0, 0, 0}, ""},
        {{2026, 13, 1, 0, 0, 0}, ""},
        {{2026, 1, 0, 0, 0, 0}, ""},
        {{2026, 1, 32, 0, 0, 0}, ""},
        {{2026, 1, 1, 24, 0, 0}, ""},
        {{2026, 1, 1, 0, 60, 0}, ""},
        {{2026, 1, 1, 0, 0, 61}, ""},
        {{-1, 1, 1, 0, 0, 0}, ""},
        {{10000, 1, 1, 0, 0, 0}, ""},
    };
    for (const auto& [time, name] : rows)
        EXPECT_EQ(QueuedMessageName(time), name);
    // The real clock must give fields in range, or queuing would fail with kBadTime.
    EXPECT_FALSE(QueuedMessageName(CurrentQueueTime()).empty());
}

TEST(QueuedMessageName, NameOrderIsTimeOrder) {
    // Fixed seed, so every run checks the same 300 times; days stop at 28 and seconds at 59 so
    // each time is valid.
    std::mt19937 rng(1250);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<QueueTime> times;
    for (int i = 0; i < 300; ++i) {
        times.push_back(
            {pick(1990, 2100), pick(1, 12), pick(1, 28), pick(0, 23), pick(0, 59), pick(0, 59)});
    }
    auto tuple = [](const QueueTime& t) {
        return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second);
    };
    for (std::size_t i = 1; i < times.size(); ++i) {
        const QueueTime& a = times[i - 1];
        const QueueTime& b = times[i];
        // For consecutive pairs, field-by-field tuple order must agree with the plain string order
        // of the names.
        EXPECT_EQ(tuple(a) < tuple(b), QueuedMessageName(a) < QueuedMessageName(b));
    }
}

TEST(QueuedMessageName, Pattern) {
    const std::vector<std::pair<std::string, bool>> rows = {
        {"kvt_20261212143005.kvt", true},
        {"kvt_20261212143005_001.kvt", true},
        {"KVT_20261212143005.KVT", true},
        {"Kvt_1.kVt", true},
        {"kvt.kvt", true},
        {"kvt", false},
        {"kvtkvt", false},
        {"kvt.kv", false},
        {"xkvt_1.kvt", false},
        {"kvt_1.kvtx", false},
        {"kvt_1.txt", false},
        {"kvt_1.kvt.part", false},
        {"tmp_kvt_20261212143005.part", false},
        {"", false},
    };
    for (const auto& [name, match] : rows)
        EXPECT_EQ(IsQueuedMessageName(name), match) << name;
}

TEST_F(QueuedMessagesTest, WritesExactBytesUnderTimeName) {
    // The length argument keeps the embedded NUL; the carriage return, line feed and high bytes
    // check that nothing is translated on the way to disk.
    const std::string message = kHeader + std::string("a\0b\r\n\xBA\xFE", 7);
    fs::path written;
    ASSERT_EQ(WriteQueuedMessage(dir_, kTime, message, &written), QueueStatus::kOk);
    EXPECT_EQ(written, dir_ / "kvt_20261212143005.kvt");
    EXPECT_EQ(ReadFile(written), message);
    // The 28-byte header plus the 7 extra bytes.
    EXPECT_EQ(fs::file_size(written), 28u + 7u);
    // The temporary file is gone.
    EXPECT_EQ(Names(), std::vector<std::string>{"kvt_20261212143005.kvt"});
}

TEST_F(QueuedMessagesTest, SameSecondKeepsEveryMessage) {
    fs::path first, second, third;
    ASSERT_EQ(WriteQueuedMessage(dir_, kTime, "one", &first), QueueStatus::kOk);
    ASSERT_EQ(WriteQueuedMessage(dir_, kTime, "two", &second), QueueStatus::kOk);
    // Both the plain name and "_001" are taken by now, so the third message gets "_002".
    ASSERT_EQ(WriteQueuedMessage(dir_, kTime, "three", &third), QueueStatus::kOk);
    QueueTime next = kTime;
    next.second += 1;
    // One second later: "…143006.kvt" sorts after "…143005_002.kvt" because the names first differ
    // at the digits 5 and 6.
    ASSERT_EQ(WriteQueuedMessage(dir_, next, "four"), QueueStatus::kOk);
    EXPECT_EQ(second.filename(), "kvt_20261212143005_001.kvt");
    EXPECT_EQ(third.filename(), "kvt_20261212143005_002.kvt");

    // They come back in the order they were queued.
    std::vector<std::string> sent;
    auto send = [&](std::string_view m) {
        sent.emplace_back(m);
        return 0;
    };
    // Name order decides: "…143005.kvt" comes before "…143005_001.kvt" because '.' is below '_' in
    // ASCII.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(RetryOneQueuedMessage(dir_, send), QueueStatus::kOk);
    EXPECT_EQ(sent, (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_EQ(RetryOneQueuedMessage(dir_, send), QueueStatus::kNothingQueued);
    EXPECT_TRUE(Names().empty());
}

TEST_F(QueuedMessagesTest, WriteFailures) {
    // A default QueueTime has month 0, so no name is built and nothing is written.
    EXPECT_EQ(WriteQueuedMessage(dir_, QueueTime{}, "x"), QueueStatus::kBadTime);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(WriteQueuedMessage(dir_ / "missing", kTime, "x"), QueueStatus::kWriteFailed);
    // A folder squatting on the queued name is a taken name, not overwritten.
    fs::create_directory(dir_ / "kvt_20261212143005.kvt");
    fs::path written;
    ASSERT_EQ(WriteQueuedMessage(dir_, kTime, "x", &written), QueueStatus::kOk);
    EXPECT_EQ(written.filename(), "kvt_20261212143005_001.kvt");
}

TEST_F(QueuedMessagesTest, FindsOldestRegularFileOnly) {
    EXPECT_EQ(FindQueuedMessage(dir_), std::nullopt);
    // A folder that does not exist gives no result rather than an error.
    EXPECT_EQ(FindQueuedMessage(dir_ / "missing"), std::nullopt);

    // None of these is a queued message.
    fs::create_directory(dir_ / "kvt_20000101000000.kvt");
    WriteFile("tmp_kvt_20000101000000.part", "half");
    WriteFile("kvt_20000101000000.kvt.part", "half");
    WriteFile("notes.kvt", "x");
    WriteFile("kvt_20000101000000.txt", "x");
    EXPECT_EQ(FindQueuedMessage(dir_), std::nullopt);

    // Written newest first: the name decides, not the folder's order.
    WriteFile("kvt_20261212143009.kvt", "new");
    // Upper case still matches the pattern and is lower-cased for sorting, so it ranks by its time
    // among the others.
    WriteFile("KVT_20261212143007.KVT", "middle");
    WriteFile("kvt_20261212143005_001.kvt", "old 2");
    WriteFile("kvt_20261212143005.kvt", "old 1");
    const auto found = FindQueuedMessage(dir_);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->filename(), "kvt_20261212143005.kvt");
}

TEST_F(QueuedMessagesTest, ReadsAtMostThousandBytes) {
    // Sizes sit around the 1000-byte limit, plus an empty file and one well past it.
    const std::vector<std::size_t> sizes = {0, 1, 999, 1000, 1001, 4096};
    for (std::size_t size : sizes) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 7 + 1);
        WriteFile("kvt_1.kvt", bytes);
        // Starting from "stale" shows that the read replaces the string rather than appending to
        // it.
        std::string message = "stale";
        ASSERT_EQ(ReadQueuedMessage(dir_ / "kvt_1.kvt", message), QueueStatus::kOk);
        EXPECT_EQ(message, bytes.substr(0, 1000)) << size;
    }
    std::string message = "stale";
    EXPECT_EQ(ReadQueuedMessage(dir_ / "kvt_missing.kvt", message), QueueStatus::kOpenFailed);
    // A failed open leaves the message empty, not stale.
    EXPECT_EQ(message, "");
    fs::create_directory(dir_ / "kvt_dir.kvt");
    EXPECT_EQ(ReadQueuedMessage(dir_ / "kvt_dir.kvt", message), QueueStatus::kOpenFailed);
}

TEST_F(QueuedMessagesTest, LongFileSentTruncatedThenDeleted) {
    // 1528 bytes: the send gets only the first 1000, and the file is still deleted as delivered.
    const std::string bytes = kHeader + std::string(1500, 'x');
    WriteFile("kvt_20261212143005.kvt", bytes);
    std::string sent;
    EXPECT_EQ(RetryOneQueuedMessage(dir_,
                                    [&](std::string_view m) {
                                        sent = m;
                                        return 0;
                                    }),
              QueueStatus::kOk);
    EXPECT_EQ(sent, bytes.substr(0, 1000));
    EXPECT_TRUE(Names().empty());
}

TEST_F(QueuedMessagesTest, FailedSendKeepsFile) {
    ASSERT_EQ(WriteQueuedMessage(dir_, kTime, "question"), QueueStatus::kOk);
    int calls = 0;
    auto failing = [&](std::string_view) {
        ++calls;
        return -1;
    };
    EXPECT_EQ(RetryOneQueuedMessage(dir_, failing), QueueStatus::kSendFailed);
    EXPECT_EQ(RetryOneQueuedMessage(dir_, failing), QueueStatus::kSendFailed);
    EXPECT_EQ(calls, 2); // one file per call
    // An empty std::function counts as a failed send, and the file stays.
    EXPECT_EQ(RetryOneQueuedMessage(dir_, {}), QueueStatus::kSendFailed);
    EXPECT_EQ(ReadFile(dir_ / "kvt_20261212143005.kvt"), "question");

    // Any non-zero result is a failure.
    EXPECT_EQ(RetryOneQueuedMessage(dir_, [](std::string_view) { return 3; }),
              QueueStatus::kSendFailed);
    EXPECT_EQ(Names().size(), 1u);
}

TEST_F(QueuedMessagesTest, EmptyFolderSendsNothing) {
    bool called = false;
    auto send = [&](std::string_view) {
        called = true;
        return 0;
    };
    EXPECT_EQ(RetryOneQueuedMessage(dir_, send), QueueStatus::kNothingQueued);
    EXPECT_EQ(RetryOneQueuedMessage(dir_ / "missing", send), QueueStatus::kNothingQueued);
    // A temporary-looking name outside the "kvt*.kvt" pattern is not picked up.
    WriteFile("tmp_kvt_20261212143005.part", "half written");
    EXPECT_EQ(RetryOneQueuedMessage(dir_, send), QueueStatus::kNothingQueued);
    EXPECT_FALSE(called);
}

TEST_F(QueuedMessagesTest, UnreadableFileIsSkippedAndKept) {
    // Queued names that no one can read, root included (file permissions
    // would not stop root): the oldest name is skipped, kept for a later
    // look, and does not hold up the message queued after it.
    const struct {
        const char* what;
        void (*make)(const fs::path& path);
    } cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a dangling link", [](const fs::path& p) { fs::create_symlink("nu-exista", p); }},
        {"a link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path unreadable = dir_ / "kvt_20261212143005.kvt";
        c.make(unreadable);
        WriteFile("kvt_20261212143006.kvt", "question");
        std::string read = "stale";
        EXPECT_EQ(ReadQueuedMessage(unreadable, read), QueueStatus::kOpenFailed);
        EXPECT_EQ(read, "");

        std::vector<std::string> sent;
        const auto send = [&](std::string_view m) {
            sent.emplace_back(m);
            return 0;
        };
        EXPECT_EQ(RetryOneQueuedMessage(dir_, send), QueueStatus::kOk);
        EXPECT_EQ(RetryOneQueuedMessage(dir_, send), QueueStatus::kNothingQueued);
        EXPECT_EQ(sent, std::vector<std::string>{"question"});
        // Only the unreadable entry is left, because the question's file was deleted after it was
        // sent.
        EXPECT_EQ(Names(), std::vector<std::string>{"kvt_20261212143005.kvt"});
        // Clears the entry so the next case can create its own at the same name.
        fs::remove_all(unreadable);
    }
}

TEST_F(QueuedMessagesTest, DeleteMissingFileIsDone) {
    WriteFile("kvt_1.kvt", "x");
    EXPECT_EQ(DeleteQueuedMessage(dir_ / "kvt_1.kvt"), QueueStatus::kOk);
    // Removing a file that is already gone still gives kOk.
    EXPECT_EQ(DeleteQueuedMessage(dir_ / "kvt_1.kvt"), QueueStatus::kOk);
    EXPECT_TRUE(Names().empty());
}

} // namespace
} // namespace velunia
