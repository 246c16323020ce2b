// The word table on which the conditions of the pattern language are tested:
// the words of a context window (or of a question), numbered from 1, each with
// up to 10 class tags.
//
// It is written as an annotated text: tokens cut at blanks, inside a token
// "," "?" and "." read as blanks; a token beginning with "#" is a class tag of
// the word before it, any other token a new word; a word token beginning with
// "(" is the current word (it keeps its parentheses).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velunia {

inline constexpr std::size_t kTableWordWidth = 24;
inline constexpr std::size_t kTableTagWidth = 24;
inline constexpr std::size_t kTableMaxTags = 10;
// The longest annotated text read.
inline constexpr std::size_t kAnnotatedTextLimit = 15000;

class WordTable {
  public:
    virtual ~WordTable() = default;
    // Entries 1..size().
    virtual int size() const = 0;
    // The word of entry k (24 characters, blank-padded).
    virtual std::string_view Word(int k) const = 0;
    // The class tags of entry k (each 24 characters, blank-padded).
    virtual std::span<const std::string> Tags(int k) const = 0;
    // The current word's entry, 0 when the text marked none.
    virtual int current() const = 0;
};

// A word table read from an annotated text (at most kAnnotatedTextLimit
// characters are read).
class AnnotatedWordTable final : public WordTable {
  public:
    explicit AnnotatedWordTable(std::string_view annotated);

    int size() const override { return static_cast<int>(entries_.size()); }
    std::string_view Word(int k) const override;
    std::span<const std::string> Tags(int k) const override;
    int current() const override { return current_; }

  private:
    struct Entry {
        std::string word;
        std::vector<std::string> tags;
    };
    std::vector<Entry> entries_;
    int current_ = 0;
};

// The tags that one class field (a candidate's class text) gives a word of the
// table: its blank-separated tokens with "," "?" "." read as blanks, each cut
// to 24 characters. Appended to `tags` while fewer than 10 are there.
void AppendClassTags(std::string_view classField, std::vector<std::string>& tags);

} // namespace velunia
