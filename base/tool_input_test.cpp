/*
 * Table-driven tests of the tool input helpers, where each row pairs an input with the exact
 * status and UTF-8 message expected. They cover option refusals, whole-text numbers in a range,
 * the message for each failing input file, capped line reading across LF, CR LF, overlong and
 * unterminated lines, and RunToolMain catching an exception.
 */
#include "base/tool_input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/temp_dir.h"

namespace velunia {
namespace {

// Same conversion as in tool_input.cpp, so expected messages are built as the same UTF-8 bytes the
// code under test produces.
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(ParseToolArgs, RefusesWhatItDoesNotKnow) {
    struct Row {
        std::vector<std::string> args;
        std::string problem; // empty: accepted
    };
    const std::vector<Row> rows = {
        {{"--out", "d", "a", "-", "b"}, ""},
        {{"--json", "x"}, ""},
        {{"--limt", "5"}, U8(u8"opțiune necunoscută: --limt")},
        {{"x", "--out"}, U8(u8"--out cere o valoare")},
        {{"--out", "--json", "x"}, U8(u8"--out cere o valoare")},
        {{"--out", "a", "--out", "b"}, U8(u8"--out este dată de două ori")},
        {{"--text", "a", "--text", "b"}, ""},
    };
    for (const Row& row : rows) {
        // Every row uses out and text as valued, json as a flag and text as repeatable. The "--out
        // --json" row shows that a known flag after a valued option is refused rather than taken
        // as its value.
        const ToolArgs a = ParseToolArgs(row.args, {"out", "text"}, {"json"}, {"text"});
        EXPECT_EQ(a.problem, row.problem) << row.args[0];
    }
    // Words before, between and after options, including "-", stay positional and keep their
    // order.
    const ToolArgs a = ParseToolArgs({"q1", "--out", "d", "--json", "-", "q2"}, {"out"}, {"json"});
    EXPECT_EQ(a.positional, (std::vector<std::string>{"q1", "-", "q2"}));
    EXPECT_EQ(a.Get("out"), "d");
    EXPECT_TRUE(a.HasFlag("json"));
}

TEST(ParseNumberArg, TheWholeTextInsideTheRange) {
    struct Row {
        std::string text;
        bool accepted;
        std::int64_t value;
    };
    const std::vector<Row> rows = {
        {"0", true, 0},
        {"4294967295", true, 4294967295},
        {"4294967296", false, 0},
        {"-5", false, 0},
        {"abc", false, 0},
        {"12abc", false, 0},
        {"", false, 0},
        {" 7", false, 0},
        {"99999999999999999999", false, 0},
        {"+3", false, 0},
    };
    for (const Row& row : rows) {
        std::string problem;
        // 4294967295 is the largest uint32, so one above it is refused by the range even though it
        // fits in int64.
        const auto n = ParseNumberArg("--limit", row.text, 0, 4294967295, problem);
        EXPECT_EQ(n.has_value(), row.accepted) << row.text;
        if (n) {
            EXPECT_EQ(*n, row.value);
        }
        // Built apart: the assertion's own text must stay in Windows-1250.
        const std::string expected =
            U8(u8"--limit trebuie să fie un număr întreg între 0 și 4294967295 (nu „") + row.text +
            U8(u8"”)");
        // The message is compared only on refusal; an accepted number leaves problem untouched.
        if (!n) {
            EXPECT_EQ(problem, expected);
        }
    }
}

TEST(ReadInputFile, NamesTheFileAndWhatIsWrong) {
    ScopedTempDir dir("base");
    ASSERT_EQ(WriteFileReplacing(dir.File("empty"), ""), FileStatus::kOk);
    ASSERT_EQ(WriteFileReplacing(dir.File("full"), "abc"), FileStatus::kOk);
    std::filesystem::create_directory(dir.File("folder"));
    struct Row {
        std::string name;
        InputFileStatus status;
        std::string problem;
    };
    const std::vector<Row> rows = {
        {"full", InputFileStatus::kOk, ""},
        {"empty", InputFileStatus::kEmpty, U8(u8": fișierul este gol")},
        {"folder", InputFileStatus::kFolder, U8(u8": este un dosar, nu un fișier")},
        {"missing", InputFileStatus::kMissing, U8(u8": fișierul lipsește")},
    };
    for (const Row& row : rows) {
        // out starts as "stale" to show that each failure clears it and that success replaces it.
        std::string out = "stale", problem;
        const std::string path = dir.File(row.name);
        EXPECT_EQ(ReadInputFile(path, out, problem), row.status) << row.name;
        EXPECT_EQ(problem, row.problem.empty() ? "" : path + row.problem);
        EXPECT_EQ(out, row.status == InputFileStatus::kOk ? "abc" : "");
    }
}

TEST(ReadLineCapped, LongLinesAreSkippedNotKept) {
    // With cap 4, "abcd" fits exactly, the 100000 x's are skipped, and the empty line after "ab"
    // is kLine, not kEnd. "last" without a line feed is still returned as a line.
    std::istringstream in("abc\r\nabcd\n" + std::string(100000, 'x') + "\nab\r\n\nlast");
    struct Row {
        LineRead read;
        std::string line;
    };
    const std::vector<Row> rows = {
        {LineRead::kLine, "abc"}, {LineRead::kLine, "abcd"}, {LineRead::kTooLong, ""},
        {LineRead::kLine, "ab"},  {LineRead::kLine, ""},     {LineRead::kLine, "last"},
        {LineRead::kEnd, ""},
    };
    for (const Row& row : rows) {
        std::string line = "stale";
        EXPECT_EQ(ReadLineCapped(in, line, 4), row.read) << row.line;
        EXPECT_EQ(line, row.line);
    }
    std::istringstream five("abcde\n");
    std::string line;
    // The fifth kept byte is 'e', not a CR, so five bytes against cap 4 are too long.
    EXPECT_EQ(ReadLineCapped(five, line, 4), LineRead::kTooLong);
}

// Throws a std::exception so that its what() text must appear after the tool name in the message.
int Throws(int, char**) { throw std::runtime_error("stoul"); }

TEST(RunToolMain, AnEscapingExceptionIsAFailureNotAnAbort) {
    // gtest's internal capture collects what RunToolMain writes to std::cerr.
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunToolMain("t", Throws, 0, nullptr), kToolFailed);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), U8(u8"t: eroare internă: stoul\n"));
}

} // namespace
} // namespace velunia
