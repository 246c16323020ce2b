/*
 * Evaluates semantic class definitions against the words of a question. The constructor splits
 * each definition into items with ClassDefinitionItems and files them under the class number, so
 * repeated numbers become variants kept in table order. Evaluate tries the variants through
 * EvaluateItems, which builds a fresh ItemMatcher for each one. The matcher keeps a cursor that
 * each matched item moves forward, so a later item can only match to the right of an earlier one.
 * Code items are resolved through the CodeBook, and the search recurses into list subcodes up to a
 * fixed depth.
 */
#include "knowledge/semnif_classes.h"

#include "restore/pattern_condition.h"
#include "text/fixed_field.h"

namespace velunia {
namespace {

// Lists may name lists; a cycle in the data must not recurse for ever.
constexpr int kMaxListDepth = 8;

// One pass of a definition over the table, left to right.
class ItemMatcher {
  public:
    ItemMatcher(const WordTable& table, const CodeBook& codes, DecisionLog& log)
        : table_(table), codes_(codes), log_(log) {}

    // Matches `item` to the right of the cursor; on success the cursor moves
    // to the match's far end and `start` receives its first position.
    bool Match(std::string_view item, int& start) {
        // A leading '>' limits the search to the one word after the cursor; the rest of the item
        // then picks code, tag or plain word matching.
        const bool next_only = item.front() == '>';
        if (next_only) item.remove_prefix(1);
        if (!item.empty() && item.front() == '$') return CodeItem(item.substr(1), next_only, start);
        if (!item.empty() && item.front() == '#') {
            const std::vector<std::string_view> wanted = ClassItemTags(item.substr(1));
            return Seek(next_only, start, [&](int k) { return HasTags(k, wanted); });
        }
        // Table words are fixed-width fields, so a plain word is blank-padded to that width before
        // the comparison.
        const std::string field = PadField(item, kTableWordWidth);
        return Seek(next_only, start, [&](int k) { return table_.Word(k) == field; });
    }

  private:
    // The cursor moves onto the matched word itself. With next_only only cursor_ + 1 is tried; at
    // the start that is word 1, so '>CUM' matches 'CUM FAC'.
    template <typename Matches> bool Seek(bool next_only, int& start, Matches matches) {
        for (int k = cursor_ + 1; k <= table_.size(); ++k) {
            if (matches(k)) {
                start = cursor_ = k;
                return true;
            }
            if (next_only) break;
        }
        return false;
    }

    // A single tag of the word must contain every wanted tag as a substring; wanted tags spread
    // over different tags of the word do not count.
    bool HasTags(int k, const std::vector<std::string_view>& wanted) const {
        for (const std::string& tag : table_.Tags(k)) {
            const std::string_view have = TrimField(tag);
            bool all = true;
            for (std::string_view w : wanted) {
                if (have.find(w) == std::string_view::npos) {
                    all = false;
                    break;
                }
            }
            if (all) return true;
        }
        return false;
    }

    // A missing code is reported through the log and gives null, which fails the item or skips
    // that list branch.
    const PreparedCode* Known(int number, std::string_view digits) {
        const PreparedCode* code = codes_.Find(number);
        if (!code) log_.RuleError("Cod incorect ($" + std::string(digits) + ")!");
        return code;
    }

    // Words of the match of `code` that begins at k; 0 when none.
    int MatchAt(const PreparedCode& code, int k, int depth) {
        // A phrase needs all its words consecutively from k and must not run past the last word;
        // an empty phrase never matches.
        if (!code.isList) {
            const int n = static_cast<int>(code.words.size());
            if (n == 0 || k + n - 1 > table_.size()) return 0;
            for (int i = 0; i < n; ++i) {
                if (table_.Word(k + i) != code.words[static_cast<std::size_t>(i)]) return 0;
            }
            return n;
        }
        const std::string_view word = table_.Word(k);
        for (const std::string& w : code.words) {
            if (w == word) return 1;
        }
        // A list's own words are checked before its subcodes. Beyond kMaxListDepth levels of
        // nesting the search stops, so lists that name each other end with 0.
        if (depth >= kMaxListDepth) return 0;
        for (int sub : code.subcodes) {
            const PreparedCode* inner = Known(sub, std::to_string(sub));
            if (!inner) continue;
            // The subcode's match length is passed up, so a list can match a whole phrase. On 'CUM
            // FAC O COPIE DE ...', the three-word phrase inside list 510 matches at word 4 and
            // returns 3.
            if (const int n = MatchAt(*inner, k, depth + 1)) return n;
        }
        return 0;
    }

    bool CodeItem(std::string_view text, bool next_only, int& start) {
        const std::string_view digits = CodeDigits(text);
        const PreparedCode* code = Known(CodeNumber(digits), digits);
        if (!code) return false;
        for (int k = cursor_ + 1; k <= table_.size(); ++k) {
            if (const int n = MatchAt(*code, k, 0)) {
                start = k;
                // The cursor goes to the last word of the match, not its first, so a following '>'
                // item must begin right after the whole phrase.
                cursor_ = k + n - 1;
                return true;
            }
            if (next_only) break;
        }
        return false;
    }

    const WordTable& table_;
    const CodeBook& codes_;
    DecisionLog& log_;
    int cursor_ = 0; // before the first word
};

} // namespace

std::vector<std::string> ClassDefinitionItems(std::string_view definition) {
    // Only the first 500 characters count, even in the middle of a word: 495 blanks followed by
    // ',LATEWORD' give the items '' and 'LATE'.
    definition = definition.substr(0, kClassDefinitionEvaluated);
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = definition.find(',', start);
        const std::string_view piece = definition.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        // Each piece is trimmed first and then cut to 100 characters.
        items.emplace_back(TrimBlanks(piece).substr(0, kClassItemWidth));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // The loop always pushes at least one item, so back() is valid. Only one trailing blank item
    // is dropped; blank items elsewhere stay and are skipped during evaluation.
    if (items.back().empty()) items.pop_back();
    return items;
}

SemanticClassBook::SemanticClassBook(std::span<const SemanticClass> classes,
                                     std::span<const CodeEntry> upper_codes)
    : codes_(upper_codes) {
    for (const SemanticClass& c : classes) {
        definitions_[c.number].push_back(ClassDefinitionItems(c.definition));
    }
}

int SemanticClassBook::Evaluate(int number, const WordTable& table, int trigger,
                                DecisionLog& log) const {
    const auto found = definitions_.find(number);
    if (found == definitions_.end()) return 0;
    for (const Items& items : found->second) {
        // A failing variant scores 0, so the next one is tried; the first nonzero score wins.
        if (const int score = EvaluateItems(items, table, trigger, log)) return score;
    }
    return 0;
}

int SemanticClassBook::EvaluateItems(const Items& items, const WordTable& table, int trigger,
                                     DecisionLog& log) const {
    ItemMatcher matcher(table, codes_, log);
    int first = 0;
    for (const std::string& item : items) {
        if (item.empty()) continue; // a blank item between commas asks nothing
        int start = 0;
        if (!matcher.Match(item, start)) return 0;
        // The score is the position where the first non-blank item matched, whatever the later
        // items match.
        if (first == 0) first = start;
    }
    // When every item was blank, nothing matched and the class scores at the trigger's position.
    return first != 0 ? first : trigger;
}

} // namespace velunia
