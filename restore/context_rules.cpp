/*
 * Prepares the contexts table and the expressions for lookup and applies them to one ambiguous
 * word. The constructor indexes context entries by padded key and splits each expression's class
 * condition into tags. Decide walks a word's cases in order and takes the first whose left and
 * right conditions both hold, falling back to the entry's default form. ExpressionAccepts tests
 * one candidate against one expression, cheapest check first. Both trace their steps through the
 * scope's DecisionLog only while tracing is on.
 */
#include "restore/context_rules.h"

#include "text/fixed_field.h"

namespace velunia {
namespace {

// True for an empty `end`; this is why a "~" with nothing after it holds on every word and a bare
// "!~" fails on every word.
bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

} // namespace

// Names for traces and tests; a value outside the enum gets a placeholder name.
const char* ContextDecisionName(ContextDecision decision) {
    switch (decision) {
    case ContextDecision::kCaseHeld:
        return "kCaseHeld";
    case ContextDecision::kDefault:
        return "kDefault";
    case ContextDecision::kNoEntry:
        return "kNoEntry";
    }
    return "ContextDecision(?)";
}

ContextRules::ContextRules(const ContextTables& tables) : tables_(tables), codes_(tables.codes) {
    for (std::size_t i = 0; i < tables.contexts.size(); ++i)
        by_key_.emplace(tables.contexts[i].key, i); // the first entry of a key wins
    for (const Expression& e : tables.expressions) {
        PreparedExpression p{&e, {}};
        // The class condition is split on blanks and tabs into tags, and ClassesMatch later needs
        // every one of them in a candidate's class field.
        std::string_view text = TrimField(e.classCondition);
        std::size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && IsBlankOrTab(text[i]))
                ++i;
            std::size_t j = i;
            while (j < text.size() && !IsBlankOrTab(text[j]))
                ++j;
            if (j > i) p.classTags.emplace_back(text.substr(i, j - i));
            i = j;
        }
        expressions_.push_back(std::move(p));
    }
}

const ContextEntry* ContextRules::FindEntry(std::string_view word) const {
    // The word is padded to the key width, so a short word finds its blank-padded key.
    const auto it = by_key_.find(PadField(word, kContextKeyWidth));
    return it == by_key_.end() ? nullptr : &tables_.contexts[it->second];
}

ContextDecision ContextRules::Decide(std::string_view word, ConditionScope& scope,
                                     std::string& form) const {
    DecisionLog& log = scope.log;
    const ContextEntry* entry = FindEntry(word);
    if (!entry) {
        if (log.tracing())
            log.Trace("Nu a fost gasit cuvantul " + std::string(TrimField(word)) +
                      " in tabela de contexte !");
        // A blank form of full width, so the caller gets a field of the usual size even here.
        form.assign(kContextFormWidth, ' ');
        return ContextDecision::kNoEntry;
    }
    if (log.tracing())
        log.Trace("Contextul are " + std::to_string(entry->cases.size()) + " cazuri !");
    // The default form is set first, so it is what remains when no case holds.
    form = entry->defaultForm;
    for (std::size_t i = 0; i < entry->cases.size(); ++i) {
        const ContextCase& c = entry->cases[i];
        if (log.tracing())
            log.Trace("verifica (" + std::to_string(i + 1) + ") " + std::string(TrimField(c.form)));
        // The left condition is tested first, and the right one is traced and checked only once
        // the left holds. The first case that holds wins, so the order of cases in an entry
        // matters.
        if (!ConditionHolds(c.left, ConditionSide::kLeft, RuleKind::kContextCase, scope)) continue;
        if (log.tracing()) log.Trace("\t\t         dr:" + std::string(TrimField(c.right)));
        if (!ConditionHolds(c.right, ConditionSide::kRight, RuleKind::kContextCase, scope))
            continue;
        form = c.form;
        if (log.tracing()) log.Trace("Rezultat :" + std::string(TrimField(form)));
        return ContextDecision::kCaseHeld;
    }
    if (log.tracing()) log.Trace("Rezultat default:" + std::string(TrimField(form)));
    return ContextDecision::kDefault;
}

bool ContextRules::ClassesMatch(std::size_t number, std::string_view candidateClass) const {
    // Each tag is searched anywhere in the class field, not only at its start. An expression with
    // no tags matches every class, and a number past the end matches none.
    if (number >= expressions_.size()) return false;
    for (const std::string& tag : expressions_[number].classTags)
        if (candidateClass.find(tag) == std::string_view::npos) return false;
    return true;
}

bool ContextRules::EndingFilterHolds(const Expression& e, std::string_view word,
                                     DecisionLog& log) const {
    // The filter is split on "&". Items that begin with neither "~" nor "!~" are skipped. Each
    // "~X" needs the word to end in X and each "!~X" needs it not to, and every item must hold:
    // "~ea&!~iea" accepts "bea" but rejects "ia" and "iea".
    const std::string_view filter = TrimField(e.endingFilter);
    std::size_t start = 0;
    while (start <= filter.size()) {
        std::size_t amp = filter.find('&', start);
        if (amp == std::string_view::npos) amp = filter.size();
        const std::string_view item = TrimBlanks(filter.substr(start, amp - start));
        start = amp + 1;
        bool negated = false;
        std::string_view ending;
        if (item.substr(0, 2) == "!~") {
            negated = true;
            ending = TrimBlanks(item.substr(2));
        } else if (item.substr(0, 1) == "~") {
            ending = TrimBlanks(item.substr(1));
        } else {
            continue; // not a filter item
        }
        // The empty ending is reported and then still tested as empty, so the item does not stop
        // the test.
        if (ending.empty()) log.RuleError("Filtru incorect !");
        if (EndsWith(word, ending) == negated) return false;
    }
    return true;
}

bool ContextRules::ExpressionAccepts(std::size_t number, std::string_view word,
                                     std::string_view candidateForm,
                                     std::string_view candidateClass, ConditionScope& scope,
                                     std::string& form) const {
    // The class tags come first because they need no neighbours.
    if (!ClassesMatch(number, candidateClass)) return false;
    const Expression& e = *expressions_[number].source;
    // The word is trimmed so that its padding cannot hide its ending.
    if (!EndingFilterHolds(e, TrimField(word), scope.log)) return false;
    if (scope.log.tracing())
        scope.log.Trace("expresia " + std::to_string(number + 1) + ": " +
                        std::string(TrimField(candidateForm)));
    if (!ConditionHolds(e.left, ConditionSide::kLeft, RuleKind::kExpression, scope)) return false;
    if (scope.log.tracing()) scope.log.Trace("\t\t         dr:" + std::string(TrimField(e.right)));
    if (!ConditionHolds(e.right, ConditionSide::kRight, RuleKind::kExpression, scope)) return false;
    // `form` is written only here, on acceptance; every false return leaves it as it was.
    form = PadField(candidateForm, kContextFormWidth);
    return true;
}

} // namespace velunia
