/*
 * Answers whether a phrase code was found among the words on one side of the current word, asking
 * the finder at most once per side and keeping the sorted result.
 */
#include "restore/code_finder.h"

#include <algorithm>

#include "text/fixed_field.h"

namespace velunia {

bool FoundCodeLists::Contains(ConditionSide side, int code) {
    if (!finder_) return false;
    std::optional<std::vector<int>>& list = lists_[side == ConditionSide::kLeft ? 0 : 1];
    if (!list) {
        const int current = table_.current();
        // Table positions are 1-based: the left side covers 1..current-1 and the right side
        // current+1..size, so a side with no words asks the finder with empty text.
        const int from = side == ConditionSide::kLeft ? 1 : current + 1;
        const int to = side == ConditionSide::kLeft ? current - 1 : table_.size();
        std::string text;
        for (int k = from; k <= to; ++k) {
            if (!text.empty()) text += ' ';
            text += TrimField(table_.Word(k));
        }
        list = finder_->FindCodes(text);
        // Sorted here so that binary search works whatever order the finder returned.
        std::sort(list->begin(), list->end());
    }
    return std::binary_search(list->begin(), list->end(), code);
}

} // namespace velunia
