/*
 * Tests voctool's commands in process through RunVoctool, capturing out and err in string streams,
 * with each test working on T.VOC in its own temporary directory. The tests cover create, info and
 * the keyed commands with their exit codes; a put that fills a small file; and a table of bad
 * arguments that must all fail with a message and no output. They also cover the UTF-8 text of
 * dump, words and lookup over an index built with the store directly. A last test runs the built
 * program through the shell.
 */
#include "vocab/tool/voctool_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text/split_words.h"
#include "vocab/voc_index.h"
#include "vocab/voc_test_support.h"

namespace velunia {
namespace {

struct ToolRun {
    int code = kVoctoolOk;
    std::string out;
    std::string err;
};

// Runs one command and returns its exit code with everything it wrote to out and err.
ToolRun RunTool(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = RunVoctool(args, out, err);
    return {code, out.str(), err.str()};
}

class VoctoolCommands : public ::testing::Test {
  protected:
    // The same path on every call, so the commands within one test share one file.
    std::string File() const { return dir_.File("T.VOC"); }
    ScopedTempDir dir_{"vocab"};
};

TEST_F(VoctoolCommands, CreateInfoPutGetDel) {
    ToolRun r = RunTool({"create", File(), "10"});
    EXPECT_EQ(r.code, kVoctoolOk) << r.err;
    // A second create on the same path must fail and name kAlreadyExists.
    EXPECT_EQ(r.out, "N=7\n");
    r = RunTool({"create", File(), "10"});
    EXPECT_EQ(r.code, kVoctoolError);
    EXPECT_NE(r.err.find("kAlreadyExists"), std::string::npos);

    r = RunTool({"info", File()});
    EXPECT_EQ(r.code, kVoctoolOk);
    EXPECT_EQ(r.out, "N=7\nindex-mark=0\n");

    r = RunTool({"put", File(), "--hash", "5", "--key-hex", "4B4559", "--value-hex", "00FFab12"});
    EXPECT_EQ(r.code, kVoctoolOk) << r.err;
    r = RunTool({"get", File(), "--key-hex", "4b4559", "--hash", "5"});
    EXPECT_EQ(r.code, kVoctoolOk) << r.err;
    EXPECT_EQ(r.out, "00ffab1200\n") << "key 3 + data 4 is odd: one zero byte fills the slot";
    // An empty --value-hex is accepted: only the key is stored, and get prints an empty line.
    r = RunTool({"put", File(), "--hash", "1", "--key-hex", "01000000", "--value-hex", ""});
    EXPECT_EQ(r.code, kVoctoolOk) << r.err;
    r = RunTool({"get", File(), "--hash", "1", "--key-hex", "01000000"});
    EXPECT_EQ(r.out, "\n");

    // After del the key is absent: exit code 1 and nothing on out. A second del is absent too.
    r = RunTool({"del", File(), "--hash", "5", "--key-hex", "4B4559"});
    EXPECT_EQ(r.code, kVoctoolOk);
    r = RunTool({"get", File(), "--hash", "5", "--key-hex", "4B4559"});
    EXPECT_EQ(r.code, kVoctoolAbsent);
    EXPECT_EQ(r.out, "");
    r = RunTool({"del", File(), "--hash", "5", "--key-hex", "4B4559"});
    EXPECT_EQ(r.code, kVoctoolAbsent);
}

TEST_F(VoctoolCommands, FailedPutNamesTheStatus) {
    ASSERT_EQ(RunTool({"create", File(), "3"}).code, kVoctoolOk); // N = 3: records 2 and 3
    ToolRun r;
    // Puts 400-byte values under different keys until one fails or twenty have run. The last
    // result must be an error that names kFull.
    for (int i = 0; i < 20 && r.code == kVoctoolOk; ++i) {
        r = RunTool({"put", File(), "--hash", "5", "--key-hex", test::Numbered("4b", 10 + i),
                     "--value-hex", std::string(800, 'a')});
    }
    EXPECT_EQ(r.code, kVoctoolError);
    EXPECT_NE(r.err.find("kFull"), std::string::npos) << r.err;
}

TEST_F(VoctoolCommands, BadArgumentsGiveUsageAndAnError) {
    ASSERT_EQ(RunTool({"create", File(), "10"}).code, kVoctoolOk);
    // Every case must fail with kVoctoolError, a "voctool: " line on err and nothing on out. The
    // cases include missing values, hash 9, odd, non-hex, empty and 32-byte keys, --value-hex
    // given to get, a repeated option, a missing file, a --prefix of 13 and an R one above the
    // maximum.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"create", File()},
        {"create", dir_.File("X.VOC"), "zero"},
        {"create", dir_.File("X.VOC"), "0"},
        {"info"},
        {"put", File(), "--hash", "5", "--key-hex", "41"},
        {"put", File(), "--hash", "9", "--key-hex", "41", "--value-hex", "00"},
        {"put", File(), "--hash", "5", "--key-hex", "4", "--value-hex", "00"},
        {"put", File(), "--hash", "5", "--key-hex", "zz", "--value-hex", "00"},
        {"put", File(), "--hash", "5", "--key-hex", "", "--value-hex", "00"},
        {"put", File(), "--hash", "5", "--key-hex", std::string(64, 'a'), "--value-hex", "00"},
        {"get", File(), "--hash", "5", "--key-hex", "41", "--value-hex", "00"},
        {"get", File(), "--hash", "5", "--key-hex"},
        {"get", File(), "--hash", "5", "--hash", "5", "--key-hex", "41"},
        {"get", dir_.File("NONE.VOC"), "--hash", "5", "--key-hex", "41"},
        {"words", File()},
        {"words", File(), "one"},
        {"lookup", File(), "1"},
        {"lookup", File(), "1", "x", "--prefix", "13"},
        {"create", dir_.File("X.VOC"), "4194305"},
        {"put", File(), "--hash", "5", "--key-hex", "41", "--value-hex", std::string(65534, 'a')},
    };
    for (const auto& args : cases) {
        const ToolRun r = RunTool(args);
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_EQ(r.code, kVoctoolError) << joined;
        EXPECT_NE(r.err.find("voctool: "), std::string::npos) << joined;
        EXPECT_EQ(r.out, "") << joined;
    }
    // A missing file's error carries the message text from FileOpen, not only the status.
    EXPECT_NE(RunTool({"get", dir_.File("NONE.VOC"), "--hash", "5", "--key-hex", "41"})
                  .err.find("Fisierul  "),
              std::string::npos);
    // The limits are named, not only a status.
    EXPECT_NE(RunTool({"put", File(), "--hash", "5", "--key-hex", "41", "--value-hex",
                       std::string(65534, 'a')})
                  .err.find("at most 32767 bytes (here 32768)"),
              std::string::npos);
    // R 4194305 is refused with the maximum named, and no refused create leaves X.VOC behind.
    EXPECT_NE(RunTool({"create", dir_.File("X.VOC"), "4194305"}).err.find("4194304"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir_.File("X.VOC")));
}

// Builds list 1 with IndexUpdate on records 3 and 8 from Windows-1250 text, then checks that the
// tool prints words as UTF-8 and accepts UTF-8 words.
TEST_F(VoctoolCommands, DumpWordsAndLookupSpeakUtf8) {
    ASSERT_EQ(RunTool({"create", File(), "50"}).code, kVoctoolOk);
    {
        VocOpened o = FileOpen(File());
        ASSERT_EQ(o.status, VocFileStatus::kOk);
        ScopedVocFile guard(o.handle);
        VocIndex index;
        index.file = o.handle;
        index.n = o.n;
        index.list_id = 1;
        ASSERT_EQ(VocLoadWordList(index), WordListStatus::kOk);
        ASSERT_EQ(IndexUpdate(index, 3, "", "cas\xE3 mare", SplitTextWords),
                  IndexUpdateStatus::kOk);
        ASSERT_EQ(IndexUpdate(index, 8, "", "casa", SplitTextWords), IndexUpdateStatus::kOk);
    }
    ToolRun r = RunTool({"words", File(), "1"});
    EXPECT_EQ(r.code, kVoctoolOk) << r.err;
    EXPECT_EQ(r.out, "=\nCASA\nCAS\xC4\x83\nMARE\n"); // ă in UTF-8

    // The UTF-8 word is converted back and found under record 3 only. A prefix of 2 on "ca"
    // matches both records, and an unknown word prints nothing and succeeds.
    r = RunTool({"lookup", File(), "1", "cas\xC4\x83"});
    EXPECT_EQ(r.code, kVoctoolOk) << r.err;
    EXPECT_EQ(r.out, "3\n");
    r = RunTool({"lookup", File(), "1", "ca", "--prefix", "2"});
    EXPECT_EQ(r.out, "3\n8\n");
    r = RunTool({"lookup", File(), "1", "nimic"});
    EXPECT_EQ(r.code, kVoctoolOk);
    EXPECT_EQ(r.out, "");

    ASSERT_EQ(
        RunTool({"put", File(), "--hash", "5", "--key-hex", "4341e30001", "--value-hex", "0000"})
            .code,
        kVoctoolOk);
    r = RunTool({"dump", File()});
    EXPECT_EQ(r.code, kVoctoolOk);
    // The output starts with the header line.
    EXPECT_EQ(r.out.rfind("record\tslot\tk\tkey-hex\tkey-text\n", 0), 0u);
    // The key's two trailing control bytes appear as ".." in the text column.
    EXPECT_NE(r.out.find("\t5\t4341e30001\tCA\xC4\x83..\n"), std::string::npos) << r.out;
    // Four word entries (three words and "="), each under a 16-byte key.
    std::istringstream lines(r.out);
    std::string line;
    int sixteen = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string record, slot, k;
        std::getline(fields, record, '\t');
        std::getline(fields, slot, '\t');
        std::getline(fields, k, '\t');
        if (k == "16") ++sixteen;
    }
    EXPECT_EQ(sixteen, 4);
}

// Runs the built program at VOCTOOL_PATH through the shell. create with R 500 must exit 0 and
// print N=499, and an unknown command must exit non-zero.
TEST_F(VoctoolCommands, TheProgramRunsTheCommands) {
    const std::string out = dir_.File("out.txt");
    const std::string command =
        std::string("\"") + VOCTOOL_PATH + "\" create \"" + File() + "\" 500 > \"" + out + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "N=499");
    const std::string bad = std::string("\"") + VOCTOOL_PATH + "\" nonsense 2> \"" + out + "\"";
    EXPECT_NE(std::system(bad.c_str()), 0);
}

} // namespace
} // namespace velunia
