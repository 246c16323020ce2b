#include "restore/pattern_condition.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "text/fixed_field.h"

namespace velunia {
namespace {

CodeEntry Code(std::int16_t code, std::string body) {
    return {code, PadField(std::to_string(code), 4), PadField(body, kCodeBodyWidth)};
}

// Finds the phrases of a fixed list whose words occur in the text in order.
class ListFinder final : public CodeFinder {
  public:
    explicit ListFinder(std::vector<std::pair<int, std::vector<std::string>>> phrases)
        : phrases_(std::move(phrases)) {}
    std::vector<int> FindCodes(std::string_view text) override {
        ++calls;
        std::vector<std::string> words;
        std::size_t i = 0;
        const std::string t(text);
        while (i < t.size()) {
            const std::size_t j = std::min(t.find(' ', i), t.size());
            if (j > i) words.push_back(t.substr(i, j - i));
            i = j + 1;
        }
        std::vector<int> found;
        for (const auto& [code, phrase] : phrases_) {
            std::size_t m = 0;
            for (const std::string& w : words)
                if (m < phrase.size() && w == phrase[m]) ++m;
            if (m == phrase.size()) found.push_back(code);
        }
        return found;
    }
    int calls = 0;

  private:
    std::vector<std::pair<int, std::vector<std::string>>> phrases_;
};

// pe de la casa (sa) mare , foarte frumoasa de la munte
const std::string kWindow =
    " pe, #prep, de, #prep/simpla, la, #prep, casa, #sub/f/sg, #vrb/ind/3, (sa),"
    " mare, #adj/f/sg, #sub/f/sg, foarte, #adv, frumoasa, #adj/f/sg, de, #prep/simpla, la, #prep,"
    " munte, #sub/m/sg";

struct Row {
    std::string condition;
    ConditionSide side;
    RuleKind kind;
    bool holds;
};

constexpr ConditionSide L = ConditionSide::kLeft;
constexpr ConditionSide R = ConditionSide::kRight;
constexpr RuleKind C = RuleKind::kContextCase;
constexpr RuleKind E = RuleKind::kExpression;

class PatternTest : public ::testing::Test {
  protected:
    bool Holds(const WordTable& table, const Row& row) {
        FoundCodeLists found(table, &finder);
        DecisionLog log(messages, &trace);
        ConditionScope scope{table, book, found, log};
        return ConditionHolds(row.condition, row.side, row.kind, scope);
    }
    void Check(const WordTable& table, const std::vector<Row>& rows) {
        for (const Row& row : rows)
            EXPECT_EQ(Holds(table, row), row.holds)
                << (row.side == L ? "left" : "right") << " \"" << row.condition << "\"";
    }

    std::vector<CodeEntry> codes = {Code(12, "de la"),         Code(13, "foarte frumoasa"),
                                    Code(14, "pe de la casa"), Code(501, "mare mic"),
                                    Code(502, "alb, $13"),     Code(503, "$503, $12"),
                                    Code(504, "$12"),          Code(505, "$501, $77")};
    CodeBook book{codes};
    ListFinder finder{{{12, {"de", "la"}}, {13, {"foarte", "frumoasa"}}}};
    CollectingMessageSink messages;
    TextTrace trace;
};

TEST_F(PatternTest, WordsAndNeighbours) {
    const AnnotatedWordTable t(kWindow);
    Check(t, {
                 {"", L, C, true},
                 {"   ", R, C, true},
                 {" , ,", L, C, true}, // blank items hold
                 {"casa", L, C, true},
                 {"pe", L, C, true},
                 {"munte", L, C, false},
                 {"<casa", L, C, true},
                 {"<la", L, C, false},
                 {"pe, <de", L, C, false}, // read from the last item: "de" is at 2, "pe" left of it
                 {"pe, de", L, C, true},
                 {"de, pe", L, C, false},
                 {"pe, <de, <la", L, E, false},
                 {"<de, <la, <casa", L, E, true},
                 {"munte", R, C, true},
                 {">mare", R, C, true},
                 {">foarte", R, C, false},
                 {"mare, >foarte, >frumoasa", R, E, true},
                 {"frumoasa, foarte", R, E, false},
                 {"la, la", R, C, false}, // only one "la" to the right
                 {"<mare", R, C, false},  // "<" is not a right item: a word never met
             });
}

TEST_F(PatternTest, ClassItems) {
    const AnnotatedWordTable t(kWindow);
    Check(t, {
                 {"#prep", L, C, true},
                 {"<#sub", L, C, true},
                 {"<#vrb ind", L, C, true},
                 {"<#vrb/ind/3", L, C, true},
                 {"<#prep", L, C, false},
                 {"#prep/simpla, <#sub", L, C, true},
                 {"#adv", L, C, false},
                 {">#adj f", R, C, true},
                 {">#sub/m", R, C, false}, // "#sub/f/sg" is not masculine
                 {"#sub/m", R, C, true},
                 {"#adv, >#adj", R, C, true},
                 {"#adj, #adj, #adj", R, C, false},
             });
}

TEST_F(PatternTest, FirstAndLastWordItems) {
    const AnnotatedWordTable middle(kWindow);
    const AnnotatedWordTable first(" (sa), mare, #adj");
    const AnnotatedWordTable last(" casa, #sub, (sa)");
    Check(middle,
          {{"#poz1", L, C, false}, {"1", L, E, false}, {"#poz9", R, C, false}, {"9", R, C, false}});
    Check(first, {{"#poz1", L, C, true},
                  {" 1 ", L, C, true},
                  {" 1 mare", L, C, true}, // an item beginning with "1" is the first-word item
                  {"1", L, E, true},
                  {"9, ", R, C, false}});
    Check(last, {{"#poz9", R, C, true},
                 {"9, ", R, C, true},
                 {"9", R, E, false},     // in an expression "9" is a word
                 {"#poz9", R, E, false}, // and "#poz9" a class
                 {"#poz1", L, C, false}});
}

TEST_F(PatternTest, PhrasesAndLists) {
    const AnnotatedWordTable t(kWindow);
    Check(t, {
                 {"$12", L, C, true},
                 {"<$12", L, C, false}, // "de la" does not end next to "(sa)"
                 {"$12, <casa", L, C, true},
                 {"$12, casa", L, C, true},
                 {"$14", L, C, false}, // its words are there, but it is not a found phrase
                 {"$12", R, C, true},
                 {">$501", R, C, true},
                 {"$13, >$12", R, C, true},
                 {">$13", R, C, false},
                 {"$501, >$13", R, C, true},
                 // A list's "$" alternative holds when its phrase is a found
                 // code of the side, wherever it stands; the list then matches
                 // one word, the nearest, and the cursor moves one step.
                 {">$502", R, C, true}, // "foarte frumoasa" is further on
                 {">$502, >foarte", R, C, true},
                 {"$502, >de", R, C, false}, // not matched at "foarte frumoasa"
                 {"<$502", L, C, false},     // 13 is not found on the left
                 {"<la, <$504", L, C, true}, // "de la" found on the left: "<$504" is "casa"
                 {">$503", R, C, true},      // "$12" found; "$503" is not followed
                 {">$505", R, C, false},     // a list named in a list is no found code, nor is 77
             });
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PatternTest, FoundCodesAreComputedOnlyWhenAPhraseNeedsThem) {
    const AnnotatedWordTable t(kWindow);
    FoundCodeLists found(t, &finder);
    DecisionLog log(messages, nullptr);
    ConditionScope scope{t, book, found, log};
    EXPECT_TRUE(ConditionHolds(">$501, munte", R, C, scope));
    EXPECT_FALSE(ConditionHolds("$12, munte", L, C, scope));
    EXPECT_EQ(finder.calls, 0); // lists need none, and "munte" failed first
    EXPECT_TRUE(ConditionHolds("$12", L, C, scope));
    EXPECT_TRUE(ConditionHolds("$12, casa", L, C, scope));
    EXPECT_TRUE(ConditionHolds("$13", R, C, scope));
    EXPECT_EQ(finder.calls, 2); // once for each side
}

TEST_F(PatternTest, PhraseLongerThanTheRoomFails) {
    const AnnotatedWordTable t(" casa, (sa), de, la");
    Check(t, {{"$12", L, C, false}, {"$12", R, C, true}});
    EXPECT_NE(trace.text().find("      nu incape"), std::string::npos);
}

TEST_F(PatternTest, UnknownCodeIsShownAndFails) {
    const AnnotatedWordTable t(kWindow);
    Check(t, {{"$77", L, C, false}, {"$", R, C, false}, {"<$77", L, C, false}});
    EXPECT_EQ(messages.messages,
              (std::vector<CollectingMessageSink::Message>{
                  {"Cod incorect ($77)!", "Velunia Virtuala", MessageKind::kError},
                  {"Cod incorect ($)!", "Velunia Virtuala", MessageKind::kError},
                  {"Cod incorect ($77)!", "Velunia Virtuala", MessageKind::kError}}));
}

TEST_F(PatternTest, WithoutAFinderNoPhraseIsFound) {
    const AnnotatedWordTable t(kWindow);
    FoundCodeLists found(t, nullptr);
    DecisionLog log(messages, nullptr);
    ConditionScope scope{t, book, found, log};
    EXPECT_FALSE(ConditionHolds("$12", L, C, scope));
    EXPECT_TRUE(ConditionHolds("$501", R, C, scope)); // lists need no finder
}

} // namespace
} // namespace velunia
