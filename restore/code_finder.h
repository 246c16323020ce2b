// The found-code lists: which stored phrases occur, word by word in order, in
// the words on one side of the current word. A phrase item of a condition
// holds only when its code is in that side's list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "restore/word_table.h"

namespace velunia {

class CodeFinder {
  public:
    virtual ~CodeFinder() = default;
    // The codes, ascending, of the phrases whose words occur in `text` in
    // order (Windows-1250, lower case).
    virtual std::vector<int> FindCodes(std::string_view text) = 0;
};

enum class ConditionSide { kLeft, kRight };

// The two lists of one decision, each computed the first time it is asked
// for: the words of the table before the current word, and after it.
class FoundCodeLists {
  public:
    // `finder` may be null: then both lists are empty.
    FoundCodeLists(const WordTable& table, CodeFinder* finder) : table_(table), finder_(finder) {}

    bool Contains(ConditionSide side, int code);

  private:
    const WordTable& table_;
    CodeFinder* finder_;
    std::optional<std::vector<int>> lists_[2];
};

} // namespace velunia
