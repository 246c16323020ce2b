// The tools as built, run by the shell as a user runs them, on the kinds of
// bad input they must refuse: each row expects the exit code and a piece of
// the message, and that the output the command would have written is byte
// for byte what it was before.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/damaged_file_test_support.h"
#include "base/file_io.h"
#include "base/temp_dir.h"

namespace velunia {
namespace {

namespace fs = std::filesystem;

// Turns a u8 literal, whose non-ASCII letters are UTF-8, into a std::string that can be searched
// for in standard error.
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Single quotes keep a path as one shell word even when it holds blanks.
std::string Quote(const std::string& word) { return "'" + word + "'"; }

// For example, Section("codes") gives the VELUNIA_CONTEXT_SOURCES folder followed by /codes.txt.
std::string Section(const char* name) {
    return std::string(VELUNIA_CONTEXT_SOURCES) + "/" + name + ".txt";
}

class ToolInput : public ::testing::Test {
  public: // RunRows below drives it
    // Every test starts from the same folder: two subfolders, an empty file, a one-line word list
    // and an old output. It then adds a data folder built by contextdat, so that later commands
    // have real data to read.
    void SetUp() override {
        ASSERT_TRUE(dir_.ok());
        fs::create_directory(Path("folder"));
        fs::create_directory(Path("out"));
        Write("empty", "");
        Write("words.txt", "o linie\n");
        Write("old.dat", "the good output\n");
        // A data folder the terminal program can restore with.
        fs::create_directory(Path("app"));
        // SectionOptions("") passes every real section source, so this build must succeed; a
        // nonzero exit stops the test and shows the tool's standard error.
        ASSERT_EQ(Run("contextdat build " + Quote(Path("app/context.dat")) + SectionOptions("")), 0)
            << err_;
        // Old outputs a refused write must leave alone.
        for (const char* name : {"out/expr_din_contexte.dat", "out/expr_din_contexte.voc",
                                 "out/SEMNIF.VOC", "out/intrebari.txt"})
            Write(name, std::string("old ") + name);
    }

    std::string Path(const std::string& name) const { return dir_.File(name); }

    void Write(const std::string& name, const std::string& bytes) {
        ASSERT_EQ(WriteFileReplacing(Path(name), bytes), FileStatus::kOk);
    }

    std::string Read(const std::string& name) const {
        std::string bytes;
        // A missing file reads as "<missing>", so comparing the content before and after a run
        // also catches an output that was created or deleted.
        if (ReadWholeFile(Path(name), bytes) != FileStatus::kOk) return "<missing>";
        return bytes;
    }

    // The six section options, `dictionary` replacing the dictionary source
    // when not empty.
    static std::string SectionOptions(const std::string& dictionary) {
        // The leading blank lets the result be appended directly after a command, and every path
        // is quoted.
        return " --contexts " + Quote(Section("contexts")) + " --expressions " +
               Quote(Section("expressions")) + " --codes " + Quote(Section("codes")) +
               " --codes-upper " + Quote(Section("codes_upper")) + " --classes " +
               Quote(Section("classes")) + " --dictionary " +
               Quote(dictionary.empty() ? Section("dictionary") : dictionary);
    }

    // Runs `command` (a program of the build's bin folder and its arguments)
    // with `stdin_file` as input; the exit code, or -1 when it did not exit.
    int Run(const std::string& command, const std::string& stdin_file = "/dev/null") {
        // The command runs through the shell with standard output and standard error redirected
        // into the test folder, so both can be read once it ends.
        const std::string line = std::string(VELUNIA_BIN) + "/" + command + " < " +
                                 Quote(stdin_file) + " > " + Quote(Path("stdout")) + " 2> " +
                                 Quote(Path("stderr"));
        // The status that std::system returns is decoded with the POSIX wait macros.
        const int status = std::system(line.c_str());
        err_ = Read("stderr");
        // A command that did not exit normally yields -1, which no row expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Each test gets its own temporary folder. err_ holds the standard error of the last Run, and
    // RunRows reads it too.
    ScopedTempDir dir_{"tools"};
    std::string err_;
};

struct Row {
    std::string command; // "{d}" stands for the test's folder
    int code;
    std::string message;              // part of standard error
    std::vector<std::string> outputs; // files of the folder that must stay as they were
};

std::string Expand(std::string text, const std::string& dir) {
    // Replaces every occurrence of "{d}" with the folder, so that one row template serves for both
    // the command and the message.
    for (std::size_t at; (at = text.find("{d}")) != std::string::npos;)
        text.replace(at, 3, dir);
    return text;
}

void RunRows(ToolInput& t, const std::vector<Row>& rows, const std::string& dir,
             const std::string& stdin_file = "/dev/null") {
    for (const Row& row : rows) {
        // The outputs are read before the run, so that any change, including the file appearing or
        // disappearing, shows up as a difference.
        std::vector<std::string> before;
        for (const std::string& name : row.outputs)
            before.push_back(t.Read(name));
        const std::string command = Expand(row.command, dir);
        EXPECT_EQ(t.Run(command, stdin_file), row.code) << command << "\n" << t.err_;
        // An empty message always matches, because find("") returns 0; rows that expect success
        // use it.
        EXPECT_NE(t.err_.find(Expand(row.message, dir)), std::string::npos) << command << "\n"
                                                                            << t.err_;
        for (std::size_t i = 0; i < row.outputs.size(); ++i)
            EXPECT_EQ(t.Read(row.outputs[i]), before[i]) << command << ": " << row.outputs[i];
    }
}

TEST_F(ToolInput, AFolderWhereAFileIsWanted) {
    // Every tool in these rows must report the same message, naming the folder's full path.
    const std::string folder = U8(u8"{d}/folder: este un dosar, nu un fișier");
    const std::vector<Row> rows = {
        {"langcorpus mo {d}/folder", 1, folder, {}},
        {"speech-quality --data {d} --text {d}/folder", 1, folder, {}},
        {"contextdat build {d}/old.dat" + SectionOptions(Path("folder")), 1, folder, {"old.dat"}},
        {"contextdat phrases {d}/out --codes {d}/folder",
         1,
         folder,
         {"out/expr_din_contexte.dat", "out/expr_din_contexte.voc"}},
        {"contextdat decipher {d}/folder", 1, folder, {}},
        {"semniftool questions {d}/folder", 1, folder, {}},
        {"langdata dictionary --forms {d}/folder --corpus {d}/words.txt --out {d}/old.dat",
         1,
         folder,
         {"old.dat"}},
        {"velunia --data {d}/app evaluate {d}/folder", 1, folder, {}},
        {"velunia --data {d}/app evaluate-answers {d}/folder", 1, folder, {}},
#ifdef VELUNIA_HAS_VOICEDATA
        {"voicedata --out {d}/out --forms {d}/folder", 1, folder, {}},
#endif
    };
    RunRows(*this, rows, dir_.path().string());
}

TEST_F(ToolInput, AnEmptyFileWhereContentIsWanted) {
    const std::string empty = U8(u8"{d}/empty: fișierul este gol");
    const std::vector<Row> rows = {
        {"langcorpus mo {d}/empty", 1, empty, {}},
        {"langcorpus ftl {d}/empty", 0, "", {}}, // a text with no sentences, among hundreds
        {"contextdat phrases {d}/out --codes {d}/empty",
         1,
         empty,
         {"out/expr_din_contexte.dat", "out/expr_din_contexte.voc"}},
        {"contextdat build {d}/old.dat" + SectionOptions(Path("empty")), 1, empty, {"old.dat"}},
        {"langdata contexts --dictionary {d}/empty --corpus {d}/words.txt --out {d}/old.dat",
         1,
         empty,
         {"old.dat"}},
        {"semniftool questions {d}/empty", 1, empty, {}},
        {"velunia --data {d}/app evaluate {d}/empty", 1, empty, {}},
    };
    RunRows(*this, rows, dir_.path().string());
    // The question file of a program folder, emptied: the index is not reset.
    Write("out/intrebari.txt", "");
    // The expected path is the question file inside the folder given, and SEMNIF.VOC must keep the
    // text SetUp wrote.
    RunRows(*this,
            {{"semniftool rebuild {d}/out",
              1,
              U8(u8"{d}/out/intrebari.txt: fișierul este gol"),
              {"out/SEMNIF.VOC"}}},
            dir_.path().string());
}

TEST_F(ToolInput, ABadNumberNamesTheOptionAndItsRange) {
    // In these rows exit code 2 is expected for a bad option value, while refused files elsewhere
    // give 1.
    const std::string limit = U8(u8"--limit trebuie să fie un număr întreg între 1 și 300000");
    const std::string dictionary =
        "langdata dictionary --forms {d}/words.txt --corpus {d}/words.txt --out {d}/old.dat";
    // Text, a negative number and an overflowing number each get the range message. The first two
    // are also expected to be quoted back, while the overflowing one is checked only for the
    // range.
    const std::vector<Row> rows = {
        {dictionary + " --limit abc", 2, limit + U8(u8" (nu „abc”)"), {"old.dat"}},
        {dictionary + " --limit -5", 2, limit + U8(u8" (nu „-5”)"), {"old.dat"}},
        {dictionary + " --limit 99999999999999999999", 2, limit, {"old.dat"}},
        {"langdata contexts --dictionary {d}/words.txt --corpus {d}/words.txt --out {d}/old.dat "
         "--plain-weight 7x",
         2,
         U8(u8"--plain-weight trebuie să fie un număr întreg între 1 și 100"),
         {"old.dat"}},
        {"voctool create {d}/big.voc 2147483647",
         2,
         U8(u8"R trebuie să fie un număr întreg între 1 și 4194304"),
         {"big.voc"}},
        {"voctool create {d}/big.voc 0", 2, "R ", {"big.voc"}},
    };
    RunRows(*this, rows, dir_.path().string());
    // Neither create call may leave big.voc behind, since both of their sizes are out of range.
    EXPECT_FALSE(fs::exists(Path("big.voc")));
}

TEST_F(ToolInput, UnknownOptionsAndMissingValuesAreRefused) {
    // Each unknown or misspelt option must be named. substr(11) drops the leading " --contexts"
    // from SectionOptions so that the option can be written out just before its value. An option
    // at the end with no value is refused even when what follows looks like another option, as
    // with --out --json.
    const std::vector<Row> rows = {
        {"contextdat phrases {d}/out --codes {d}/words.txt --bogus x",
         2,
         U8(u8"opțiune necunoscută: --bogus"),
         {"out/expr_din_contexte.dat", "out/expr_din_contexte.voc"}},
        {"contextdat build {d}/old.dat --contexts" + SectionOptions("").substr(11) + " --dict x",
         2,
         U8(u8"opțiune necunoscută: --dict"),
         {"old.dat"}},
        {"langdata contexts --dictionary {d}/words.txt --limt 5",
         2,
         U8(u8"opțiune necunoscută: --limt"),
         {}},
        {"langdata forms --out", 2, "--out cere o valoare", {}},
        {"speech-quality --data {d} --txt {d}/words.txt",
         2,
         U8(u8"opțiune necunoscută: --txt"),
         {}},
        {"semniftool questions --all {d}/words.txt", 2, U8(u8"opțiune necunoscută: --all"), {}},
        {"velunia --data {d}/app ask --out", 2, "--out cere o valoare", {}},
        {"velunia --data {d}/app ask --out --json", 2, "--out cere o valoare", {}},
        {"velunia --data {d}/app evaluate-answers {d}/missing",
         1,
         U8(u8"{d}/missing: fișierul lipsește"),
         {}},
    };
    RunRows(*this, rows, dir_.path().string());
}

TEST_F(ToolInput, ARefusedWriteLeavesTheOldOutput) {
    // A codes section of list codes only: no phrase, no vocabulary to write.
    Write("lists.txt", "501 el, ea\n");
    // Three refusals are checked: a codes file with no phrase, a missing output folder, and
    // nothing to write for old.dat. Each must leave its listed outputs as they were.
    const std::vector<Row> rows = {
        {"contextdat phrases {d}/out --codes {d}/lists.txt",
         1,
         "Nicio expresie",
         {"out/expr_din_contexte.dat", "out/expr_din_contexte.voc"}},
        {"contextdat phrases {d}/missing-folder --codes " + Quote(Section("codes")),
         1,
         U8(u8"{d}/missing-folder: dosarul lipsește"),
         {}},
        {"langdata contexts --dictionary {d}/words.txt --corpus {d}/words.txt --out {d}/old.dat",
         1,
         U8(u8"{d}/old.dat: nimic de scris"),
         {"old.dat"}},
    };
    RunRows(*this, rows, dir_.path().string());
    // A refused phrases run must also leave no temporary file beside its output.
    EXPECT_FALSE(fs::exists(Path("out/expr_din_contexte.dat.tmp")));

    // A rebuild that fails after the index was reset puts the old one back.
    const std::string app = Quote(Path("app"));
    // Builds the phrase pair and sabcuv.dat inside app, so that semniftool rebuild gets past its
    // inputs and fails only at the report.
    ASSERT_EQ(Run("contextdat phrases " + app + " --codes " + Quote(Section("codes"))), 0) << err_;
    ASSERT_EQ(Run("voctool create " + Quote(Path("app/sabcuv.dat")) + " 100"), 0) << err_;
    Write("app/intrebari.txt", "#1 Cum tiparesc?\r\n$t Asa.\r\n");
    Write("app/SEMNIF.VOC", "the old index");
    fs::create_directory(Path("app/file_rez.txt")); // the report cannot be written
    // The same rebuild is run twice. One row looks for the status name and the other for the
    // message that the old index was put back, and the first must leave SEMNIF.VOC as it was.
    RunRows(*this,
            {{"semniftool rebuild {d}/app", 1, "kReportFailed", {"app/SEMNIF.VOC"}},
             {"semniftool rebuild {d}/app", 1, U8(u8"indexul vechi a fost pus înapoi"), {}}},
            dir_.path().string());
    // No backup copy of the index may remain after it is put back.
    EXPECT_FALSE(fs::exists(Path("app/SEMNIF.VOC.old")));

    // The same command on sound input replaces the pair.
    ASSERT_EQ(
        Run("contextdat phrases " + Quote(Path("out")) + " --codes " + Quote(Section("codes"))), 0)
        << err_;
    // Only a change is checked: any new content that differs from the old marker text passes.
    EXPECT_NE(Read("out/expr_din_contexte.dat"), "old out/expr_din_contexte.dat");
}

TEST_F(ToolInput, ADamagedInputOfTheRebuildIsNamedAndTheIndexKept) {
    const std::string app = Quote(Path("app"));
    ASSERT_EQ(Run("contextdat phrases " + app + " --codes " + Quote(Section("codes"))), 0) << err_;
    ASSERT_EQ(Run("voctool create " + Quote(Path("app/sabcuv.dat")) + " 100"), 0) << err_;
    Write("app/intrebari.txt", "#1 Cum tiparesc?\r\n$t Asa.\r\n");
    Write("app/SEMNIF.VOC", "the old index");
    struct Row {
        const char* file;
        test::Damage damage;
        std::string message;
    };
    const std::vector<Row> rows = {
        {"app/context.dat", test::Damage::kEmpty, "context.dat este deteriorat"},
        {"app/context.dat", test::Damage::kTruncated, "context.dat este deteriorat"},
        {"app/context.dat", test::Damage::kRandom, "context.dat este deteriorat"},
        {"app/sabcuv.dat", test::Damage::kTruncated, "sabcuv.dat este deteriorat"},
        {"app/sabcuv.dat", test::Damage::kRandom, "sabcuv.dat este deteriorat"},
        {"app/intrebari.txt", test::Damage::kRandom, "intrebari.txt este deteriorat"},
    };
    // Each row damages one input of the rebuild, expects exit 1 and the file's name in the
    // message, and then writes the healthy bytes back, so that the next row starts from a whole
    // folder.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.file) + " " + test::DamageName(row.damage));
        const std::string healthy = Read(row.file);
        test::DamageFile(Path(row.file), row.damage);
        EXPECT_EQ(Run("semniftool rebuild " + app), 1) << err_;
        EXPECT_NE(err_.find(row.message), std::string::npos) << err_;
        // The marker text written before the loop must survive every damaged run.
        EXPECT_EQ(Read("app/SEMNIF.VOC"), "the old index");
        Write(row.file, healthy);
    }
}

TEST_F(ToolInput, ACutAnswerIsReported) {
    struct Case {
        std::size_t answer; // bytes after the tag; the loader counts "\r\n$tag " too
        int code;
        std::string message;
    };
    // Counting the 7 bytes of "\r\n$tag ", 2000 bytes stays under the cut at 2400, while 2500
    // becomes 2507 characters and goes over it.
    const std::vector<Case> cases = {
        {2000, 0, ""},
        {2500, 1, "the answer of question 7 has 2507 characters and is cut at 2400"},
    };
    for (const Case& c : cases) {
        Write("q.txt", "#7 O intrebare\n$tag " + std::string(c.answer, 'a') + "\n");
        EXPECT_EQ(Run("semniftool questions " + Quote(Path("q.txt"))), c.code) << err_;
        EXPECT_NE(err_.find(c.message), std::string::npos) << err_;
    }
}

TEST_F(ToolInput, AnOverLongLineIsRefusedByItsNumber) {
    // Three lines on standard input, the second a megabyte long.
    Write("lines.txt", "casa\n" + std::string(1 << 20, 'a') + "\nmasa\n");
    // The 1999-character first line passes and the 2000-character second line is refused, so 2000
    // is the shortest length refused.
    Write("limit.txt", std::string(1999, 'a') + "\n" + std::string(2000, 'a') + "\n");
    struct Case {
        std::string input;
        int code;
        std::string message;
        std::size_t out_lines;
    };
    // out_lines is the expected number of newlines on standard output; lines.txt still yields
    // three even though its second line is refused.
    const std::vector<Case> cases = {
        {"lines.txt", 1, "velunia restore: linia 2 are 2000 de caractere sau mai multe", 3},
        {"limit.txt", 1, "velunia restore: linia 2 are 2000", 2},
        {"words.txt", 0, "", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run("velunia --data " + Quote(Path("app")) + " restore", Path(c.input)), c.code)
            << c.input << "\n"
            << err_;
        EXPECT_NE(err_.find(c.message), std::string::npos) << c.input << "\n" << err_;
        const std::string out = Read("stdout");
        // Counting newlines rather than comparing text checks only how many lines restore wrote,
        // whatever their content.
        EXPECT_EQ(static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')), c.out_lines)
            << c.input;
    }
}

} // namespace
} // namespace velunia
