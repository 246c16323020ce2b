// The semantic classes (section 5 of context.dat) made ready for evaluation
// against the words of a question.
//
// A class's definition is a list of items separated by ","; only its first 500
// characters count, each item is trimmed and cut to 100 characters, and a
// blank last item is dropped. The items must match in order, each to the
// right of the previous match, the first anywhere in the text:
//
//   WORD        the nearest word to the right equals it
//   >WORD       the word right after the previous match equals it
//   #tags       the nearest word to the right with a class tag holding every
//               tag (tags separated by blanks, tabs or "/")
//   >#tags      the same, on the word right after the previous match
//   $code       a stored phrase (code below 500: its words, consecutive) or
//               word list (500 and above: one of its words, or one of its "$"
//               codes matching there), the nearest match to the right
//   >$code      the match must begin right after the previous match
//
// The class qualifies when every item matches; its score is the position
// (from 1) of its first item's match. A definition without any item qualifies
// wherever a word of the class stands, scored at that word.
//
// The table may hold several definitions for one class number: they are
// variants, tried in table order, and the first that holds gives the score.
// This is how a class says "any of these word sequences".
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "restore/code_book.h"
#include "restore/decision_log.h"
#include "restore/word_table.h"
#include "context/context_tables.h"

namespace velunia {

inline constexpr std::size_t kClassDefinitionEvaluated = 500;
inline constexpr std::size_t kClassItemWidth = 100;

// The items of a definition, as the evaluation reads them.
std::vector<std::string> ClassDefinitionItems(std::string_view definition);

class SemanticClassBook {
  public:
    // `upper_codes` is the codes table whose bodies are upper case (section 4
    // of context.dat), since the words of a question are compared upper-cased.
    SemanticClassBook(std::span<const SemanticClass> classes,
                      std::span<const CodeEntry> upper_codes);

    bool Knows(int number) const { return definitions_.count(number) != 0; }
    std::size_t size() const { return definitions_.size(); }

    // The score of class `number` on `table` (upper-case words): the position
    // of the first item's match of its first definition that holds, or
    // `trigger` for a definition without items; 0 when no definition holds or
    // the class is unknown. An unknown code is reported to `log` as
    // "Cod incorect ($code)!" and its item fails.
    int Evaluate(int number, const WordTable& table, int trigger, DecisionLog& log) const;

  private:
    using Items = std::vector<std::string>;
    int EvaluateItems(const Items& items, const WordTable& table, int trigger,
                      DecisionLog& log) const;

    std::unordered_map<int, std::vector<Items>> definitions_;
    CodeBook codes_;
};

} // namespace velunia
