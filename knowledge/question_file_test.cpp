#include "knowledge/question_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/damaged_file_test_support.h"
#include "base/temp_dir.h"
#include "knowledge/semnif_knowledge.h"
#include "text/fixed_field.h"
#include "text/message_sink.h"

namespace velunia {
namespace {

QuestionTable Parse(const std::string& bytes) {
    std::istringstream in(bytes);
    QuestionTable table;
    ReadQuestionFile(in, table);
    return table;
}

std::string Answer(const QuestionTable& table, std::size_t position) {
    return std::string(TrimField(table.At(position)->answer));
}

std::string Question(const QuestionTable& table, std::size_t position) {
    return std::string(TrimField(table.At(position)->question));
}

std::string SampleFile() { return std::string(VELUNIA_TESTDATA_DIR) + "/intrebari_sample.txt"; }

// The sample file is Windows-1250 with CR LF lines, as the build writes it.
TEST(QuestionFile, LoadsTheSampleFile) {
    QuestionTable table;
    const QuestionFileResult result = LoadQuestionTable(SampleFile(), table);
    ASSERT_EQ(result.status, QuestionFileStatus::kOk);
    EXPECT_TRUE(result.message.empty());
    ASSERT_EQ(table.count(), 4u);

    const QuestionEntry& first = *table.At(1);
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.question.size(), kQuestionWidth);
    EXPECT_EQ(first.answer.size(), kAnswerWidth);
    EXPECT_EQ(first.annotation, PadField("-----", kAnnotationWidth));
    EXPECT_EQ(first.word_count, 0);
    EXPECT_EQ(Question(table, 1), "Cum instalez programul?");
    // Trailing blanks of each line go; the lines are joined by CR LF.
    EXPECT_EQ(Answer(table, 1), "Rula\xFEi\r\nfi\xBAierul de instalare.");

    // No "$": the CR LF and the first word go.
    EXPECT_EQ(table.At(2)->id, 2);
    EXPECT_EQ(Answer(table, 2), "etichet\xE3: primul cuv\xE2nt se pierde.");

    // "#abc" opens no entry and its answer line is not added to entry 2.
    EXPECT_EQ(table.At(3)->id, 3);
    EXPECT_EQ(Question(table, 3), "   \xCEntrebare cu spa\xFEii \xEEn fa\xFE\xE3");
    EXPECT_EQ(Answer(table, 3), "R\xE3spuns scurt.");

    // A repeated id is stored, but look-ups find the first entry.
    EXPECT_EQ(table.At(4)->id, 1);
    EXPECT_EQ(table.FindById(1), table.At(1));
    EXPECT_EQ(table.FindPosition(3), 3u);
    EXPECT_EQ(table.FindPosition(99), 0u);
    EXPECT_EQ(table.FindById(99), nullptr);
    EXPECT_EQ(table.At(0), nullptr);
    EXPECT_EQ(table.At(5), nullptr);
}

TEST(QuestionFile, MissingFileGivesTheErrorMessageAndAnEmptyTable) {
    QuestionTable table;
    table.Add(7, "left from before");
    const std::string path = std::string(VELUNIA_TESTDATA_DIR) + "/nu_exista.txt";
    const QuestionFileResult result = LoadQuestionTable(path, table);
    EXPECT_EQ(result.status, QuestionFileStatus::kOpenFailed);
    EXPECT_EQ(result.message, "Eroare deschidere fisier " + path);
    EXPECT_EQ(table.count(), 0u);

    EXPECT_EQ(LoadQuestionTable(VELUNIA_TESTDATA_DIR, table).status,
              QuestionFileStatus::kOpenFailed);
}

TEST(QuestionFile, FilePathJoinsDirectoryAndName) {
    EXPECT_EQ(QuestionFilePath(""), "intrebari.txt");
    EXPECT_EQ(QuestionFilePath("app"), "app/intrebari.txt");
    EXPECT_EQ(QuestionFilePath("app/"), "app/intrebari.txt");
    EXPECT_EQ(QuestionFilePath("C:\\Kodrex\\"), "C:\\Kodrex\\intrebari.txt");
}

struct AnswerRow {
    const char* name;
    std::string file;
    std::string answer; // of the first entry, trimmed
};

TEST(QuestionFile, AnswerTextRules) {
    const std::vector<AnswerRow> rows = {
        {"tag line", "#1 q\n$tag Text.\n", "Text."},
        {"tag alone on its line loses the next line's first word", "#1 q\n$tag\nPrimul rest.\n",
         "rest."},
        {"no dollar loses the first word", "#1 q\nUnu doi trei\n", "doi trei"},
        {"only the first dollar counts", "#1 q\n$t Cost 5 $ pe lun\xE3\n", "Cost 5 $ pe lun\xE3"},
        {"no answer lines", "#1 q\n", ""},
        {"lines joined with CR LF, trailing blanks dropped", "#1 q\n$t a  \r\nb \r\n  c\r\n",
         "a\r\nb\r\n  c"},
        {"blank lines skipped", "#1 q\n$t a\n\n   \r\n\nb\n", "a\r\nb"},
        {"lines before the first entry ignored", "x y\n$t z\n#1 q\n$t a\n", "a"},
        {"bad ids keep their lines away", "#1 q\n$t a\n#x q\nb\n#123456 q\nc\n#0 q\nd\n# q\ne\n",
         "a"},
    };
    for (const AnswerRow& row : rows) {
        const QuestionTable table = Parse(row.file);
        ASSERT_GE(table.count(), 1u) << row.name;
        EXPECT_EQ(Answer(table, 1), row.answer) << row.name;
    }
}

struct IdRow {
    std::string line;
    bool stored;
    int id;
    std::string question;
};

TEST(QuestionFile, IdAndQuestionOfAnEntryLine) {
    const std::vector<IdRow> rows = {
        {"#12 Cum?", true, 12, "Cum?"},
        {"#12  Cum?", true, 12, " Cum?"},
        {"#32767 Max", true, 32767, "Max"},
        {"#00042 Zerouri", true, 42, "Zerouri"},
        {"#7", true, 7, ""},
        {"#32768 Prea mare", false, 0, ""},
        {"#123456 Prea lung", false, 0, ""},
        {"#0 Zero", false, 0, ""},
        {"#-3 Negativ", false, 0, ""},
        {"#1a Litere", false, 0, ""},
        {"# Gol", false, 0, ""},
        {"#\tTab", false, 0, ""},
    };
    for (const IdRow& row : rows) {
        const QuestionTable table = Parse(row.line + "\n");
        ASSERT_EQ(table.count(), row.stored ? 1u : 0u) << row.line;
        if (!row.stored) continue;
        EXPECT_EQ(table.At(1)->id, row.id) << row.line;
        EXPECT_EQ(Question(table, 1), row.question) << row.line;
    }
}

TEST(QuestionFile, FieldsAreCutAtTheirWidths) {
    const std::string long_question(300, 'q');
    const std::string long_line(1500, 'a');
    const QuestionTable table =
        Parse("#1 " + long_question + "\n$t " + long_line + "\n" + long_line + "\n");
    ASSERT_EQ(table.count(), 1u);
    EXPECT_EQ(table.At(1)->question, std::string(kQuestionWidth, 'q'));
    // CR LF "$t " and 1500 letters, CR LF and the letters up to 2400 in all,
    // then the tag's 3 bytes (and the CR LF) go from the front.
    const std::string& answer = table.At(1)->answer;
    ASSERT_EQ(answer.size(), kAnswerWidth);
    const std::string expected = long_line + "\r\n" + std::string(kAnswerWidth - 5 - 1500 - 2, 'a');
    EXPECT_EQ(TrimField(answer), expected);
}

TEST(QuestionFile, LongLinesAreCutNotSplit) {
    // The bytes beyond 4000 of a line are dropped: the "#5" inside them must
    // not open an entry.
    const std::string filler(kQuestionFileLineLimit + 10, 'x');
    const QuestionTable table = Parse("#1 q\n$t " + filler + "#5 ascuns\n#2 vizibil\n");
    ASSERT_EQ(table.count(), 2u);
    EXPECT_EQ(table.At(2)->id, 2);

    // A huge line is read without keeping it whole.
    const QuestionTable huge = Parse("#1 " + std::string(1 << 20, 'y') + "\n#2 b\n");
    ASSERT_EQ(huge.count(), 2u);
    EXPECT_EQ(huge.At(1)->question, std::string(kQuestionWidth, 'y'));
}

TEST(QuestionFile, StoresAtMost999Entries) {
    std::string file;
    for (int id = 1; id <= 1001; ++id) {
        file += "#" + std::to_string(id) + " q\n$t r" + std::to_string(id) + "\n";
    }
    file += "orfan\n";
    QuestionTable table = Parse(file);
    ASSERT_EQ(table.count(), kQuestionTableCapacity);
    EXPECT_TRUE(table.full());
    EXPECT_EQ(table.At(999)->id, 999);
    // The lines of the entries beyond the table do not reach the last one.
    EXPECT_EQ(Answer(table, 999), "r999");
    EXPECT_FALSE(table.Add(1000, "x"));
}

TEST(QuestionFile, EmptyInputGivesAnEmptyTable) {
    for (const std::string& file : {std::string(), std::string("\r\n\r\n"), std::string("   ")}) {
        EXPECT_EQ(Parse(file).count(), 0u);
    }
}

// Opened by bare name from the program folder, the file is still named to
// the user in full; a folder with letters outside Windows-1250 shows them as
// the caller converted them.
TEST(QuestionFile, ErrorBoxNamesTheFileInTheShownFolder) {
    struct Case {
        std::string shown, expected;
    };
    const std::string missing = std::string(VELUNIA_TESTDATA_DIR) + "/nu_exista";
    const Case cases[] = {
        {"C:\\Date\\Pre?uri \xFE"
         "ar\xE3 ??\\",
         "Eroare deschidere fisier C:\\Date\\Pre?uri \xFE"
         "ar\xE3 ??\\intrebari.txt"},
        {"", "Eroare deschidere fisier " + missing + "/intrebari.txt"},
    };
    for (const Case& c : cases) {
        CollectingMessageSink messages;
        SemanticKnowledge knowledge(messages);
        const QuestionFileResult result = knowledge.LoadQuestionFile(missing, c.shown);
        EXPECT_EQ(result.status, QuestionFileStatus::kOpenFailed);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, c.expected);
        EXPECT_EQ(messages.messages[0].caption, "");
        EXPECT_EQ(messages.messages[0].kind, MessageKind::kError);
    }
}

TEST(QuestionFile, AFileWithTextButNoEntryIsNamedAsDamaged) {
    struct Row {
        test::Damage damage;
        QuestionFileStatus expected;
        bool hasEntries;
    };
    // An empty file is an empty table and no message, as it always was; a
    // file cut short still answers the entries it kept.
    const Row rows[] = {
        {test::Damage::kEmpty, QuestionFileStatus::kOk, false},
        {test::Damage::kTruncated, QuestionFileStatus::kOk, true},
        {test::Damage::kRandom, QuestionFileStatus::kNoQuestions, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(test::DamageName(row.damage));
        ScopedTempDir dir("questions");
        const std::string path = QuestionFilePath(dir.str());
        std::filesystem::copy_file(SampleFile(), path);
        test::DamageFile(path, row.damage);
        QuestionTable table;
        const QuestionFileResult result = LoadQuestionTable(path, table);
        EXPECT_EQ(result.status, row.expected) << QuestionFileStatusName(result.status);
        EXPECT_EQ(table.count() > 0, row.hasEntries);
        if (row.expected == QuestionFileStatus::kNoQuestions) {
            EXPECT_EQ(result.message, "Fi\xBAierul " + path +
                                          " este deteriorat: nu con\xFEine nicio \xEEntrebare.");
        } else {
            EXPECT_EQ(result.message, "");
        }
    }
}

} // namespace
} // namespace velunia
