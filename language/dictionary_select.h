// Choosing the records of the word-form dictionary (section 6 of
// context.dat): which keys, which spellings of each, in which order, within
// the loader's limit of records.
//
// Romanian has several million forms; the dictionary holds 300000 records, so
// the choice decides accuracy:
// - a key whose only spelling has no diacritic needs no record: the typed word
//   is already right (except verb stems that clitic tails such as "-ţi" need,
//   kept when the corpus has them);
// - a spelling that the corpus shows to be rare beside another one of its key
//   ("in", the plant, beside "în") is left out, so the frequent word stays
//   unambiguous;
// - a capitalised name is left out when a common word shares its key, unless
//   the corpus uses the name more;
// - a spelling that differs from the key's first only by a final "a" / "ă" is
//   another form of the same word (article, infinitive), kept however rare;
// - hyphenated forms are stored whole, only when the corpus has them; their
//   parts are never stored on their own;
// - keys that the corpus has come first, then keys that share most of their
//   letters with one it has (other forms of words it uses), forms the analyser
//   knows before the spelling dictionary's rarer ones.
// Within a key the spellings are ordered most likely first: the corpus count,
// else how often words with the same ending are spelt that way, except the
// hand-kept spellings marked to go first. Restoration
// takes the first spelling when nothing else decides.
#pragma once

#include "language/corpus_counts.h"
#include "language/form_table.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace velunia::language {

inline constexpr std::size_t kDictionaryLimit = 300000;
inline constexpr std::size_t kCandidatesPerWord = 10;

struct DictionaryRecord {
    std::string key;       // without diacritics, lower case
    std::string form;      // the spelling with diacritics
    std::string classText; // class tags, see class_tags.h; may be empty
};

struct SelectionOptions {
    std::size_t limit = kDictionaryLimit;
    // A spelling that the corpus has is kept beside a more frequent one when it
    // makes at least this share of its key's occurrences and occurs this often.
    double minShare = 0.02;
    std::uint32_t minCount = 2;
    // A spelling the corpus lacks is still offered beside the ones it has
    // while the key occurs fewer times than this.
    std::uint32_t fewOccurrences = 5;
    // Spellings without diacritics count this many times when the spellings of
    // a key are ordered: spoiling a word the user typed right is the worse fault.
    std::uint32_t plainWeight = 3;
    std::unordered_set<std::string>
        keep; // spellings always kept (Windows-1250); added when no source has them
    std::unordered_set<std::string> drop; // spellings never kept
    // Kept spellings that go first among their key's: words common in what
    // users type though the corpus lacks them ("aş" beside the card "as").
    std::unordered_set<std::string> first;
};

struct SelectionReport {
    std::size_t keysWithDiacritic = 0; // keys some spelling of which has a diacritic
    std::size_t keysSeen = 0;          // of those, keys the corpus has
    std::size_t seenKept = 0;
    std::size_t unseenKept = 0;
    std::size_t unseenLeftOut = 0; // left out for want of room
    std::size_t ambiguousKept = 0; // kept keys with two or more spellings
    std::size_t rareDropped = 0;   // spellings left out as rare beside another
    std::size_t namesDropped = 0;  // names left out beside a common word
    std::size_t handDropped = 0;   // spellings left out by the hand-kept list
    std::size_t hyphenatedKept = 0;
    std::size_t plainStemsKept = 0; // keys without diacritics kept for clitic tails
    std::size_t records = 0;
    std::uint64_t corpusWords = 0;
    std::uint64_t corpusWordsCovered = 0;  // corpus words whose key has a record
    std::vector<std::string> rareExamples; // "kept / dropped (counts)" of the most frequent keys
};

std::vector<DictionaryRecord> SelectDictionary(const FormTable& forms, const CorpusCounts& counts,
                                               const SelectionOptions& options,
                                               SelectionReport& report);

// The record as a section 6 line of exactly 100 characters (Windows-1250):
// key (24), blank, form (24), blank, class text (50), each blank-padded.
std::string FormatRecord(const DictionaryRecord& record);

// Reads records back from section 6 lines (Windows-1250); lines too short to
// hold a key and a form are skipped.
std::vector<DictionaryRecord> ParseRecords(std::string_view lines);

} // namespace velunia::language
