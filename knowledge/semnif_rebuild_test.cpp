/*
 * Tests the rebuild of the semantic index from a question table, and how that index is opened
 * again at start-up. The fixture makes a small word dictionary, a class book and an analyser in a
 * scratch folder. Run calls SemnifRebuild into the fixture's index and keeps every text the
 * rebuild shows in shown_. The tests check the counts, the report file and the rebuilt index's
 * answers. They also check that two rebuilds give the same bytes, that the file reopens, and the
 * statuses and messages for a bad folder or a missing, damaged or empty index.
 */
#include "knowledge/semnif_rebuild.h"

#include <gtest/gtest.h>

#include "base/damaged_file_test_support.h"
#include "base/test_files.h"
#include "knowledge/semnif_answer_choice.h"
#include "knowledge/semnif_preanalysis.h"
#include "knowledge/semnif_test_support.h"

namespace velunia {
namespace {

class SemnifRebuilding : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each question word maps to class numbers: "tiparesc" and "imprimanta" give 37, "deviz"
        // and "devizul" 30, "creez" 31 and "nu" 81; any other word has no class.
        dictionary_ = test::MakeDictionary(dir_, {{"tiparesc", {37}},
                                                  {"deviz", {30}},
                                                  {"devizul", {30}},
                                                  {"creez", {31}},
                                                  {"imprimanta", {37}},
                                                  {"nu", {81}}});
        // The book is built from classes_ with no code entries; classes_ is already filled here,
        // since member initialisers run before SetUp.
        book_ = std::make_unique<SemanticClassBook>(classes_, std::span<const CodeEntry>());
        analyser_ =
            std::make_unique<SemanticAnalyser>(dictionary_.h(), dictionary_.n, *book_, messages_);
        table_.Add(16, "Cum tiparesc un deviz?");
        table_.Add(10, "Cum creez un deviz?");
        table_.Add(50, "Ce mai faceti?"); // no word with a class
        // This question has "imprimanta" (37) and "nu" (81), so it gets two meanings; the report
        // lists them as "81 37".
        table_.Add(37, "Ce fac daca imprimanta nu merge?");
    }
    // With no dialog, the rebuild has nowhere to show a box; the lambda appends each shown text so
    // tests can compare it with one line per question.
    SemnifRebuildResult Run(MessageSink* dialog = nullptr) {
        return SemnifRebuild(index_, dir_.str(), table_, *analyser_, dialog,
                             [&](std::string_view t) { shown_.emplace_back(t); });
    }

    ScopedTempDir dir_{"knowledge"};
    test::OpenedVoc dictionary_;
    std::vector<SemanticClass> classes_ = {test::MakeClass(30, ""), test::MakeClass(31, ""),
                                           test::MakeClass(37, ""),
                                           test::MakeClass(81, "NU, >MERGE")};
    std::unique_ptr<SemanticClassBook> book_;
    std::unique_ptr<SemanticAnalyser> analyser_;
    CollectingMessageSink messages_;
    QuestionTable table_;
    SemanticIndex index_;
    std::vector<std::string> shown_;
};

// Four questions go in, but only three are indexed, because question 50 has no word with a class.
// The report still lists 50, but with no meaning line. Every report line ends in CR LF, and
// meaning lines are indented four spaces.
TEST_F(SemnifRebuilding, IndexesEveryQuestionWithMeaningsAndWritesTheReport) {
    const SemnifRebuildResult r = Run();
    ASSERT_EQ(r.status, SemnifRebuildStatus::kOk);
    EXPECT_EQ(r.questions, 4u);
    EXPECT_EQ(r.indexed, 3u);
    EXPECT_EQ(test::FileBytes(dir_.File("file_rez.txt")), "16 Cum tiparesc un deviz?\r\n"
                                                          "    30 37\r\n"
                                                          "10 Cum creez un deviz?\r\n"
                                                          "    30 31\r\n"
                                                          "50 Ce mai faceti?\r\n"
                                                          "37 Ce fac daca imprimanta nu merge?\r\n"
                                                          "    81 37\r\n");
    // One shown text per question, in table order; question 50 gets the bare prefix with nothing
    // after it.
    const std::vector<std::string> shown = {
        "Semnificatii semantice:30 37", "Semnificatii semantice:30 31",
        "Semnificatii semantice:", "Semnificatii semantice:81 37"};
    EXPECT_EQ(shown_, shown);

    // The rebuilt index answers with the pre-analysed table.
    PreAnalyseQuestionTable(table_, *analyser_);
    // Meaning 37 alone reaches both questions that contain it; adding 81 leaves only question 37,
    // the one whose meanings hold both.
    EXPECT_EQ(AnswerChoice("37", index_.index(), table_).matches,
              (std::vector<AnswerMatch>{{16, 1}, {37, 4}}));
    EXPECT_EQ(AnswerChoice("37 81", index_.index(), table_).matches,
              (std::vector<AnswerMatch>{{37, 4}}));
    // Neither the rebuild nor the pre-analysis sent anything to the analyser's message sink.
    EXPECT_TRUE(messages_.messages.empty());
}

// The index is closed before SEMNIF.VOC is read and before the second Run uses it again.
TEST_F(SemnifRebuilding, RebuildingTwiceGivesTheSameIndex) {
    ASSERT_EQ(Run().status, SemnifRebuildStatus::kOk);
    index_.Close();
    const std::string first = test::FileBytes(dir_.File("SEMNIF.VOC"));
    ASSERT_EQ(Run().status, SemnifRebuildStatus::kOk);
    index_.Close();
    EXPECT_EQ(test::FileBytes(dir_.File("SEMNIF.VOC")), first);
    // 500 records of 512 bytes, 256000 bytes, for these four questions.
    EXPECT_EQ(first.size(), 500u * 512u);
}

// A fresh SemanticIndex with its own sink must open the rebuilt file with no message and hold a
// non-empty index.
TEST_F(SemnifRebuilding, TheRebuiltFileOpensAtStartUp) {
    ASSERT_EQ(Run().status, SemnifRebuildStatus::kOk);
    index_.Close();
    SemanticIndex reopened;
    CollectingMessageSink startup;
    ASSERT_EQ(reopened.SemnifOpen(dir_.str(), startup), SemnifStatus::kOk);
    EXPECT_TRUE(startup.messages.empty());
    ASSERT_NE(reopened.index(), nullptr);
    EXPECT_GT(reopened.index()->count, 0);
}

// The folder "nu/exista" does not exist, so the reset cannot create SEMNIF.VOC. The result carries
// the reset's own status, the dialog gets one error box, and the index stays closed.
TEST_F(SemnifRebuilding, AFolderThatCannotHoldTheIndexIsReported) {
    const std::string missing = dir_.File("nu/exista");
    CollectingMessageSink dialog;
    const SemnifRebuildResult r = SemnifRebuild(index_, missing, table_, *analyser_, &dialog);
    EXPECT_EQ(r.status, SemnifRebuildStatus::kResetFailed);
    EXPECT_EQ(r.reset, SemnifStatus::kCreateFailed);
    const std::vector<CollectingMessageSink::Message> expected = {
        {"Eroare creare SEMNIF.VOC.", "Velunia Virtuala", MessageKind::kError}};
    EXPECT_EQ(dialog.messages, expected);
    EXPECT_FALSE(index_.is_open());
}

// With no rebuild, the folder holds no SEMNIF.VOC; the error shown at start-up has an empty
// caption.
TEST(SemnifOpen, AMissingIndexIsReportedAndStaysClosed) {
    ScopedTempDir dir("knowledge");
    SemanticIndex index;
    CollectingMessageSink messages;
    EXPECT_EQ(index.SemnifOpen(dir.str(), messages), SemnifStatus::kOpenFailed);
    const std::vector<CollectingMessageSink::Message> expected = {
        {"Eroare deschidere SEMNIF.VOC.", "", MessageKind::kError}};
    EXPECT_EQ(messages.messages, expected);
    EXPECT_FALSE(index.is_open());
    EXPECT_EQ(index.index(), nullptr);
}

// kOk maps to an empty text, so a successful open has nothing to show.
TEST(SemnifStatus, MessagesOfEveryStatus) {
    EXPECT_EQ(SemnifStatusMessage(SemnifStatus::kOk), "");
    EXPECT_EQ(SemnifStatusMessage(SemnifStatus::kCreateFailed), "Eroare creare SEMNIF.VOC.");
    EXPECT_EQ(SemnifStatusMessage(SemnifStatus::kOpenFailed), "Eroare deschidere SEMNIF.VOC.");
    EXPECT_EQ(SemnifStatusMessage(SemnifStatus::kNoMemory),
              "Memorie insuficienta pentru incarcare VOC.");
    EXPECT_EQ(SemnifStatusMessage(SemnifStatus::kLoadFailed), "Eroare incarcare VOC.");
}

} // namespace
} // namespace velunia

namespace velunia {
namespace {

// Each row rebuilds a whole index first, so damage from the previous row does not carry over, then
// damages the file and reopens it.
TEST_F(SemnifRebuilding, ADamagedIndexIsNamedAtStartUpAndStaysClosed) {
    struct Row {
        test::Damage damage;
        SemnifStatus expected;
    };
    // 500 records, N 499: half the file is far short of N.
    const Row rows[] = {
        {test::Damage::kEmpty, SemnifStatus::kBadHeader},
        {test::Damage::kTruncated, SemnifStatus::kShorterThanN},
        {test::Damage::kRandom, SemnifStatus::kBadHeader},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(test::DamageName(row.damage));
        ASSERT_EQ(Run().status, SemnifRebuildStatus::kOk);
        index_.Close();
        test::DamageFile(dir_.File("SEMNIF.VOC"), row.damage);
        SemanticIndex reopened;
        CollectingMessageSink startup;
        const SemnifStatus status = reopened.SemnifOpen(dir_.str(), startup);
        // Noise may read as a huge N instead of a bad one.
        if (row.damage != test::Damage::kRandom || status != SemnifStatus::kShorterThanN) {
            EXPECT_EQ(status, row.expected) << SemnifStatusName(status);
        }
        // Whatever the exact status, it must count as damage, and exactly one message must be
        // shown; rfind with position 0 checks that the text begins with the damaged-file prefix.
        EXPECT_TRUE(SemnifDamaged(status));
        ASSERT_EQ(startup.messages.size(), 1u);
        EXPECT_EQ(startup.messages[0].text.rfind("Fi\xBAierul SEMNIF.VOC este deteriorat: ", 0),
                  0u);
        EXPECT_FALSE(reopened.is_open());
    }
}

TEST_F(SemnifRebuilding, AnIndexWithNoWordIsNamedAtStartUp) {
    ASSERT_EQ(index_.SemnifReset(dir_.str()), SemnifStatus::kOk); // what a failed rebuild leaves
    index_.Close();
    SemanticIndex reopened;
    CollectingMessageSink startup;
    // The reset file opens as a file but holds no word, so start-up reports kNoWords and leaves
    // the index closed.
    EXPECT_EQ(reopened.SemnifOpen(dir_.str(), startup), SemnifStatus::kNoWords);
    const std::vector<CollectingMessageSink::Message> expected = {
        {"Fi\xBAierul SEMNIF.VOC este deteriorat: nu con\xFEine niciun cuv\xE2nt.", "",
         MessageKind::kError}};
    EXPECT_EQ(startup.messages, expected);
    EXPECT_FALSE(reopened.is_open());
}

} // namespace
} // namespace velunia
