/*
 * Parses the lines of context.dat's sections into fixed-width table entries. SplitContextLine cuts
 * a section 1 line into a key, a left condition, a form in parentheses and a right condition.
 * ContextSectionBuilder then groups consecutive lines with the same key into one entry, made of a
 * default form and up to kMaxContextCases cases. Expression lines split at '@', and code and class
 * lines split at their leading number. Every stored field is padded by PadField to its table
 * width.
 */
#include "context/context_sections.h"

#include "text/case_fold.h"
#include "text/fixed_field.h"

namespace velunia {
namespace {

constexpr std::size_t kExpressionRestWidth = 500;

// Every run of blanks as one blank, without the leading one.
std::string CollapseBlanks(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out.push_back(c);
    }
    return out;
}

// "code rest": the first token and what follows its separator.
struct NumberedLine {
    std::string_view token;
    std::string_view rest;
};
// A blank line, a token longer than kCodeLabelWidth, or a token that is not all digits gives
// nullopt. For example, "501 mare, $12" gives the token "501" and the rest "mare, $12".
std::optional<NumberedLine> SplitNumbered(std::string_view line) {
    line = WithoutCarriageReturn(line);
    std::size_t start = 0;
    while (start < line.size() && IsBlankOrTab(line[start]))
        ++start;
    line.remove_prefix(start);
    if (line.empty()) return std::nullopt;
    std::size_t end = 0;
    while (end < line.size() && !IsBlankOrTab(line[end]))
        ++end;
    const std::string_view token = line.substr(0, end);
    if (token.size() > kCodeLabelWidth) return std::nullopt;
    for (char c : token)
        if (c < '0' || c > '9') return std::nullopt;
    std::string_view rest = line.substr(end);
    while (!rest.empty() && IsBlankOrTab(rest.front()))
        rest.remove_prefix(1);
    return NumberedLine{token, rest};
}

std::int16_t ToNumber(std::string_view digits) {
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return static_cast<std::int16_t>(value); // four digits at most
}

} // namespace

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// For example, "sa <de (sa)" gives key "sa", left "<de", form "sa" and an empty right. Without '('
// everything after the key is the left part. Without ')' the rest of the line is the form.
ContextLinePieces SplitContextLine(std::string_view raw) {
    const std::string line = CollapseBlanks(WithoutCarriageReturn(raw));
    const std::string_view view = line;
    ContextLinePieces pieces;
    std::size_t key_end = 0;
    while (key_end < view.size() && !IsBlankOrTab(view[key_end]))
        ++key_end;
    pieces.key = std::string(view.substr(0, key_end));
    const std::size_t open = view.find('(', key_end);
    if (open == std::string_view::npos) {
        pieces.left = std::string(TrimBlanks(view.substr(key_end)));
        return pieces;
    }
    pieces.left = std::string(TrimBlanks(view.substr(key_end, open - key_end)));
    const std::size_t close = view.find(')', open + 1);
    if (close == std::string_view::npos) {
        pieces.form = std::string(TrimBlanks(view.substr(open + 1)));
        return pieces;
    }
    pieces.form = std::string(TrimBlanks(view.substr(open + 1, close - open - 1)));
    pieces.right = std::string(TrimBlanks(view.substr(close + 1)));
    return pieces;
}

void ContextSectionBuilder::AddLine(std::string_view line) {
    // A blank line is skipped and does not end the current key's group.
    if (TrimBlanks(WithoutCarriageReturn(line)).empty()) return;
    ContextLinePieces pieces = SplitContextLine(line);
    const std::string key = PadField(pieces.key, kContextKeyWidth);
    // Only consecutive lines group together; a key that comes back later starts a new entry. A new
    // entry keeps only its first line's form, as the default, and that line's left and right parts
    // are discarded.
    if (!have_previous_ || key != previous_key_) {
        have_previous_ = true;
        previous_key_ = key;
        // Once the table is full, each new key counts as one dropped entry. Its later case lines
        // are ignored without being counted.
        previous_stored_ = table_.size() < kMaxContextEntries;
        if (!previous_stored_) {
            ++dropped_entries_;
            return;
        }
        ContextEntry entry;
        entry.key = key;
        entry.note = std::string(kContextNoteWidth, ' ');
        entry.defaultForm = PadField(pieces.form, kContextFormWidth);
        table_.push_back(std::move(entry));
        return;
    }
    if (!previous_stored_) return;
    ContextEntry& entry = table_.back();
    if (entry.cases.size() >= kMaxContextCases) {
        ++dropped_cases_;
        return;
    }
    std::string form = pieces.form;
    std::string left = pieces.left;
    std::string right = pieces.right;
    // A trailing '1' on the form becomes a " 1 " prefix on the left condition, and a trailing '9'
    // becomes a "9, " prefix on the right. For example, "sa (sa1)" gives the form "sa" with left "
    // 1 ".
    if (!form.empty() && form.back() == '1') {
        form.pop_back();
        left = " 1 " + left;
    } else if (!form.empty() && form.back() == '9') {
        form.pop_back();
        right = "9, " + right;
    }
    entry.cases.push_back({PadField(TrimBlanks(form), kContextFormWidth),
                           PadField(left, kContextConditionWidth),
                           PadField(right, kContextConditionWidth)});
}

std::optional<Expression> ParseExpressionLine(std::string_view raw) {
    const std::string_view line = WithoutCarriageReturn(raw);
    // A blank line gives nullopt, and the loader stops on it with kEmptyExpression.
    if (TrimBlanks(line).empty()) return std::nullopt;
    Expression e;
    const std::size_t at = line.find('@');
    if (at == std::string_view::npos) {
        e.classCondition = PadField(TrimBlanks(line), kExpressionClassWidth);
        e.endingFilter = std::string(kExpressionFilterWidth, ' ');
        e.left = std::string(kExpressionConditionWidth, ' ');
        e.right = std::string(kExpressionConditionWidth, ' ');
        return e;
    }
    e.classCondition = PadField(TrimBlanks(line.substr(0, at)), kExpressionClassWidth);
    std::string_view rest = line.substr(at + 1);
    if (rest.size() > kExpressionRestWidth) rest = rest.substr(0, kExpressionRestWidth);
    const std::size_t open = rest.find('(');
    const std::size_t pair = rest.find("  ");
    std::string_view filter;
    std::size_t left_start = 0;
    // A filter is taken only when a double blank comes before '('. For "~ea  (x) >#art", the pair
    // is at 3 and '(' is at 5, so filter is "~ea", left is empty and right is ">#art". The text
    // inside the parentheses is not kept.
    if (pair != std::string_view::npos && (open == std::string_view::npos || pair < open)) {
        filter = rest.substr(0, pair);
        left_start = pair + 2;
    }
    std::string_view left, right;
    if (open == std::string_view::npos) {
        left = rest.substr(left_start);
    } else {
        left = rest.substr(left_start, open - left_start);
        const std::size_t close = rest.find(')', open + 1);
        // Without a closing ')', the right condition stays empty.
        if (close != std::string_view::npos) right = rest.substr(close + 1);
    }
    e.endingFilter = PadField(TrimBlanks(filter), kExpressionFilterWidth);
    e.left = PadField(TrimBlanks(left), kExpressionConditionWidth);
    e.right = PadField(TrimBlanks(right), kExpressionConditionWidth);
    return e;
}

std::optional<CodeEntry> ParseCodeLine(std::string_view line, bool upperCase) {
    const std::optional<NumberedLine> numbered = SplitNumbered(line);
    if (!numbered) return std::nullopt;
    CodeEntry entry;
    entry.code = ToNumber(numbered->token);
    entry.label = PadField(numbered->token, kCodeLabelWidth);
    entry.body = PadField(numbered->rest, kCodeBodyWidth);
    // Only the codesUpper table asks for upper case.
    if (upperCase) UpperRomanian(entry.body);
    return entry;
}

std::optional<SemanticClass> ParseClassLine(std::string_view line) {
    const std::optional<NumberedLine> numbered = SplitNumbered(line);
    if (!numbered) return std::nullopt;
    SemanticClass entry;
    entry.number = ToNumber(numbered->token);
    entry.definition = PadField(numbered->rest, kClassDefinitionWidth);
    // Class definitions are always upper-cased.
    UpperRomanian(entry.definition);
    return entry;
}

} // namespace velunia
