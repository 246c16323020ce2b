// The pattern language of the contexts table and the expressions: a condition
// on the words to the left or to the right of the current word.
//
// A condition is a list of items separated by ","; each item is trimmed; a
// blank condition (and a blank item) holds. A cursor starts at the current
// word. Left conditions are read from the last item to the first, moving
// leftwards; right conditions from the first to the last, moving rightwards.
// Every item must hold; leaving the table fails.
//
//   "#poz1", or an item beginning with "1" (left)  the current word is the first
//   "#poz9" or "9" (right, context cases only)     the current word is the last
//   word                  the word occurs further on; the cursor goes to the nearest
//   "<" word / ">" word   the word right next to the cursor is that word
//   "#" tags              a word further on has a class tag holding every tag
//                         (tags separated by blanks, tabs or "/")
//   "<#" / ">#" tags      the word right next to the cursor has such a tag
//   "$" code              the code's phrase or list matches further on, the
//                         nearest match first (leftwards: ending at the word)
//   "<$" / ">$" code      the match lies right next to the cursor
//
// A phrase (code below 500) matches consecutive words of the table and only
// when its code is in the side's found-code list; a list (500 and above)
// matches one word: a word equal to one of its words, or any word when one of
// its "$" alternatives is in the side's found-code list (the phrase may stand
// anywhere on that side). After a "$" match the cursor stands on the match's
// far end (for a list, the one word).
#pragma once

#include <string_view>
#include <vector>

#include "restore/code_book.h"
#include "restore/code_finder.h"
#include "restore/decision_log.h"
#include "restore/word_table.h"

namespace velunia {

// The tags of a class item ("#vrb/inf ..."): separated by blanks, tabs or
// "/", a leading "#" of each dropped.
std::vector<std::string_view> ClassItemTags(std::string_view text);

enum class RuleKind {
    kContextCase, // "#poz9" and "9" are the last-word items on the right
    kExpression,  // there they are a class item and a word
};

// What conditions are tested against, for one current word.
struct ConditionScope {
    const WordTable& table;
    const CodeBook& codes;
    FoundCodeLists& found;
    DecisionLog& log;
};

bool ConditionHolds(std::string_view condition, ConditionSide side, RuleKind kind,
                    ConditionScope& scope);

} // namespace velunia
