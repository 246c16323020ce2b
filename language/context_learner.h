// Learning the contexts table (section 1 of context.dat) from text with
// diacritics.
//
// Each corpus line is stripped of its diacritics and restored by the
// restorer's own driver (restore/diacritics_restorer.h), the right spelling
// standing in for the rules' decision of every ambiguous word: the learner
// reads the very window (restore/context_window.h) on which restoration will
// test the rules, with its words and class tags: the words before the word
// already rewritten (to their right spelling, when restoration has it), so
// that one which gained a diacritic stands so and has no class, the words
// after it as typed. For every key whose dictionary spellings differ, the
// corpus words of that key are collected with that window. Conditions are
// drawn from it in the pattern language restoration reads:
//   "<w", "<w2, <w1", ">w", ">w1, >w2", "<w" with ">w", "w" (anywhere on
//   that side), "<#tags" / ">#tags" (the neighbour's classes), "#poz1" and
//   "#poz9" (first or last word).
// With word lists (the "$" codes the expressions use, such as the modal verbs
// before an infinitive), "<$code" / ">$code" say that the neighbour is one of
// the list's words.
// Per key a decision list is grown greedily: the default is the most frequent
// spelling, and each case added is the one that corrects the most words that
// no earlier case caught, net of the words it would spoil (words written
// without diacritics weigh more, see LearnOptions::plainWeight). A word
// anywhere on a side must hold for more words than a neighbour does, and lines
// too short to be sentences (labels) are not learned from: the table is for
// the sentences users type. The keys whose cases gain most get the table's
// entries.
#pragma once

#include "language/dictionary_select.h"
#include "context/word_form_dictionary.h"
#include "restore/word_table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velunia::language {

inline constexpr std::size_t kMaxContextEntries = 999;
inline constexpr std::size_t kMaxContextCases = 50;
inline constexpr std::size_t kContextConditionWidth = 100;

struct LearnOptions {
    std::size_t maxEntries = kMaxContextEntries;
    std::size_t maxCases = kMaxContextCases;
    int minGain = 2;           // words a case must correct, net
    int minSupport = 3;        // words a case must hold for
    double minPrecision = 0.6; // share of the words it holds for that it gets right
    // A word written without diacritics counts this many times: a plain word
    // that restoration spoils is a worse fault (the user typed it right) than
    // a diacritic left out.
    int plainWeight = 5;
    // A word anywhere on one side holds by chance far more often in running
    // text than in the short translated strings it is learned from: such a
    // condition needs more words and a surer share of them.
    int distantMinSupport = 20;
    double distantMinPrecision = 0.7;
    // Lines of fewer words are labels (menu items, titles), whose forms differ
    // from the sentences users type ("Paletă" against "paleta aleasă"): not
    // learned from.
    int minLineWords = 3;
};

struct ContextCase {
    std::string form;
    std::string left;
    std::string right;
};

struct ContextEntryDraft {
    std::string key;
    std::string defaultForm;
    std::vector<ContextCase> cases;
    long occurrences = 0;  // corpus words of the key
    long gain = 0;         // words the cases correct beyond the default, on the corpus
    long weightedGain = 0; // the same, plain words weighing plainWeight
};

struct LearnReport {
    long ambiguousWords = 0;  // corpus words of keys with several spellings
    long unknownSpelling = 0; // of those, spelt in a way the dictionary lacks
    long keysSeen = 0;        // ambiguous keys the corpus has
    long defaultCorrect = 0;  // words the default alone gets right (all ambiguous keys)
    long learnedCorrect =
        0; // words the table gets right (keys with an entry), plus defaults elsewhere
    std::size_t entries = 0;
    std::size_t cases = 0;
};

class ContextLearner {
  public:
    ContextLearner(const std::vector<DictionaryRecord>& dictionary, LearnOptions options);

    // Word lists the conditions may name: "code word word ..." lines (codes
    // of 500 and above; words lower case, without diacritics, Windows-1250).
    // Call before AddLines.
    void SetWordLists(std::string_view cp1250Lines);

    // Adds the windows of the ambiguous words of UTF-8 corpus lines.
    void AddLines(std::string_view utf8Lines);

    // The dictionary as restoration holds it (false when there was no memory
    // for it: then no word is learned).
    bool ready() const { return dictionary_.allocated(); }

    // The table, keys ordered by their gain, at most maxEntries.
    std::vector<ContextEntryDraft> Learn(LearnReport& report) const;

  private:
    struct KeyInfo {
        std::vector<std::string> forms; // distinct spellings, lower case, dictionary order
    };
    struct Occurrence {
        int truth; // index into the key's forms
        std::vector<std::uint32_t> features;
    };
    class Judge; // stands in for the rules while a line is restored
    std::uint32_t FeatureId(const std::string& left, const std::string& right);
    const KeyInfo* Find(const std::string& key) const;
    // One corpus word of `key` whose right spelling is `truth`, with its window.
    void AddOccurrence(const std::string& key, const std::string& truth, const WordTable& window);

    LearnOptions options_;
    WordFormDictionary dictionary_;
    std::unordered_map<std::string, KeyInfo> keys_;
    std::unordered_map<std::string, std::vector<int>> listsOfWord_; // word -> codes naming it
    std::unordered_map<std::string, std::vector<Occurrence>> occurrences_;
    std::unordered_map<std::string, std::uint32_t> featureIds_;
    std::vector<std::pair<std::string, std::string>> features_; // left, right condition
    long ambiguousWords_ = 0;
    long unknownSpelling_ = 0;
};

// The section 1 lines of a table: "key (default)", then "key left (form) right"
// for each case.
std::string FormatContextLines(const std::vector<ContextEntryDraft>& entries);

} // namespace velunia::language
