// The two rule sets that decide an ambiguous word by its neighbours: the
// contexts table (rules per word) and the expressions (general rules over a
// candidate's classes), made ready once from the loaded tables.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "restore/code_book.h"
#include "restore/pattern_condition.h"
#include "context/context_tables.h"

namespace velunia {

// Results of the contexts decision.
enum class ContextDecision : int {
    kCaseHeld = 0, // a case's conditions held: its form
    kDefault = -1, // no case held: the entry's default form
    kNoEntry = -2, // the word is not in the contexts table
};
const char* ContextDecisionName(ContextDecision decision);

class ContextRules {
  public:
    // Keeps a reference to `tables`, which must outlive the rules.
    explicit ContextRules(const ContextTables& tables);

    const CodeBook& codes() const { return codes_; }
    std::size_t expression_count() const { return expressions_.size(); }

    // The first entry whose key equals `word` (a 24-character field, or
    // shorter and read as blank-padded); null when none.
    const ContextEntry* FindEntry(std::string_view word) const;

    // The contexts decision for the current word of `scope`: the form (24
    // characters; blank for kNoEntry) goes to `form`.
    ContextDecision Decide(std::string_view word, ConditionScope& scope, std::string& form) const;

    // Expression `number` (0-based) tested on one candidate of the current
    // word: its class condition on the class field, its ending filter on the
    // word, then its conditions. On acceptance `form` gets the candidate's form.
    bool ExpressionAccepts(std::size_t number, std::string_view word,
                           std::string_view candidateForm, std::string_view candidateClass,
                           ConditionScope& scope, std::string& form) const;

    // The class condition alone: cheap, and tested before anything that needs
    // the neighbours.
    bool ClassesMatch(std::size_t number, std::string_view candidateClass) const;

  private:
    struct PreparedExpression {
        const Expression* source;
        std::vector<std::string> classTags;
    };
    bool EndingFilterHolds(const Expression& e, std::string_view word, DecisionLog& log) const;

    const ContextTables& tables_;
    CodeBook codes_;
    std::unordered_map<std::string, std::size_t> by_key_;
    std::vector<PreparedExpression> expressions_;
};

} // namespace velunia
