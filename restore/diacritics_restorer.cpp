/*
 * Restores a question's diacritics one word at a time, from left to right. RestoreWords builds the
 * TextWords, then settles each word in turn: a known clitic tail picks a candidate, or all
 * candidates agree on one form, or else the judge decides on a ContextWindow. A result is written
 * into the text only when it has the typed word's length, and it takes the typed capitals. The
 * text is rewritten before the next word is read. RulesJudge asks the contexts table first and
 * then the expressions. Each Restore call makes its own DecisionLog and RulesJudge and adds its
 * counters to the totals.
 */
#include "restore/diacritics_restorer.h"

#include <algorithm>
#include <vector>

#include "restore/clitic_tails.h"
#include "restore/word_table.h"
#include "text/char_class.h"
#include "text/fixed_field.h"

namespace velunia {
namespace {

constexpr std::string_view kDashes = "----------------------------";

char ToLowerAscii(char c) { return IsAsciiUpper(c) ? static_cast<char>(c + ('a' - 'A')) : c; }

// The five Romanian lower-case bytes map to their capitals; every other byte goes through the
// ASCII rule, so digits, hyphens and blanks stay as they are.
char UpperLetter(char c) {
    switch (static_cast<unsigned char>(c)) {
    case 0xE3:
        return '\xC3'; // ă Ă
    case 0xE2:
        return '\xC2'; // â Â
    case 0xEE:
        return '\xCE'; // î Î
    case 0xBA:
        return '\xAA'; // ş Ş
    case 0xFE:
        return '\xDE'; // ţ Ţ
    default:
        return IsAsciiLower(c) ? static_cast<char>(c - ('a' - 'A')) : c;
    }
}

char LowerLetter(char c) {
    switch (static_cast<unsigned char>(c)) {
    case 0xC3:
        return '\xE3';
    case 0xC2:
        return '\xE2';
    case 0xCE:
        return '\xEE';
    case 0xAA:
        return '\xBA';
    case 0xDE:
        return '\xFE';
    default:
        return ToLowerAscii(c);
    }
}

// A Romanian letter of either case counts, so a word typed with capitals such as "ŢARĂ" is counted
// too.
bool HasDiacritic(std::string_view word) {
    return std::any_of(word.begin(), word.end(),
                       [](char c) { return IsRomanianLower(c) || IsRomanianUpper(c); });
}

// The contexts table, then the expressions, decide.
class RulesJudge final : public AmbiguousWordJudge {
  public:
    RulesJudge(const ContextRules& rules, CodeFinder* finder, DecisionLog& log)
        : rules_(rules), finder_(finder), log_(log) {}

    // The contexts table decides whenever it has an entry for the lookup key, even when the form
    // it gives is blank. Only kNoEntry falls through to the expressions. They are tried in table
    // order, and under each one the candidates in dictionary order; the first pair that accepts
    // wins and ends both loops.
    std::string Decide(const TextWords& words, int index, const ContextWindow& window) override {
        const TextWord& word = words[index];
        FoundCodeLists found(window, finder_);
        ConditionScope scope{window, rules_.codes(), found, log_};
        if (log_.tracing()) {
            log_.Trace(kDashes);
            log_.Trace("Fereastra:" + window.Annotated());
        }
        std::string chosen;
        std::string form;
        if (rules_.Decide(word.lookup, scope, form) != ContextDecision::kNoEntry) {
            chosen = form;
        } else {
            for (std::size_t e = 0; e < rules_.expression_count() && chosen.empty(); ++e)
                for (std::int32_t r = word.first; r < word.first + word.count; ++r)
                    if (rules_.ExpressionAccepts(e, word.lookup, words.Form(r), words.ClassField(r),
                                                 scope, form)) {
                        chosen = form;
                        break;
                    }
        }
        if (log_.tracing()) log_.Trace(kDashes);
        return chosen;
    }

  private:
    const ContextRules& rules_;
    CodeFinder* finder_;
    DecisionLog& log_;
};

} // namespace

// Only positions within both words are touched, and a typed non-letter leaves the restored byte
// alone. For example, "fără" under "fArA" gives "fĂrĂ".
std::string KeepTypedCase(std::string_view restored, std::string_view typed) {
    std::string out(restored);
    for (std::size_t i = 0; i < out.size() && i < typed.size(); ++i) {
        const char t = typed[i];
        if (IsAsciiUpper(t) || IsRomanianUpper(t))
            out[i] = UpperLetter(out[i]);
        else if (IsAsciiLower(t) || IsRomanianLower(t))
            out[i] = LowerLetter(out[i]);
    }
    return out;
}

DiacriticsRestorer::DiacriticsRestorer(const ContextTables& tables, CodeFinder* finder,
                                       MessageSink& messages)
    : tables_(tables), rules_(tables), finder_(finder), messages_(messages) {}

RestoreResult DiacriticsRestorer::Check(std::string_view text) {
    // A long text returns with zero counters, and the totals are not added to.
    if (text.size() >= kCheckTextLimit) return {std::string(text), {}};
    return Restore(text);
}

RestoreResult RestoreWords(std::string_view text, const WordFormDictionary& dictionary,
                           AmbiguousWordJudge& judge) {
    RestoreResult result{std::string(text), {}};
    RestoreCounters& counters = result.counters;
    TextWords words(text, dictionary);

    for (int i = 0; i < words.size(); ++i) {
        const TextWord& slot = words[i];
        ++counters.words;
        const std::string_view typed = text.substr(slot.start, slot.length);
        std::string chosen; // the decided form, 24 characters; empty: none
        std::string tail;

        // The group's class tag is tried before its fallback tag, taking the first candidate whose
        // class field starts with that tag in its first 8 characters. When neither tag matches,
        // chosen stays empty and the stem goes on to the checks below.
        if (!slot.tail.empty()) {
            const CliticTail* group = FindCliticTail(slot.tail);
            if (group) {
                for (std::string_view tag : {group->classTag, group->fallbackTag}) {
                    if (tag.empty() || !chosen.empty()) continue;
                    for (std::int32_t r = slot.first; r < slot.first + slot.count; ++r)
                        if (words.ClassField(r).substr(0, 8) == tag) {
                            chosen = words.Form(r);
                            break;
                        }
                }
                tail = group->spelling;
            } else {
                tail = slot.tail;
            }
        }

        // Only words sent to the judge move the decided or undecided counters; a word with no
        // candidates is left as typed.
        if (chosen.empty() && slot.count > 0) {
            const std::string first = words.Form(slot.first);
            bool alike = true;
            for (std::int32_t r = slot.first + 1; r < slot.first + slot.count && alike; ++r)
                alike = words.Form(r) == first;
            if (alike) {
                chosen = first;
            } else {
                chosen = judge.Decide(words, i, ContextWindow(words, i));
                // A blank answer counts as undecided and leaves the word as typed.
                if (TrimField(chosen).empty()) {
                    chosen.clear();
                    ++counters.undecided;
                } else {
                    ++counters.decided;
                }
            }
        }

        if (TrimField(chosen).empty()) continue;
        std::string final_word(TrimField(chosen));
        final_word.append(tail);
        // The rewrite must keep the length, because every later TextWord's start offset, and
        // Reread, rely on the text keeping its positions.
        if (final_word.size() != typed.size()) continue;
        const std::string placed = KeepTypedCase(final_word, typed);
        // This is counted before the comparison below, so a word that already carried its
        // diacritics counts too.
        if (HasDiacritic(placed)) ++counters.withDiacritics;
        if (placed == typed) continue; // the words after it see it as it was
        result.text.replace(slot.start, slot.length, placed);
        // The words after it see it as rewritten: its key (A-Z lowered only)
        // and that key's candidates, none when it gained a diacritic.
        words.Reread(i, result.text);
    }
    return result;
}

RestoreResult DiacriticsRestorer::Restore(std::string_view text) {
    // The log lives for one call, so a faulty rule is reported once per restored text.
    DecisionLog log(messages_, trace_);
    RulesJudge judge(rules_, finder_, log);
    RestoreResult result = RestoreWords(text, tables_.dictionary, judge);
    totals_ += result.counters;
    return result;
}

} // namespace velunia
