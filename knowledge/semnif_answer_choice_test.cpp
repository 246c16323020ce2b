#include "knowledge/semnif_answer_choice.h"

#include <gtest/gtest.h>

#include "text/split_words.h"
#include "knowledge/semnif_index.h"
#include "knowledge/semnif_test_support.h"
#include "vocab/voc_index.h"

namespace velunia {
namespace {

using Matches = std::vector<AnswerMatch>;

class SemnifChoice : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(index_.SemnifReset(dir_.str()), SemnifStatus::kOk); }

    // A question with these meanings, in the table and in the index.
    void Question(int id, const std::string& meanings) {
        WordArray words(50, 24);
        const int count = static_cast<int>(SplitTextWords(meanings, words));
        test::AddAnnotated(table_, id, meanings, count);
        ASSERT_EQ(IndexUpdate(*index_.index(), id, "", meanings, SplitTextWords),
                  IndexUpdateStatus::kOk);
    }
    AnswerChoiceResult Choose(const std::string& annotation) {
        return AnswerChoice(annotation, index_.index(), table_);
    }

    ScopedTempDir dir_{"knowledge"};
    SemanticIndex index_;
    QuestionTable table_;
};

TEST_F(SemnifChoice, TheQuestionThatHoldsAllClassesWithTheFewestWordsWins) {
    Question(10, "30 31");       // creez un deviz
    Question(14, "30 34 31 51"); // adaug un articol
    Question(16, "30 37");       // tipăresc un deviz
    Question(28, "60 30 31");    // adaug un deviz la un obiectiv

    struct Row {
        std::string annotation;
        Matches matches;
    };
    const std::vector<Row> rows = {
        {"37 30", {{16, 3}}}, {"34", {{14, 2}}},
        {"31 60", {{28, 4}}}, {"30", {{10, 1}, {16, 3}}}, // k = 2 twice, in id order
        {"30 99", {}},                                    // 99 is in no question
        {"99", {}},           {"31 34 51 30 60", {}},     // no question says all of it
    };
    for (const Row& row : rows) {
        const AnswerChoiceResult r = Choose(row.annotation);
        EXPECT_EQ(r.status, AnswerChoiceStatus::kOk) << row.annotation;
        EXPECT_EQ(r.matches, row.matches) << row.annotation;
        EXPECT_EQ(r.result(), static_cast<int>(row.matches.size()));
    }
}

TEST_F(SemnifChoice, WordCountsThreeAndFiveGiveTheThree) {
    Question(1, "1 2 3 4 5");
    Question(2, "3 2 1");
    EXPECT_EQ(Choose("1 2").matches, (Matches{{2, 2}}));
}

TEST_F(SemnifChoice, OnlyTheFirstClassIndexedForAQuestionGivesNothing) {
    Question(5, "40 41");
    Question(6, "42");
    EXPECT_EQ(Choose("40 42").result(), 0);
    EXPECT_EQ(Choose("42 40").result(), 0);
}

TEST_F(SemnifChoice, OrderDecidesBetweenEqualWordCounts) {
    Question(3, "7 8");
    Question(4, "8 7");
    EXPECT_EQ(Choose("8 7").matches, (Matches{{4, 2}, {3, 1}}));
    EXPECT_EQ(Choose("7 8").matches, (Matches{{3, 1}, {4, 2}}));
}

TEST_F(SemnifChoice, ClassNumbersAreWholeWordsOfTheAnnotation) {
    // The table says 12 and 13 for id 9, but the index (built from another
    // text) holds 2 for it: "2" must not be found inside "12".
    test::AddAnnotated(table_, 9, "12 13", 2);
    ASSERT_EQ(IndexUpdate(*index_.index(), 9, "", "2 13", SplitTextWords), IndexUpdateStatus::kOk);
    EXPECT_EQ(Choose("2").result(), 0);
    EXPECT_EQ(Choose("13").matches, (Matches{{9, 1}}));
}

TEST_F(SemnifChoice, DuplicateIdsUseTheirFirstEntryThatQualifies) {
    Question(20, "1 2 3");
    Question(20, "1 2");
    EXPECT_EQ(Choose("1 2").matches, (Matches{{20, 2}}));
    EXPECT_EQ(Choose("3").matches, (Matches{{20, 1}}));
}

TEST_F(SemnifChoice, FailuresAndTheirMessages) {
    const AnswerChoiceResult blank = Choose("   ");
    EXPECT_EQ(blank.status, AnswerChoiceStatus::kNoWords);
    EXPECT_EQ(blank.result(), -2);
    EXPECT_EQ(blank.message, "Calificare tre sa aiba macar o expresie");
    EXPECT_EQ(Choose("!?").result(), -2);

    // An index without any word cannot be asked.
    const AnswerChoiceResult empty = Choose("30");
    EXPECT_EQ(empty.result(), -5);
    EXPECT_EQ(empty.message, "Eroare pointrad(1) la cuvantul30" + std::string(22, ' '));

    // A closed index finds nothing, without a message.
    const AnswerChoiceResult closed = AnswerChoice("30", nullptr, table_);
    EXPECT_EQ(closed.result(), 0);
    EXPECT_TRUE(closed.message.empty());
}

TEST(SemnifChoiceStatus, NamesAndCodes) {
    EXPECT_STREQ(AnswerChoiceStatusName(AnswerChoiceStatus::kOverflow), "kOverflow");
    EXPECT_EQ(static_cast<int>(AnswerChoiceStatus::kOverflow), -4);
    EXPECT_EQ(static_cast<int>(AnswerChoiceStatus::kLookupFailed), -5);
}

} // namespace
} // namespace velunia
