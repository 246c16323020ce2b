/*
 * Tests ContextRules on a small contexts table and three expressions built in SetUp. Decide and
 * Accepts wrap each call with an annotated word table, empty found-code lists and a log that
 * writes to `messages` and `trace`. rules() builds the ContextRules lazily, after SetUp has filled
 * the tables that the rules keep a reference to, so each test sees the same tables through it.
 */
#include "restore/context_rules.h"

#include <gtest/gtest.h>

#include "context/context_sections.h"
#include "text/fixed_field.h"

namespace velunia {
namespace {

using Message = CollectingMessageSink::Message;

class ContextRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Seven lines that make entries for "sa", "si" and again "sa", in that order, so that the
        // first-key lookup can be checked.
        ContextSectionBuilder contexts(tables.contexts);
        for (const char* line : {"sa (s\xE3)", "sa <casa (sa)", "sa (sa)", "sa x (nu)",
                                 "si (\xBAi)", "si <y (si)", "sa (dublura)"})
            contexts.AddLine(line);
        // Expression 0 needs a "#vrb" class, an ending of "ea" but not "iea", and "el" on its
        // left. Expressions 1 and 2 each carry a "~" with no ending.
        for (const char* line : {"#vrb @~ea&!~iea  <el (x)", "#sub f@!~  (x)", "#adj@~  (x)"})
            tables.expressions.push_back(*ParseExpressionLine(line));
    }

    ContextDecision Decide(const std::string& annotated, std::string& form) {
        const AnnotatedWordTable table(annotated);
        FoundCodeLists found(table, nullptr);
        DecisionLog log(messages, &trace);
        ConditionScope scope{table, rules().codes(), found, log};
        // Takes the two characters after the opening parenthesis of the current word, so every
        // word looked up in these tests has two letters.
        return rules().Decide(TrimField(table.Word(table.current())).substr(1, 2), scope, form);
    }

    bool Accepts(std::size_t e, const std::string& annotated, std::string_view word,
                 std::string_view classes, std::string& form) {
        const AnnotatedWordTable table(annotated);
        FoundCodeLists found(table, nullptr);
        DecisionLog log(messages, &trace);
        ConditionScope scope{table, rules().codes(), found, log};
        // Every candidate here has the form "forma" and its classes padded to 32 characters.
        return rules().ExpressionAccepts(e, word, "forma", PadField(classes, 32), scope, form);
    }

    const ContextRules& rules() {
        // Built on first use, after SetUp has filled `tables`.
        if (!rules_) rules_ = std::make_unique<ContextRules>(tables);
        return *rules_;
    }

    ContextTables tables;
    std::unique_ptr<ContextRules> rules_;
    CollectingMessageSink messages;
    TextTrace trace;
};

TEST_F(ContextRulesTest, DecisionResults) {
    std::string form;
    // "casa" on the left makes the "<casa" case hold.
    EXPECT_EQ(Decide(" casa, (sa)", form), ContextDecision::kCaseHeld);
    EXPECT_EQ(TrimField(form), "sa");
    // "sa (sa)" has both conditions blank: it holds before "sa x (nu)" is tried.
    EXPECT_EQ(Decide(" x, (sa)", form), ContextDecision::kCaseHeld);
    EXPECT_EQ(TrimField(form), "sa");
    // With nothing on its left, the "si" case that needs "y" fails, so the default form comes
    // back.
    EXPECT_EQ(Decide(" (si)", form), ContextDecision::kDefault);
    EXPECT_EQ(TrimField(form), "\xBAi");
    // "ea" has no entry, so the form is 24 blanks.
    EXPECT_EQ(Decide(" (ea)", form), ContextDecision::kNoEntry);
    EXPECT_EQ(form, std::string(24, ' '));
    // The second "sa" entry (after "si") is never reached: the first key wins.
    EXPECT_EQ(rules().FindEntry("sa"), &tables.contexts[0]);
    EXPECT_NE(trace.text().find("Rezultat default:\xBAi"), std::string::npos);
    EXPECT_NE(trace.text().find("Nu a fost gasit cuvantul ea in tabela de contexte !"),
              std::string::npos);
}

TEST_F(ContextRulesTest, ExpressionClassesEndingsAndConditions) {
    std::string form;
    // The class, both filter items and the left "el" all pass, so the form is the candidate's,
    // padded to 24.
    EXPECT_TRUE(Accepts(0, " el, (bea)", "bea", "#vrb/ind/3", form));
    EXPECT_EQ(form, PadField("forma", 24));
    EXPECT_FALSE(Accepts(0, " el, (bea)", "bea", "#sub/f", form));   // class
    EXPECT_FALSE(Accepts(0, " el, (ia)", "ia", "#vrb/ind/3", form)); // "~ea"
    EXPECT_FALSE(Accepts(0, " el, (iea)", "iea", "#vrb", form));     // "!~iea"
    EXPECT_FALSE(Accepts(0, " ea, (bea)", "bea", "#vrb", form));     // "<el"
    EXPECT_TRUE(rules().ClassesMatch(1, "#sub/f/sg"));
    EXPECT_FALSE(rules().ClassesMatch(1, "#sub/m/sg"));
    // There are only three expressions, so number 7 matches nothing.
    EXPECT_FALSE(rules().ClassesMatch(7, "#sub"));
    // No filter item of expression 0 is empty, so nothing was reported.
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ContextRulesTest, FilterWithoutEndingIsShownAndReadAsEmpty) {
    std::string form;
    EXPECT_FALSE(Accepts(1, " (casa)", "casa", "#sub/f", form)); // "!~" fails
    EXPECT_TRUE(Accepts(2, " (mare)", "mare", "#adj", form));    // "~" holds
    // One message per call, both for the call that fails and for the one that holds.
    EXPECT_EQ(
        messages.messages,
        (std::vector<Message>{{"Filtru incorect !", "Velunia Virtuala", MessageKind::kError},
                              {"Filtru incorect !", "Velunia Virtuala", MessageKind::kError}}));
}

TEST_F(ContextRulesTest, ABadRuleIsShownOncePerLog) {
    const AnnotatedWordTable table(" (casa)");
    FoundCodeLists found(table, nullptr);
    DecisionLog log(messages, nullptr);
    ConditionScope scope{table, rules().codes(), found, log};
    std::string form;
    // Three runs of the same faulty expression on one log.
    for (int i = 0; i < 3; ++i)
        rules().ExpressionAccepts(1, "casa", "c", "#sub/f", scope, form);
    EXPECT_EQ(messages.messages.size(), 1u);
}

} // namespace
} // namespace velunia
