/*
 * Checks that QuestionKnowledge, after loading the context data and the question file from a
 * prepared folder, records a damaged knowledge file under the right file kind, name and status,
 * and shows the same sentence through its message sink. Each table row builds a fresh
 * KnowledgeFolder, damages at most one file in it, runs both loads and then compares
 * damaged_files() with the row. The row without a file is the baseline, where nothing may be
 * recorded or shown.
 */
#include "knowledge/question_knowledge.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/damaged_file_test_support.h"
#include "base/temp_dir.h"
#include "context/context_cipher.h"
#include "vocab/voc_file.h"

namespace velunia {
namespace {

// A program folder with its knowledge files but no SEMNIF.VOC (a missing
// index is shown by its own message and is no damage).
class KnowledgeFolder {
  public:
    // Builds a folder whose files load without complaint, so a row's damage is the only fault:
    // context.dat from the listed lines in order, the three vocabulary files made by VocCreate
    // with 50, and an intrebari.txt with one question line and one answer line.
    KnowledgeFolder() {
        ContextLineWriter writer;
        for (const std::string& line :
             {std::string("1"), std::string("1"), std::string("1"), std::string("1"),
              std::string("1"), std::string("4"), std::string("sa (s\xE3)"),
              std::string("#vrb@  (x)"), std::string("12 de la"), std::string("12 DE LA"),
              std::string("3 #vrb"), std::string(90, 'a'), std::string(90, 'b'),
              std::string(90, 'c'), std::string(90, 'd')})
            writer.Add(line);
        std::ofstream(dir_.File("context.dat"), std::ios::binary) << writer.bytes();
        for (std::string_view name :
             {kSemanticDictionaryFileName, kExpressionStoreFileName, kExpressionIndexFileName})
            EXPECT_EQ(VocCreate(name, dir_.str(), 50), VocFileStatus::kOk);
        std::ofstream(dir_.File("intrebari.txt"), std::ios::binary)
            << "#16 Cum tip\xE3resc un deviz?\r\n$tiparire Alege\xFEi Tip\xE3rire.\r\n";
    }
    std::string str() const { return dir_.str(); }
    std::string File(std::string_view name) const { return dir_.File(name); }

  private:
    ScopedTempDir dir_{"knowledge"};
};

TEST(QuestionKnowledge, EachDamagedFileIsNamedWithTheStatusThatJudgedIt) {
    struct Row {
        const char* file; // empty: the healthy folder
        test::Damage damage;
        KnowledgeFile expectedFile;
        const char* expectedStatus; // empty: either damage status of the file
    };
    const Row rows[] = {
        {"", test::Damage::kEmpty, KnowledgeFile::kContextData, ""},
        {"context.dat", test::Damage::kEmpty, KnowledgeFile::kContextData, "kNoCounts"},
        {"context.dat", test::Damage::kTruncated, KnowledgeFile::kContextData, "kSectionEnded"},
        {"context.dat", test::Damage::kRandom, KnowledgeFile::kContextData, "kBadCounts"},
        {"sabcuv.dat", test::Damage::kEmpty, KnowledgeFile::kSemanticDictionary, "kBadHeader"},
        {"sabcuv.dat", test::Damage::kTruncated, KnowledgeFile::kSemanticDictionary,
         "kShorterThanN"},
        {"sabcuv.dat", test::Damage::kRandom, KnowledgeFile::kSemanticDictionary, ""},
        {"intrebari.txt", test::Damage::kRandom, KnowledgeFile::kQuestionFile, "kNoQuestions"},
    };
    for (const Row& row : rows) {
        const std::string file = row.file;
        SCOPED_TRACE(file + " " + test::DamageName(row.damage));
        // A new folder for each row, so every row's damage starts from healthy files and none
        // carries over to the next row.
        KnowledgeFolder folder;
        if (!file.empty()) test::DamageFile(folder.File(file), row.damage);
        CollectingMessageSink messages;
        QuestionKnowledge knowledge(messages);
        // Both load results are dropped and both loads always run; the test judges only by
        // damaged_files() and the collected messages.
        static_cast<void>(knowledge.LoadContextData(folder.str()));
        static_cast<void>(knowledge.LoadQuestionFile(folder.str()));

        const std::vector<DamagedFile>& damaged = knowledge.damaged_files();
        if (file.empty()) {
            EXPECT_TRUE(damaged.empty());
            EXPECT_TRUE(messages.messages.empty());
            continue;
        }
        // Exactly one record is allowed: damage to one file is recorded once and marks no other
        // file.
        ASSERT_EQ(damaged.size(), 1u);
        EXPECT_EQ(damaged[0].file, row.expectedFile) << KnowledgeFileName(damaged[0].file);
        EXPECT_EQ(damaged[0].name, file);
        if (*row.expectedStatus != '\0') {
            EXPECT_EQ(damaged[0].status, row.expectedStatus);
        }
        EXPECT_NE(damaged[0].message.find(file + " este deteriorat: "), std::string::npos)
            << damaged[0].message;
        // The sentence is what the user was shown.
        bool shown = false;
        // The recorded message must equal one of the collected sentences as a whole, not just
        // contain it.
        for (const CollectingMessageSink::Message& m : messages.messages)
            shown = shown || m.text == damaged[0].message;
        EXPECT_TRUE(shown);
    }
}

} // namespace
} // namespace velunia
