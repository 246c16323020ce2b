/*
 * Drives QuestionRoad with table-backed fakes in place of the knowledge, the server link, the
 * queue and the client identity, and checks where each question stops and what is spoken, shown,
 * sent and kept. TableKnowledge answers by exact string look-up, ScriptedServer returns one fixed
 * result and records every send, and MemoryQueue keeps messages in order, so each test sets the
 * outcome it wants before a call. The fixture fills the tables once. Further tests cover
 * confirmation, the work limit, the retry queue and the server message's length.
 */
#include "knowledge/question_road.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace velunia {
namespace {

// Knowledge of a few questions: restorations, meanings and answers by table.
class TableKnowledge final : public RoadKnowledge {
  public:
    std::map<std::string, std::string> restorations; // stripped -> restored
    std::map<std::string, std::string> meanings;     // question -> meanings
    std::map<std::string, int> choices;              // meanings -> question id
    std::map<int, std::string> answers;              // id -> answer
    // Every question passed to Annotate, in order; lets a test prove that Annotate was never
    // reached.
    std::vector<std::string> annotated;              // every question annotated

    std::string RestoreDiacritics(std::string_view stripped) override {
        auto it = restorations.find(std::string(stripped));
        return it == restorations.end() ? std::string(stripped) : it->second;
    }
    Annotation Annotate(std::string_view question) const override {
        // Annotate is const in the interface, so recording the question needs the cast away from
        // const.
        const_cast<TableKnowledge*>(this)->annotated.emplace_back(question);
        auto it = meanings.find(std::string(question));
        const std::string m = it == meanings.end() ? "" : it->second;
        return Annotation{m, "Semnificatii semantice: " + m};
    }
    AnswerPick Choose(std::string_view m) const override {
        auto it = choices.find(std::string(m));
        // An empty meanings text gives the negative failure code -2, an unknown one a zero match
        // count, and a known one its id with one match; the road forwards on the first two.
        if (m.empty()) return AnswerPick{0, -2};
        return it == choices.end() ? AnswerPick{} : AnswerPick{it->second, 1};
    }
    std::string AnswerText(int id) const override {
        auto it = answers.find(id);
        return it == answers.end() ? std::string() : it->second;
    }
};

class ScriptedServer final : public ServerLink {
  public:
    int result = 0; // what every send returns
    std::vector<std::string> sent;
    int Send(std::string_view message) override {
        sent.emplace_back(message);
        return result;
    }
};

class MemoryQueue final : public QuestionQueue {
  public:
    bool writable = true;
    std::deque<std::string> kept;
    bool Keep(std::string_view message) override {
        if (!writable) return false;
        kept.emplace_back(message);
        return true;
    }
    bool SendOldest(const std::function<int(std::string_view)>& send) override {
        if (kept.empty()) return false;
        // The oldest message is dropped only when the send returns 0; a failed send leaves it
        // first in line, and true is returned either way.
        if (send(kept.front()) == 0) kept.pop_front();
        return true;
    }
};

class Client final : public ClientIdentity {
  public:
    std::int32_t number = 0;
    std::int32_t ClientNumber() const override { return number; }
};

const std::string kShortAnswer = "Apăsaţi F2.";
const std::string k399(399, 'a');
const std::string k400(400, 'b');

class QuestionRoadTest : public ::testing::Test {
  protected:
    QuestionRoadTest() {
        // Only the plain "cum sterg o linie" has a restoration, so it alone leads to a
        // confirmation offer.
        knowledge.restorations = {{"cum sterg o linie", "cum şterg o linie"}};
        // Meanings are keyed by exact text, so the plain form and the form padded with blanks and
        // CR LF each need an entry: Settle receives the typed text unchanged.
        knowledge.meanings = {{"cum şterg o linie", "12 40"},
                              {"tiparire deviz", "7"},
                              {"lung399", "399"},
                              {"lung400", "400"},
                              {"cum sterg o linie", "12 40"},
                              {"  cum şterg o linie \r\n", "12 40"}};
        // Meanings lead to ids 5, 9, 10 and 11, whose answers are a short one, 1200 bytes, 399
        // bytes and 400 bytes, so both sides of the spoken limit are covered.
        knowledge.choices = {{"12 40", 5}, {"7", 9}, {"399", 10}, {"400", 11}};
        knowledge.answers = {
            {5, kShortAnswer}, {9, std::string(1200, 'x')}, {10, k399}, {11, k400}};
    }

    TableKnowledge knowledge;
    ScriptedServer server;
    MemoryQueue queue;
    Client client;
    // Declared after the fakes, so the references it keeps bind to members already constructed;
    // the rows reassign those members in place instead of rebinding.
    QuestionRoad road{knowledge, server, queue, client};
};

// The whole road for one question at a time, as a view would drive it.
TEST_F(QuestionRoadTest, TableOfQuestions) {
    struct Row {
        const char* name;
        std::string typed;
        int sendResult; // the server's answer, when the road forwards
        std::int32_t clientNumber;
        bool queueWritable;
        RoadStop stop;
        std::string speak;
        std::string show;
        ForwardOutcome forward; // checked only for kForward
        std::size_t keptAfter;
    };
    const std::vector<Row> rows = {
        {"answered and spoken",
         "cum şterg o linie",
         0,
         0,
         true,
         RoadStop::kSpeakAnswer,
         kShortAnswer,
         kShortAnswer,
         {},
         0},
        {"typed diacritics need no confirmation",
         "  cum şterg o linie \r\n",
         0,
         0,
         true,
         RoadStop::kSpeakAnswer,
         kShortAnswer,
         kShortAnswer,
         {},
         0},
        {"399 characters are spoken",
         "lung399",
         0,
         0,
         true,
         RoadStop::kSpeakAnswer,
         k399,
         k399,
         {},
         0},
        {"400 characters are shown", "lung400", 0, 0, true, RoadStop::kShowAnswer, "", k400, {}, 0},
        {"a long answer is shown",
         "tiparire deviz",
         0,
         0,
         true,
         RoadStop::kShowAnswer,
         "",
         std::string(1200, 'x'),
         {},
         0},
        {"confirmation offered",
         "cum sterg o linie",
         0,
         0,
         true,
         RoadStop::kConfirm,
         "Aţi dorit să scrieţi :cum şterg o linie",
         "",
         {},
         0},
        {"not understood, forwarded", "ce mai faci", 0, 77, true, RoadStop::kForward,
         "Reformulaţi, vă rog!!", "", ForwardOutcome::kDelivered, 0},
        {"forward failed, queued", "ce mai faci", 10061, 77, true, RoadStop::kForward,
         "Reformulaţi, vă rog!!", "", ForwardOutcome::kQueued, 1},
        {"forward failed, no client number", "ce mai faci", 10061, 0, true, RoadStop::kForward,
         "Reformulaţi, vă rog!!", "", ForwardOutcome::kNotQueued, 0},
        {"forward failed, queue write failing", "ce mai faci", 10061, 77, false, RoadStop::kForward,
         "Reformulaţi, vă rog!!", "", ForwardOutcome::kQueueFailed, 0},
        {"nothing typed", " \t ", 0, 0, true, RoadStop::kEmpty, "", "", {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Assigning fresh fakes into the same objects clears the last row's sends and queue while
        // the road's references stay valid.
        server = ScriptedServer{};
        server.result = row.sendResult;
        queue = MemoryQueue{};
        queue.writable = row.queueWritable;
        client.number = row.clientNumber;

        // Trace for "ce mai faci": it has no restoration, so no offer; it has no meanings, so
        // Choose gets an empty string and returns -2, and Settle forwards the header plus the
        // typed text.
        const RoadResult r = road.Ask(row.typed);
        EXPECT_EQ(RoadStopName(r.stop), std::string(RoadStopName(row.stop)));
        EXPECT_EQ(r.speak, row.speak);
        EXPECT_EQ(r.show, row.show);
        if (r.stop == RoadStop::kConfirm) {
            EXPECT_EQ(r.restored, "cum şterg o linie");
        }
        if (r.stop == RoadStop::kForward) {
            EXPECT_EQ(r.send, "mesaj pt. VELUNIA VIRTUALA\r\n" + row.typed);
            // Forward runs only for kForward rows. Any nonzero send result counts as a failure:
            // with client 77 the message is queued, with client 0 it is not, and with an
            // unwritable queue Keep fails.
            const ForwardResult f = road.Forward(r.send);
            EXPECT_EQ(f.sendResult, row.sendResult);
            EXPECT_EQ(ForwardOutcomeName(f.outcome), std::string(ForwardOutcomeName(row.forward)));
            // Exactly one send of that same message, whatever the outcome.
            EXPECT_EQ(server.sent, std::vector<std::string>{r.send});
        } else {
            // No stop other than kForward may reach the server.
            EXPECT_TRUE(server.sent.empty());
        }
        EXPECT_EQ(queue.kept.size(), row.keptAfter);
    }
}

// After "Da" the corrected text is settled; after "Nu" the typed one is,
// without a second offer.
TEST_F(QuestionRoadTest, ConfirmationThenSettle) {
    const RoadResult offer = road.Ask("cum sterg o linie");
    ASSERT_EQ(offer.stop, RoadStop::kConfirm);
    // Settling the offered text finds the answer with id 5.
    EXPECT_EQ(road.Settle(offer.restored).pick.questionId, 5);
    bool corrected = false;
    // AskAccepting settles the restored text itself and reports through corrected that an offer
    // was taken.
    const RoadResult accepted = road.AskAccepting("cum sterg o linie", &corrected);
    EXPECT_TRUE(corrected);
    EXPECT_EQ(accepted.restored, "cum şterg o linie");
    EXPECT_EQ(accepted.annotation.meanings, "12 40");
    // Settling the typed text directly does not offer the correction again; its meanings come from
    // the table entry for the unrestored text.
    const RoadResult asTyped = road.Settle("cum sterg o linie");
    EXPECT_EQ(asTyped.annotation.meanings, "12 40");
    EXPECT_EQ(asTyped.stop, RoadStop::kSpeakAnswer);
}

TEST_F(QuestionRoadTest, QuestionTooLongForTheWorkFieldHasNoMeanings) {
    // 1999 bytes is still analysed: its meanings lead to id 9.
    const std::string longest(kQuestionWorkLimit - 1, 'q');
    knowledge.meanings[longest] = "7";
    EXPECT_EQ(road.Settle(longest).pick.questionId, 9);
    const std::string tooLong(kQuestionWorkLimit, 'q');
    // Cleared so that only the too-long call is observed.
    knowledge.annotated.clear();
    const RoadResult r = road.Settle(tooLong);
    EXPECT_TRUE(knowledge.annotated.empty());
    EXPECT_EQ(r.stop, RoadStop::kForward);
    // Forwarded without any annotation, and the message is cut to exactly 1000 bytes: 28 header
    // bytes plus 972 of the 2000 question bytes.
    EXPECT_EQ(r.send.size(), kServerMessageMax);
}

TEST_F(QuestionRoadTest, RetrySendsTheOldestAndKeepsItUntilDelivered) {
    // An empty queue reports false and sends nothing.
    EXPECT_FALSE(road.RetryQueued());
    queue.kept = {"first", "second"};
    // A nonzero result makes the send fail: true is still returned and both messages stay queued.
    server.result = 10061;
    EXPECT_TRUE(road.RetryQueued());
    EXPECT_EQ(queue.kept.size(), 2u);
    server.result = 0;
    EXPECT_TRUE(road.RetryQueued());
    EXPECT_EQ(queue.kept.front(), "second");
    // The failed retry and the successful one both sent "first"; "second" waits for the next
    // retry.
    EXPECT_EQ(server.sent, (std::vector<std::string>{"first", "first"}));
}

TEST(ServerMessage, HeaderAndQuestionCutToThousandBytes) {
    EXPECT_EQ(kServerMessageHeader.size(), 28u);
    EXPECT_EQ(BuildServerMessage(""), "mesaj pt. VELUNIA VIRTUALA\r\n");
    EXPECT_EQ(BuildServerMessage("Cum \xEEnchid?"), "mesaj pt. VELUNIA VIRTUALA\r\nCum \xEEnchid?");
    // Lengths around the 972-byte room: 971 gives 999 bytes, 972 gives exactly 1000, and 973 and
    // 5000 are both cut to 1000.
    for (std::size_t length : {971u, 972u, 973u, 5000u}) {
        const std::string question(length, 'q');
        const std::string message = BuildServerMessage(question);
        EXPECT_EQ(message.size(), std::min<std::size_t>(28 + length, 1000)) << length;
        EXPECT_EQ(message.substr(28), question.substr(0, 972)) << length;
    }
}

TEST(StrippedQuestion, DiacriticsGoneAndEndsTrimmed) {
    // Stripping also trims blanks and CR LF at the ends, and upper-case letters keep their case.
    EXPECT_EQ(StrippedQuestion("  Cât costă ŞI Ţara?\r\n"), "Cat costa SI Tara?");
    // A real change in the letters needs confirmation; blanks at either end alone do not.
    EXPECT_TRUE(NeedsConfirmation("cat costa", "cât costă"));
    EXPECT_FALSE(NeedsConfirmation(" cât costă  ", "cât costă"));
}

} // namespace
} // namespace velunia
