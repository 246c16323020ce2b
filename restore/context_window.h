// The words of the work text as restoration reads them, and the context
// window of one word: the word table its contexts and expressions are tested
// on.
//
// Each word is taken with A-Z turned to a-z as its key and looked up in the
// word-form dictionary; a key without records that has a hyphen is looked up
// by its stem (the part before the first hyphen), the rest being its tail.
//
// The window of a word holds up to 14 words before it (not across a "?", "."
// or "!") and 14 after it, and is written as an annotated text of at most
// 1000 characters: " word," and " class," for each candidate of a
// neighbour, " (word)," for the word itself, the last comma dropped. The text
// is cut between its pieces, never inside one: a word or class that does not
// fit is left out with all that follows it. The word itself is never cut out:
// when the text up to it does not fit, the leftmost neighbours go first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "context/word_form_dictionary.h"
#include "restore/word_table.h"

namespace velunia {

inline constexpr int kWindowWords = 14;   // on each side
inline constexpr int kMaxCandidates = 10; // per word
inline constexpr std::size_t kCandidateClassWidth = 32;
inline constexpr std::size_t kWindowTextLimit = 1000;

// A candidate's class field: the class text with every blank that stands
// before a "/" removed, cut to 32.
std::string CandidateClassField(std::string_view classText);
// The length of that field without its trailing blanks, made without it.
std::size_t CandidateClassLength(std::string_view classText);

struct TextWord {
    std::size_t start = 0;
    std::size_t length = 0;
    bool breakBefore = false;  // a "?", "." or "!" stands between it and the word before
    std::string key;           // 24: the word with A-Z turned to a-z
    std::size_t keyLength = 0; // the key without its trailing blanks
    std::string lookup;        // 24: the key, or its stem when the key has no candidate
    std::string tail;          // the tail after the stem, lower case; empty when not split
    std::int32_t first = 0;    // candidates: dictionary records first..first+count-1
    std::int32_t count = 0;
};

class TextWords {
  public:
    // `dictionary` must outlive the words.
    TextWords(std::string_view text, const WordFormDictionary& dictionary);

    int size() const { return static_cast<int>(words_.size()); }
    const TextWord& operator[](int i) const { return words_[static_cast<std::size_t>(i)].word; }

    // Word i was rewritten in place in `text` (same place, same length): its
    // key and candidates are read again from there.
    void Reread(int i, std::string_view text);

    std::string Form(std::int32_t record) const;       // 24
    std::string ClassField(std::int32_t record) const; // 32

    // Characters word i's classes take in a window's text (" field," each).
    std::size_t ClassesLength(int i) const;
    // Word i's candidates' class fields, trimmed; made once.
    const std::vector<std::string>& ClassFields(int i) const;
    // The tags word i has in a word table (from all its class fields); made once.
    const std::vector<std::string>& Tags(int i) const;

  private:
    static constexpr std::size_t kUnmeasured = static_cast<std::size_t>(-1);
    struct Entry {
        TextWord word;
        mutable std::size_t classesLength = kUnmeasured;
        mutable bool ready = false;
        mutable std::vector<std::string> classFields;
        mutable std::vector<std::string> tags;
    };
    void Lookup(std::string_view word, Entry& entry) const;
    void Prepare(const Entry& entry) const;

    const WordFormDictionary& dictionary_;
    std::vector<Entry> words_;
};

class ContextWindow final : public WordTable {
  public:
    // The window of word `current` of `words`, which must outlive it.
    ContextWindow(const TextWords& words, int current);

    int size() const override { return last_ - first_ + 1; }
    std::string_view Word(int k) const override;
    std::span<const std::string> Tags(int k) const override;
    int current() const override { return current_ - first_ + 1; }

    // The words of the text it spans.
    int first() const { return first_; }
    int last() const { return last_; }

    // The annotated text the table stands for.
    std::string Annotated() const;

  private:
    const TextWords& words_;
    int first_ = 0, last_ = 0, current_ = 0;
    // Class fields kept of the last word when the cut fell among them;
    // kAllClasses when every word keeps all of its own.
    static constexpr std::size_t kAllClasses = static_cast<std::size_t>(-1);
    std::size_t lastClasses_ = kAllClasses;
    std::vector<std::string> lastTags_;
    std::string marked_; // "(" word ")", 24
};

} // namespace velunia
