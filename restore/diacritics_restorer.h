// Diacritics restoration of a question typed without them.
//
// Each word is looked up in the word-form dictionary by its key (the word in
// lower case). One spelling, or several that are written alike: it is taken.
// A word that is not there but has a hyphen is looked up by its stem, and a
// clitic tail ("-mi", "-ti-as", ...) picks the candidate of the grammatical
// form the tail asks for. Several spellings: the contexts table decides, or
// else the first expression that accepts a candidate, tested on the window of
// up to 14 words before the word (not across a "?", "." or "!") and 14 after
// it. The decided word replaces the typed one only when it has the same
// length, and it keeps the typed word's capitals letter by letter.
//
// Words are restored in turn from left to right, each rewritten in the text
// before the next is read, so the window's words before the word are as
// restored, after it as typed; each is taken with A-Z turned to a-z as its
// key, with that key's candidates (restore/context_window.h). A neighbour
// that gained a diacritic thus keeps it ("să", "Îţi") and has no candidates
// and no classes: the rules' words before the word are written so.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "restore/code_finder.h"
#include "restore/context_rules.h"
#include "restore/context_window.h"
#include "restore/trace_sink.h"
#include "context/context_tables.h"
#include "text/message_sink.h"

namespace velunia {

// The dialog's check leaves a text of this many characters or more untouched.
inline constexpr std::size_t kCheckTextLimit = 2000;

struct RestoreCounters {
    long words = 0;          // words processed
    long decided = 0;        // ambiguous words decided by their context
    long undecided = 0;      // ambiguous words left as typed
    long withDiacritics = 0; // words that carry a diacritic after restoration
    RestoreCounters& operator+=(const RestoreCounters& o) {
        words += o.words;
        decided += o.decided;
        undecided += o.undecided;
        withDiacritics += o.withDiacritics;
        return *this;
    }
    friend bool operator==(const RestoreCounters&, const RestoreCounters&) = default;
};

struct RestoreResult {
    std::string text; // Windows-1250, same length as the input
    RestoreCounters counters;
};

// Decides an ambiguous word: one whose candidates are written in more than
// one way.
class AmbiguousWordJudge {
  public:
    virtual ~AmbiguousWordJudge() = default;
    // The form chosen for word `index` of `words` (a dictionary form, 24
    // characters; empty or blank: none), `window` being its context window.
    virtual std::string Decide(const TextWords& words, int index, const ContextWindow& window) = 0;
};

// Restores every word of `text`, in turn from left to right, as the restorer
// does; ambiguous words go to `judge`. The context rules judge them in the
// restorer; the context learner, which knows the right spelling, sees through
// it the very windows the rules will be tested on.
RestoreResult RestoreWords(std::string_view text, const WordFormDictionary& dictionary,
                           AmbiguousWordJudge& judge);

class DiacriticsRestorer {
  public:
    // `tables` must outlive the restorer. `finder` (may be null: no stored
    // phrase is then ever found) computes the found-code lists.
    DiacriticsRestorer(const ContextTables& tables, CodeFinder* finder, MessageSink& messages);

    // Steps of every decision go to `trace` (null: none).
    void SetTrace(TraceSink* trace) { trace_ = trace; }

    // Restores every word of `text`, whatever its length.
    RestoreResult Restore(std::string_view text);
    // The question dialog's check: as Restore, but a text of kCheckTextLimit
    // characters or more comes back unchanged.
    RestoreResult Check(std::string_view text);

    // Counters summed over every call, for statistics.
    const RestoreCounters& totals() const { return totals_; }

  private:
    const ContextTables& tables_;
    ContextRules rules_;
    CodeFinder* finder_;
    MessageSink& messages_;
    TraceSink* trace_ = nullptr;
    RestoreCounters totals_;
};

// The typed word's capitals put on a restored word of the same length, letter
// by letter (Romanian letters included); other characters stay.
std::string KeepTypedCase(std::string_view restored, std::string_view typed);

} // namespace velunia
