/*
 * Decides whether a comma-separated condition holds on one side of the current word of a
 * WordTable. ConditionHolds splits and trims the items, then feeds them to a single ItemReader,
 * last to first on the left and first to last on the right, and stops at the first item that
 * fails. The reader keeps a cursor that every matched item moves, so each item searches on from
 * where the previous one stopped. The item's prefix picks word, class-tag or code matching. Code
 * items look codes up in the scope's CodeBook, log unknown codes as rule errors and consult the
 * side's found-code lists.
 */
#include "restore/pattern_condition.h"

#include <string>
#include <vector>

#include "text/fixed_field.h"

namespace velunia {
namespace {

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Always returns at least one item: an empty condition gives one empty item, and ",," gives three;
// the caller skips the empty ones.
std::vector<std::string_view> SplitItems(std::string_view condition) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = condition.find(',', start);
        items.push_back(TrimBlanks(condition.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return items;
}

class ItemReader {
  public:
    // On the left the cursor steps by -1, on the right by +1; it starts on the current word, so
    // the first search looks at its neighbour.
    ItemReader(ConditionSide side, RuleKind kind, ConditionScope& scope)
        : side_(side), kind_(kind), scope_(scope), table_(scope.table),
          step_(side == ConditionSide::kLeft ? -1 : 1), cursor_(scope.table.current()) {}

    bool Holds(std::string_view item) {
        const bool left = side_ == ConditionSide::kLeft;
        const std::string_view adjacent = left ? "<" : ">";
        // Items reach here non-empty, because ConditionHolds skips blank ones, so front() is
        // valid. The check runs before "<" is stripped, so "<1" is an ordinary word item, and the
        // cursor does not move.
        if (left && (item == "#poz1" || item.front() == '1')) return table_.current() == 1;
        // In an expression these items fall through, so "#poz9" becomes a class item and "9" a
        // word item.
        if (!left && kind_ == RuleKind::kContextCase && (item == "#poz9" || item == "9"))
            return table_.current() == table_.size();
        // On the right only ">" is stripped, so "<mare" stays a word that never matches.
        const bool next_only = StartsWith(item, adjacent);
        if (next_only) item.remove_prefix(1);
        if (!item.empty() && item.front() == '$') return CodeItem(item.substr(1), next_only);
        if (!item.empty() && item.front() == '#') return ClassItem(item.substr(1), next_only);
        return WordItem(item, next_only);
    }

  private:
    // Table positions are 1-based.
    bool InTable(int k) const { return k >= 1 && k <= table_.size(); }

    // Moves the cursor to the first place (the next one only, or the nearest)
    // where `matches` holds.
    template <typename Matches> bool Seek(bool next_only, Matches matches) {
        for (int k = cursor_ + step_; InTable(k); k += step_) {
            if (matches(k)) {
                cursor_ = k;
                return true;
            }
            if (next_only) break;
        }
        return false;
    }

    bool WordItem(std::string_view word, bool next_only) {
        // Padded to the table's word width so it compares equal to the stored field.
        const std::string field = PadField(word, kTableWordWidth);
        return Seek(next_only, [&](int k) { return table_.Word(k) == field; });
    }

    // Each wanted tag only has to occur as a substring of one of the word's tags. For example,
    // "<#vrb ind" gives {vrb, ind}, and both occur in "#vrb/ind/3".
    bool ClassItem(std::string_view text, bool next_only) {
        const std::vector<std::string_view> wanted = ClassItemTags(text);
        return Seek(next_only, [&](int k) {
            for (const std::string& tag : table_.Tags(k)) {
                const std::string_view have = TrimField(tag);
                bool all = true;
                for (std::string_view w : wanted)
                    if (have.find(w) == std::string_view::npos) {
                        all = false;
                        break;
                    }
                if (all) return true;
            }
            return false;
        });
    }

    // A null result makes the item fail; the error message is logged once per lookup.
    const PreparedCode* KnownCode(std::string_view digits) {
        const PreparedCode* code = scope_.codes.Find(CodeNumber(digits));
        if (!code) scope_.log.RuleError("Cod incorect ($" + std::string(digits) + ")!");
        return code;
    }

    // Words of the match of `code` that has its near end at k (leftwards the
    // match ends at k, rightwards it starts there); 0 when none.
    int MatchAt(const PreparedCode& code, int k) {
        // Phrase branch: for a left match of n=2 at k=4, first=3, so positions 3 and 4 are
        // compared.
        if (!code.isList) {
            const int n = static_cast<int>(code.words.size());
            if (n == 0) return 0;
            const int first = side_ == ConditionSide::kLeft ? k - n + 1 : k;
            if (!InTable(first) || !InTable(first + n - 1)) return 0;
            for (int i = 0; i < n; ++i)
                if (table_.Word(first + i) != code.words[static_cast<std::size_t>(i)]) return 0;
            return scope_.found.Contains(side_, code.code) ? n : 0;
        }
        // A list matches the one word at k: that word is one of its words, or
        // one of its "$" alternatives is in this side's found-code list,
        // wherever that phrase stands. Found codes are phrases, so an
        // alternative naming a list (or no code) never holds.
        const std::string_view word = table_.Word(k);
        // List branch: any one word counts, with no width or position check beyond k.
        for (const std::string& w : code.words)
            if (w == word) return 1;
        for (int sub : code.subcodes)
            if (scope_.found.Contains(side_, sub)) return 1;
        return 0;
    }

    // Seek is not used here because a phrase spans several words and the cursor must land on its
    // far end.
    bool CodeItem(std::string_view text, bool next_only) {
        const PreparedCode* code = KnownCode(CodeDigits(text));
        if (!code) return false;
        if (!code->isList) {
            // The nearest place still leaves room for the whole phrase?
            const int n = static_cast<int>(code->words.size());
            // Example: on the left with the cursor at 2, room is 1, so a two-word phrase such as
            // "de la" fails at once and is traced.
            const int room = side_ == ConditionSide::kLeft ? cursor_ - 1 : table_.size() - cursor_;
            if (n > room) {
                scope_.log.Trace("      nu incape");
                return false;
            }
        }
        for (int k = cursor_ + step_; InTable(k); k += step_) {
            if (const int n = MatchAt(*code, k)) {
                // Left, n=2, matched at k=4: the cursor goes to 3, the phrase's first word. For a
                // list n=1, so the cursor stays at k.
                cursor_ = k + step_ * (n - 1);
                return true;
            }
            if (next_only) break;
        }
        return false;
    }

    ConditionSide side_;
    RuleKind kind_;
    ConditionScope& scope_;
    const WordTable& table_;
    int step_;
    int cursor_;
};

} // namespace

// For example, "#vrb/inf x" gives {vrb, inf, x}. Empty segments and repeated leading "#" are
// dropped.
std::vector<std::string_view> ClassItemTags(std::string_view text) {
    std::vector<std::string_view> tags;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (IsBlankOrTab(text[i]) || text[i] == '/'))
            ++i;
        std::size_t j = i;
        while (j < text.size() && !IsBlankOrTab(text[j]) && text[j] != '/')
            ++j;
        std::string_view tag = text.substr(i, j - i);
        while (!tag.empty() && tag.front() == '#')
            tag.remove_prefix(1);
        if (!tag.empty()) tags.push_back(tag);
        i = j;
    }
    return tags;
}

bool ConditionHolds(std::string_view condition, ConditionSide side, RuleKind kind,
                    ConditionScope& scope) {
    // On the left, "pe, de" looks for "de" first and then for "pe" further left, so "de, pe" fails
    // on the sample window.
    std::vector<std::string_view> items = SplitItems(TrimField(condition));
    ItemReader reader(side, kind, scope);
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        const std::string_view item =
            items[static_cast<std::size_t>(side == ConditionSide::kLeft ? n - 1 - i : i)];
        if (item.empty()) continue;
        // Returning at the first failure leaves the later items unevaluated. On the left, "$12,
        // munte" tests "munte" first, so the found codes are never computed.
        if (!reader.Holds(item)) {
            if (scope.log.tracing()) scope.log.Trace("      nu: " + std::string(item));
            return false;
        }
        if (scope.log.tracing()) scope.log.Trace("      da: " + std::string(item));
    }
    return true;
}

} // namespace velunia
